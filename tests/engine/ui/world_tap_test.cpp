/*
 * Sends taps through the UI system to boxes in the physics world and counts the OnTap calls that
 * arrive. The fixture adds the physics and a camera; a test places its boxes, steps a few frames
 * so that they can be hit, and then touches the screen. Controls over the point and drags must
 * hold a tap back, while scripts look a model up by name and get a screen point to tap.
 */
#include <functional>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tappable.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

struct TapCounter : Component {
  int taps = 0;
  void OnTap() override { ++taps; }
};

struct Model : Tappable {
  int taps = 0;
  void OnTap() override { ++taps; }
};

constexpr Vec2 kCentre{640, 360};  // the default screen's middle, where the camera looks

// A camera at the origin looking along +Z, with a physics world to cast into.
class WorldTapTest : public UiTest {
 protected:
  WorldTapTest() {
    game.AddSystem(std::make_unique<PhysicsWorld>());
    Object& eye = game.Create("Eye");
    eye.SetTag(render::kMainCameraTag);
    eye.AddComponent<render::Camera>();
  }
  Object& BoxAt(const char* name, Vec3 at, Object* parent = nullptr) {
    Object& o = game.Create(name);
    if (parent) o.SetParent(parent, false);
    // The position is set after the parent, so that attaching the box cannot move it afterwards.
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>().size = Vec3{2};
    return o;
  }
  // The colliders reach the world at its next step.
  void Steps() {
    for (int i = 0; i < 3; ++i) Settle();
  }
};

TEST_F(WorldTapTest, ATapReachesTheObjectHitAndItsParentsOnly) {
  Object& figure = game.Create("Figure");
  auto& on_figure = figure.AddComponent<TapCounter>();
  Object& body = BoxAt("Body", {0, 0, 10}, &figure);
  auto& on_body = body.AddComponent<TapCounter>();
  // A second counter on the very object that is hit, so that only its being disabled can explain a
  // count of 0.
  auto& switched_off = body.AddComponent<TapCounter>();
  switched_off.SetEnabled(false);
  // This box spans x from 7 to 9, clear of the ray down the middle of the view.
  auto& beside = BoxAt("Beside", {8, 0, 10}).AddComponent<TapCounter>();
  Steps();

  EXPECT_EQ(ui.WorldObjectAt(kCentre), &body);
  TapAt(kCentre);
  EXPECT_EQ(on_body.taps, 1);
  EXPECT_EQ(on_figure.taps, 1);
  EXPECT_EQ(switched_off.taps, 0);
  EXPECT_EQ(beside.taps, 0);

  TapAt({40, 40});  // the sky: nothing to hit
  EXPECT_EQ(on_body.taps, 1);
}

TEST_F(WorldTapTest, TheInterfaceAndADragKeepTapsOffTheWorld) {
  auto& on_body = BoxAt("Body", {0, 0, 10}).AddComponent<TapCounter>();
  Steps();
  // The cases share one world and the count is not reset, so a tap that leaks through fails the
  // later cases too. The card and the button are switched off again so that they do not block the
  // next case.
  const struct {
    const char* what;
    std::function<void()> finger;
  } cases[] = {
      {"a drag",
       [&] { ui.PointerDown(0, kCentre.x, kCentre.y), ui.PointerUp(0, kCentre.x + 60, kCentre.y); }},
      {"down on the world, up on a card",
       [&] {
         ui.PointerDown(0, kCentre.x, kCentre.y);
         Image& card = MakePanel(canvas, "Card", {{0.5f, 0.5f}, {0, 0}, {200, 200}});
         ui.PointerUp(0, kCentre.x, kCentre.y);
         card.object().SetActive(false);
       }},
      {"a button over it",
       [&] {
         Button& b = MakeButton(canvas, "OnClickOver", "Over", {{0.5f, 0.5f}, {0, 0}, {200, 100}});
         TapAt(kCentre);
         b.object().SetActive(false);
       }},
  };
  for (const auto& c : cases) {
    c.finger();
    EXPECT_EQ(on_body.taps, 0) << c.what;
  }
  // A plain tap still lands, so the zeros above came from the interface and the drag and not from
  // a body out of reach.
  TapAt(kCentre);
  EXPECT_EQ(on_body.taps, 1);
}

TEST_F(WorldTapTest, ScriptsFindTappableModelsWhereTheyShowAndUncovered) {
  Object& near = BoxAt("Near", {0, 0, 10});
  auto& model = near.AddComponent<Model>();
  // The line from the camera to this centre is at x = 3 when z = 15 and at 3.2 when z = 16, inside
  // the wall, which spans x from 3 to 5 and z from 14 to 16.
  Object& hidden = BoxAt("Hidden", {4, 0, 20});
  hidden.AddComponent<Model>();
  BoxAt("Wall", {4, 0, 15});  // stands in front of "Hidden"
  BoxAt("Behind", {0, 0, -10}).AddComponent<Model>();
  Steps();

  EXPECT_EQ(ui.VisibleModels(), std::vector<std::string>{"Near"});
  const auto at = ui.FindModel("Near");
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, kCentre.x, 1);
  EXPECT_NEAR(at->y, kCentre.y, 1);
  TapAt(*at);
  EXPECT_EQ(model.taps, 1);

  MakePanel(canvas, "Card", {{0.5f, 0.5f}, {0, 0}, {300, 300}});
  EXPECT_TRUE(ui.VisibleModels().empty());
  EXPECT_FALSE(ui.FindModel("Near"));
}

TEST_F(WorldTapTest, AHeldButtonOrAFocusedFieldIsASelectedControl) {
  MakeButton(canvas, "OnClickHeld", "Held", {{0, 0}, {100, 100}, {150, 80}});
  Settle();
  const auto at = ui.FindControl("OnClickHeld");
  ASSERT_TRUE(at);
  EXPECT_FALSE(ui.control_selected());
  ui.PointerDown(3, at->x, at->y);
  EXPECT_TRUE(ui.control_selected());
  ui.PointerUp(3, at->x, at->y);
  EXPECT_FALSE(ui.control_selected());
  // Focus alone must be enough here, as no pointer is down any more.
  ui.Focus(&MakeInputField(canvas, "inputField_Name", "", {{1, 1}, {-200, -100}, {300, 72}}));
  EXPECT_TRUE(ui.control_selected());
}

}  // namespace
}  // namespace engine::ui

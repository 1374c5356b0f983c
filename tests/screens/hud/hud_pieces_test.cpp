// The small pieces scenes place: the health bar, the damage number, the fader
// and the pad check, each on a small scene of its own.
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/hud/hud_pieces.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Gives the pieces what they look for in a scene: an input system and an object tagged MainCamera.
class HudPieces : public ::testing::Test {
 protected:
  HudPieces() {
    input = &game.AddSystem(std::make_unique<engine::input::Input>());
    engine::Object& eye = game.Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::render::Camera>();
    // A quarter turn, so a bar that kept its default rotation would not face the same way as the
    // camera.
    eye.transform().SetRotation(engine::FromEuler(0, 90, 0));
    camera = &eye;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }

  engine::Game game;
  engine::input::Input* input = nullptr;
  engine::Object* camera = nullptr;
};

TEST_F(HudPieces, TheHealthBarFloatsOverItsObjectFacingTheCameraAndFillsByTheRatio) {
  engine::Object& person = game.Create("Person");
  person.transform().SetPosition({3, 0, 1});
  auto& hp = person.AddComponent<HpDisp>();
  hp.DispPosY = 2.5f;
  // The prefab's builder hangs HpNow under the bar; this is the part that hp.now refers to and
  // that gets scaled.
  hp.HpObj = {"Bar", {}, engine::kIdentity, [](engine::Object& bar) { bar.game().Create("HpNow", &bar); }};
  Run(kFrame);
  // Both are used below without a further check, so the test stops here if the bar was not made.
  ASSERT_TRUE(hp.obj && hp.now);
  // 2 of 8 fills a quarter. Health below zero counts as empty, and a maximum of 0 gives an empty
  // bar instead of a division by zero.
  const struct {
    float now, max, fill;
  } cases[] = {{5, 5, 1}, {2, 8, 0.25f}, {0, 5, 0}, {-1, 5, 0}, {7, 0, 0}};
  for (const auto& c : cases) {
    hp.Set(c.now, c.max);
    EXPECT_FLOAT_EQ(hp.now->transform().local_scale().x, c.fill) << c.now << " of " << c.max;
  }
  person.transform().SetPosition({-4, 1, 0});
  Run(kFrame);
  // The bar floats DispPosY above the person: 1 + 2.5 = 3.5 in y, with x and z unchanged.
  EXPECT_LT(engine::Distance(hp.obj->transform().position(), engine::Vec3{-4, 3.5f, 0}), 1e-4f);
  EXPECT_LT(engine::Distance(hp.obj->transform().forward(), camera->transform().forward()), 1e-4f);

  // Kept apart from hp, which is destroyed with the person and can't be asked afterwards.
  engine::Ref<engine::Object> bar = hp.obj;
  game.Destroy(person);
  Run(kFrame);
  EXPECT_FALSE(bar) << "the bar goes with its object";
}

TEST_F(HudPieces, ADamageNumberShowsItsValueRisesAndGoesAfterASecond) {
  engine::Object& o = game.Create("Damage");
  // The text sits on a child, so the number has to be found below the component's own object.
  auto& text = game.Create("Text", &o).AddComponent<engine::ui::Text>();
  auto& damage = o.AddComponent<DamageDisp>();
  Run(kFrame);
  damage.OnDisp({1, 2, 3}, 42);
  // A Ref turns false once its object is destroyed, so it can be tested after the number has gone.
  engine::Ref<engine::Object> alive = &o;
  Run(0.5f);
  EXPECT_EQ(text.text, "42");
  // Rises about one unit a second: from 2 to 2.5 after half a second, with the slack covering a
  // frame or so.
  EXPECT_NEAR(o.transform().position().y, 2.5f, 0.05f);
  Run(0.4f);
  EXPECT_TRUE(alive) << "still up just under a second in";
  // Brings the total to about 1 s, after which neither text nor damage may be touched.
  Run(0.1f);
  EXPECT_FALSE(alive);
}

TEST_F(HudPieces, AFadeRunsItsCourseAndHidesAtZeroAndAFadeOfNoTimeIsAtOnce) {
  engine::Object& panel = game.Create("Panel");
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  auto& fade = panel.AddComponent<CanvasGroupFade>();
  Run(kFrame);

  fade.FadeAlpha(1, 0, 0.5f);
  Run(0.25f);
  // Halfway through a half-second fade alpha is near 0.5. One frame moves it by about 0.03, inside
  // the tolerance.
  EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
  EXPECT_TRUE(panel.active_self());
  // Goes slightly past the end, so alpha must stop at exactly 0 and the panel be switched off.
  Run(0.3f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FALSE(panel.active_self());

  fade.FadeAlpha(0, 1, 0.5f);
  // Checked before a frame runs, so the panel must be activated by the call itself.
  EXPECT_TRUE(panel.active_self()) << "a fade in shows the panel from its start";
  Run(0.1f);
  fade.FadeAlpha(1, 0, 0);  // ends the fade under way
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FALSE(panel.active_self());
  // Shown again by hand, so that a fade in still running would have the chance to raise alpha in
  // the next half second.
  panel.SetActive(true);
  Run(0.5f);
  EXPECT_FLOAT_EQ(group.alpha, 0) << "the fade that was stopped stays stopped";
}

TEST_F(HudPieces, WhatThePadCheckCarriesExistsOnlyWithAPadConnected) {
  // Made while no pad is connected, so its first frame removes the whole object and not just the
  // component.
  engine::Object& without = game.Create("PadHints");
  without.AddComponent<IsPadActive>();
  engine::Ref<engine::Object> gone = &without;
  Run(kFrame);
  EXPECT_FALSE(gone);

  // The pad must be known before the second object's first frame, which is when the check decides.
  input->HandleEvent(engine::input::PadAdded{1, "Test Pad"});
  engine::Object& with = game.Create("PadHints");
  auto& check = with.AddComponent<IsPadActive>();
  engine::Ref<engine::Object> kept = &with;
  Run(kFrame);
  EXPECT_TRUE(kept);
  EXPECT_EQ(check.mPadName, std::vector<std::string>{"Test Pad"});
}

}  // namespace

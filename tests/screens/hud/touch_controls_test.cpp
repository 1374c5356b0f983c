// The touch controls hide once the pad has been used and come back at a touch.
#include <memory>

#include "engine/ui/ui_system.h"
#include "player/player_world.h"
#include "screens/edit_canvas.h"

namespace {

// Adds the touch controls and a closed settings canvas to the player's world, whose Stick and Run
// the tests use.
class TouchControls : public PlayerWorld {
 protected:
  TouchControls() {
    ui = &game.AddSystem(std::make_unique<engine::ui::UiSystem>(game));
    engine::Object& hud = game.Create("CanvasScript");
    menu = &hud.AddComponent<EditCanvas>();
    menu->UICanvasObj = &game.Create("TouchControls", &hud);
    menu->EditCanvasObj = &game.Create("EditCanvas", &hud);
    menu->EditCanvasObj->SetActive(false);
    // The count is a static, so it is cleared before and after each test; a leftover could hide
    // the controls too early.
    EditCanvas::GamePadInputCount = 0;
    Run(0.1f);
  }
  ~TouchControls() override {
    // Lets go of the stick here, while the world it belongs to still exists.
    Stick(0, 0);
    EditCanvas::GamePadInputCount = 0;
  }

  bool Shown() const { return menu->UICanvasObj->active_self(); }

  engine::ui::UiSystem* ui = nullptr;
  EditCanvas* menu = nullptr;
};

TEST_F(TouchControls, ThePadHidesThemWhenConnectedAndATouchBringsThemBack) {
  // The stick stays pushed through the next two steps, so connecting the pad is the one thing that
  // changes between them.
  Stick(0, 0.8f);
  Run(0.2f);
  EXPECT_TRUE(Shown()) << "no pad is connected: the stick was the keyboard";
  EXPECT_LE(EditCanvas::GamePadInputCount, EditCanvas::kPadFramesToHide) << "the count was never cleared";

  input->HandleEvent(engine::input::PadAdded{1, "Test Pad"});
  // The same 0.2 s that left them showing without a pad is now long enough to pass the limit and
  // hide them.
  Run(0.2f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(menu->mPadName.size(), 1u);

  // Released before the touch, as a stick still pushed would start the count again and spoil the
  // check for 0.
  Stick(0, 0);
  ui->PointerDown(1, 640, 360);
  Run(1 / 60.f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(EditCanvas::GamePadInputCount, 0);
  ui->PointerUp(1, 640, 360);
}

TEST_F(TouchControls, TheyStayWhileTheSettingsAreOpen) {
  input->HandleEvent(engine::input::PadAdded{1, "Test Pad"});
  // An active EditCanvasObj is what open settings look like to the component.
  menu->EditCanvasObj->SetActive(true);
  Stick(0.8f, 0);
  // Longer than the 0.2 s which hides them when the settings are closed.
  Run(0.3f);
  EXPECT_TRUE(Shown());
}

}  // namespace

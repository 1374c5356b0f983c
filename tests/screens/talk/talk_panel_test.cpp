/*
 * Opens and closes the talk panel in a gameplay scene and follows it by its position, its active
 * state and the requests sent to the host. PanelScene gives TalkUI panels to open and hands it to
 * the player, so that choosing an option can end the player's talk. Time passes through Run, since
 * the slides take several frames.
 */
#include <gtest/gtest.h>

#include "../../core/gameplay_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "player/talk/player_talk.h"
#include "screens/talk/talk_ui.h"

namespace {

// The gameplay scene with a talk panel whose panels each hold one option button.
struct PanelScene : testing_scene::GameplayScene {
  TalkUI& panel;
  PanelScene() : panel(game.Create("TalkUI").AddComponent<TalkUI>()) {
    // Six panels, indices 0 to 5, since OnDispUI picks one by number.
    for (int kind = 0; kind < 6; ++kind)
      panel.obj.push_back({"Panel", engine::Vec3{0}, engine::kIdentity, [](engine::Object& o) {
                             o.AddComponent<engine::ui::RectTransform>();
                             engine::Object& b = o.game().Create("Option1", &o);
                             b.AddComponent<engine::ui::Button>();
                             b.AddComponent<TalkButton>().no = 1;
                           }});
    player().talkui = &panel;
    Run(0.05f);
  }
  // With no panel there is no transform, and x reads as 0.
  float x() const { return panel.rt ? panel.rt->anchored_position.x : 0; }
};

}  // namespace

TEST(TalkPanel, SlidesInFromTheLeftAndOutIntoNothing) {
  PanelScene scene;
  scene.panel.OnDispUI(2);
  EXPECT_EQ(scene.x(), -900);
  EXPECT_TRUE(scene.panel.IsActive());
  EXPECT_EQ(scene.host.recent_requests().back(), "ADShowTable");
  // Half of the way in: x must lie strictly between the start at -900 and the rest at -300.
  scene.Run(0.15f);
  EXPECT_GT(scene.x(), -900);
  EXPECT_LT(scene.x(), -300);
  scene.Run(0.15f);
  EXPECT_FLOAT_EQ(scene.x(), -300);
  // Back to 0 once the slide has ended.
  EXPECT_EQ(scene.panel.TaskIndex, 0);

  scene.panel.OffDispUI();
  // The way out takes longer than 0.2 s and is over by 0.3 s; until then the panel counts as
  // active.
  scene.Run(0.2f);
  EXPECT_TRUE(scene.panel.IsActive()) << "still sliding out";
  scene.Run(0.1f);
  EXPECT_FALSE(scene.panel.IsActive());
}

// The panel's video option does nothing until the host answers; the answer
// then performs it as the B button would.
TEST(TalkPanel, TheVideoOptionWaitsForTheHostsAnswer) {
  PanelScene scene;
  scene.player().bTalkF = true;
  scene.panel.OnDispUI(0);
  scene.Run(0.1f);
  // Looked up after opening, because the buttons are made along with the panel from its template.
  engine::Object* option = scene.panel.CanvasObj->FindDeep("Option1");
  ASSERT_TRUE(option);
  option->GetComponent<engine::ui::Button>()->on_click();
  EXPECT_EQ(scene.host.recent_requests().back(), "ADShowAward:gensui");
  // A whole second passes, so the option is seen to wait for the answer and not for a timer.
  scene.Run(1);
  EXPECT_TRUE(scene.player().IsTalk()) << "not performed before the answer";
  EXPECT_TRUE(scene.panel.IsActive());

  // Stands in for the host's answer, which arrives as a message by name.
  EXPECT_TRUE(scene.panel.object().SendMessage("OnClickCallBack"));
  EXPECT_FALSE(scene.player().IsTalk());
  // The talk ends at once, but the panel still needs its time to slide out.
  scene.Run(0.3f);
  EXPECT_FALSE(scene.panel.IsActive());
}

// Clip events reaching the controller, and the head look's weight ramps.

#include "core/registry/variable_mgr.h"
#include "player/animation/aoi_animation_event.h"
#include "player_world.h"

class Relay : public PlayerWorld {
 protected:
  Relay() { VariableMgr::PlayerScript = player; }
  ~Relay() override { VariableMgr::PlayerScript = nullptr; }
  engine::Object& body() { return player->anim->object(); }
};

TEST_F(Relay, StartAndEndPickTheHandlerAndAnythingElseNeither) {
  auto* relay = body().GetComponent<AoiAnimationEvent>();
  ASSERT_NE(relay, nullptr);
  EXPECT_TRUE(relay->OnMessage("AnimDash", "middle"));
  EXPECT_FALSE(player->bDashF);
  relay->OnMessage("AnimDash", "start");
  EXPECT_TRUE(player->bDashF);
  relay->OnMessage("AnimDash", "end");
  EXPECT_FALSE(player->bDashF);
  relay->OnMessage("SoccerAnimation", "");
  EXPECT_EQ(player->WeponThrowNo, 3);
  EXPECT_FALSE(relay->OnMessage("NoSuchEvent", "start"));
}

TEST_F(Relay, ABodyBuiltAgainGetsItsOwnRelay) {
  engine::Object& old_body = body();
  player->GetPlayerModel()->Create(player->object(), 0, 2);
  Run(0.1f);  // the controller finds its animator gone and binds the new body
  ASSERT_NE(&body(), &old_body);
  EXPECT_NE(body().GetComponent<AoiAnimationEvent>(), nullptr);
  EXPECT_NE(body().GetComponent<SmoothLookAnim>(), nullptr);
}

TEST_F(Relay, ALookBlendsOutOverItsSecondsAndThenStops) {
  auto& look = *body().GetComponent<SmoothLookAnim>();
  engine::Object& corpse = game.Create("Corpse");
  look.Look(corpse, 0.5f);
  Run(0.6f);
  EXPECT_FLOAT_EQ(look.currentWeight, 1);
  look.EndLook(0.5f);
  Run(0.3f);
  EXPECT_TRUE(look.Looking);
  EXPECT_NEAR(look.currentWeight, 0.4f, 0.05f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(look.currentWeight, 0);
  EXPECT_FALSE(look.Looking);
}

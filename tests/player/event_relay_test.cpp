// Clip events reaching the controller, and the head look's weight ramps.

#include <functional>

#include "core/registry/variable_mgr.h"
#include "player/animation/aoi_animation_event.h"
#include "player_world.h"

// Sends clip events by name to the relay component on the player's body and checks what changes on
// the player, then times the head look's weight over counted frames. The constructor runs after
// PlayerWorld's has built the scene, so player is already set when it is published in the static
// VariableMgr::PlayerScript, which the destructor clears again. body() goes through player->anim
// at each call, so it gives the new object once the controller has bound a rebuilt body. A
// component reference taken before such a rebuild still belongs to the old one.
class Relay : public PlayerWorld {
 protected:
  Relay() { VariableMgr::PlayerScript = player; }
  ~Relay() override { VariableMgr::PlayerScript = nullptr; }
  engine::Object& body() { return player->anim->object(); }
};

TEST_F(Relay, StartAndEndPickTheHandlerAndAnythingElseNeither) {
  auto* relay = body().GetComponent<AoiAnimationEvent>();
  ASSERT_NE(relay, nullptr);
  // An argument that is neither start nor end still counts as taken: the call returns true
  // although no handler ran.
  EXPECT_TRUE(relay->OnMessage("AnimDash", "middle"));
  EXPECT_FALSE(player->bDashF);
  relay->OnMessage("AnimDash", "start");
  EXPECT_TRUE(player->bDashF);
  relay->OnMessage("AnimDash", "end");
  EXPECT_FALSE(player->bDashF);
  relay->OnMessage("SoccerAnimation", "");
  EXPECT_EQ(player->WeponThrowNo, 3);
  // The result tells whether the operation is known, so a valid argument does not help an unknown
  // name.
  EXPECT_FALSE(relay->OnMessage("NoSuchEvent", "start"));
}

TEST_F(Relay, EachClipEventDoesItsHandlersWork) {
  auto& relay = *body().GetComponent<AoiAnimationEvent>();
  engine::Object& seat = game.Create("Seat");
  seat.transform().SetPosition(kOrigin + engine::Vec3(3, 0, 2));
  engine::Object& bed = game.Create("Bed");
  bed.transform().SetPosition(kOrigin + engine::Vec3(-4, 0, 6));
  player->PositionSit = &seat;
  player->PositionBed = &bed;
  player->DrinkNo = 2;  // the drink that makes the player big
  // Reads the player's position when called, so the same test serves before and after a move.
  const auto at = [this](const engine::Object& o) {
    return engine::Length(position() - o.transform().position()) < 0.01f;
  };
  // The rows share one player and run in order, so some lean on the row before. The two AnimDrink
  // starts switch the big mode on and then off again, and the AnimationSit end comes before its
  // start to show that the end alone does not move the player to the seat.
  const struct {
    const char* operation;
    const char* argument;
    std::function<bool()> done;
  } cases[] = {
      {"AttackAnimation", "middle", [&] { return !player->AttackFlag; }},
      {"AttackAnimation", "start", [&] { return player->AttackFlag; }},
      {"AttackAnimation", "end", [&] { return !player->AttackFlag; }},
      {"GunAnimation", "start", [&] { return player->AttackFlag; }},
      {"GunAnimation", "end", [&] { return !player->AttackFlag; }},
      {"AnimDrink", "end", [&] { return !player->m_bBigMode; }},
      {"AnimDrink", "start", [&] { return player->m_bBigMode; }},
      {"AnimDrink", "start", [&] { return !player->m_bBigMode; }},
      {"AnimationDokidoki", "start", [&] { return player->DokidokiF; }},
      {"AnimationDokidoki", "end", [&] { return !player->DokidokiF; }},
      {"AnimPickUp", "start", [&] { return player->StateWalk == 2; }},
      {"AnimPickUp", "end", [&] { return player->StateWalk == 0; }},
      {"AnimationSit", "end", [&] { return !at(seat); }},
      {"AnimationSit", "start", [&] { return at(seat); }},
      {"AnimationBed", "start", [&] { return at(bed); }},
      {"BasketThrowAnimation", "", [&] { return player->WeponThrowNo == 2; }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(relay.OnMessage(c.operation, c.argument)) << c.operation;
    EXPECT_TRUE(c.done()) << c.operation << " " << c.argument;
  }
  // The talk lines, the limb blows and the tools are taken, not passed on.
  for (const char* operation :
       {"AnimationAttackPK", "AnimMagic", "ShovelAnimation", "MopAnimation", "AnimKiss", "FollowMeAnimation",
        "ByeByeAnimation", "OhayouAnimation", "CallAnimation", "ClubAnimation", "StopAnimation"})
    EXPECT_TRUE(relay.OnMessage(operation, "righthand")) << operation;
}

TEST_F(Relay, ABodyBuiltAgainGetsItsOwnRelay) {
  engine::Object& old_body = body();
  player->GetPlayerModel()->Create(player->object(), 0, 2);
  Run(0.1f);  // the controller finds its animator gone and binds the new body
  // Only the address of old_body is used from here on, since the object itself may be gone after
  // the rebuild.
  ASSERT_NE(&body(), &old_body);
  EXPECT_NE(body().GetComponent<AoiAnimationEvent>(), nullptr);
  EXPECT_NE(body().GetComponent<SmoothLookAnim>(), nullptr);
}

TEST_F(Relay, ALookBlendsOutOverItsSecondsAndThenStops) {
  auto& look = *body().GetComponent<SmoothLookAnim>();
  engine::Object& corpse = game.Create("Corpse");
  look.Look(corpse, 0.5f);
  // At 60 frames a second this is 36 frames, more than the 30 of the ramp, so the weight has to
  // stop at 1.
  Run(0.6f);
  EXPECT_FLOAT_EQ(look.currentWeight, 1);
  look.EndLook(0.5f);
  Run(0.3f);
  EXPECT_TRUE(look.Looking);
  // With 0.3 of the 0.5 seconds gone, the weight is 1 - 0.3 / 0.5 = 0.4. One frame moves it by
  // about 0.033, which the tolerance covers.
  EXPECT_NEAR(look.currentWeight, 0.4f, 0.05f);
  // Brings the total to 33 frames, or 0.55 s, just past the end of the ramp.
  Run(0.25f);
  EXPECT_FLOAT_EQ(look.currentWeight, 0);
  EXPECT_FALSE(look.Looking);
}

TEST_F(Relay, TheHeadTurnsToACorpseOnlyWithEmptyHands) {
  auto& look = *body().GetComponent<SmoothLookAnim>();
  engine::Object& corpse = game.Create("Corpse");
  player->ShitaiLookF = true;
  player->ShitaiTrans = &corpse;
  // Nothing here calls Look: the controller has to start it from the two fields set above.
  Run(0.6f);
  EXPECT_TRUE(look.Looking);
  EXPECT_EQ(look.target.get(), &corpse);
  EXPECT_FLOAT_EQ(look.currentWeight, 1);  // a new ramp every frame holds it there
  player->WeponNo = 3;                     // a weapon in hand ends the look
  Run(0.6f);
  EXPECT_FALSE(look.Looking);
  EXPECT_EQ(look.target.get(), nullptr);
  EXPECT_FLOAT_EQ(look.currentWeight, 0);
}

TEST_F(Relay, AnEndWithNoTimeFinishesInTheCall) {
  auto& look = *body().GetComponent<SmoothLookAnim>();
  look.Look(game.Create("Corpse"), 0.5f);
  Run(0.6f);
  // The last frame took about 0.0167 s, so a ramp of 0.01 s is over in one step and no Run is
  // needed before the checks.
  look.EndLook(0);  // becomes 0.01 s, shorter than the last frame
  EXPECT_FALSE(look.Looking);
  EXPECT_FLOAT_EQ(look.currentWeight, 0);
}

// The four action buttons where the reach sensor has something to offer:
// picking up, dropping, grabbing, throwing, sitting, lying down and the
// changing spots, each pressed on the game pad.

#include <algorithm>

#include <gtest/gtest.h>

#include "core/registry/variable_mgr.h"
#include "engine/weather/weather_system.h"
#include "reach_fixture.h"

namespace {

// Puts items, crates and trigger volumes around a spot, stands the player there and checks what a
// button press leads to. Much of the effect comes late: the press sets an animator flag, and the
// clip it starts does the rest as it plays. A check straight after Press therefore tests the
// decision, and one after Run tests the outcome. SaveData and VariableMgr are static, so values
// put there reach beyond the player object that a test holds.
class Buttons : public ReachWorld {
 protected:
  bool Bool(const char* name) const { return player->anim->GetBool(name); }
  // Grabs a crate standing in front and waits until it is held at the box.
  engine::Object& GrabCrate() {
    engine::Object& crate = Crate(kOrigin + kAhead);
    StandAt(kOrigin);
    Press("B");
    Run(1);
    // EXPECT, because the ASSERT macros return without a value and cannot stand in a function that
    // has a result.
    EXPECT_TRUE(player->IsPush());
    return crate;
  }
};

TEST_F(Buttons, BInReachOfAnItemPlaysThePickUpWhoseEndPutsItInTheHand) {
  const engine::Ref<engine::Object> item(&Item(5, kOrigin + kAhead));
  StandAt(kOrigin);
  Press("B");
  EXPECT_TRUE(Bool("bPickUp"));
  Run(0.3f);
  // The clip's start event sets 2 and its end event sets 0, so this check has to fall between the
  // two.
  EXPECT_EQ(player->StateWalk, 2) << "no walking while bending down";
  Press("B");
  EXPECT_TRUE(Bool("bPickUp")) << "B during the pick-up does nothing";
  Run(1.5f);
  EXPECT_EQ(player->WeponNo, 5);
  EXPECT_EQ(SaveData::WeponNo, 5);
  EXPECT_EQ(player->StateWalk, 0);
  EXPECT_FALSE(item) << "the item is in the hand, not on the floor";
  EXPECT_TRUE(player->GetAnimState().IsName("Base Layer.idle")) << "the pick-up plays once";
}

TEST_F(Buttons, BWithAWeaponInHandOnlyDropsItWhateverIsInReach) {
  Crate(kOrigin + kAhead);
  Item(5, kOrigin + kAhead);
  StandAt(kOrigin);
  // The weapon comes after the crate and the item are in reach, so the drop has to win over both
  // the grab and the pick-up.
  player->SetWepon(3);
  Press("B");
  EXPECT_EQ(player->WeponNo, 0);
  EXPECT_FALSE(player->PickFlag);
  EXPECT_FALSE(player->pickpont->PushFlag);
  EXPECT_FALSE(Bool("bPickUp"));
}

TEST_F(Buttons, BGrabsAPushableThatFollowsTheWalkUntilBAgainLetsGo) {
  engine::Object& crate = Crate(kOrigin + kAhead);
  StandAt(kOrigin);
  Press("B");
  EXPECT_TRUE(player->PickFlag);
  EXPECT_TRUE(Bool("bPush"));
  Run(1);
  ASSERT_TRUE(player->IsGrabHuman());
  Stick(0, 1);
  Run(1.5f);
  Stick(0, 0);
  // A free walk at 6 units a second would cover 9 in this time, so 5 leaves room for getting under
  // way with the load.
  EXPECT_GT(position().z - kOrigin.z, 5) << "walks on with the body held";
  EXPECT_LT(engine::Distance(crate.transform().position(), position()), 1.5f) << "the body came along";
  Press("B");
  EXPECT_FALSE(player->IsPush());
  EXPECT_FALSE(player->PickFlag);
  EXPECT_FALSE(Bool("bPush"));
}

TEST_F(Buttons, XThrowsTheHeldBodyBackOverThePlayerFiveTimesHarderWithStrongArms) {
  float speeds[2] = {};
  for (int strong = 0; strong < 2; ++strong) {
    SaveData::MeganeNo_Female = strong ? 3 : 0;
    engine::Object& crate = GrabCrate();
    Press("X");
    // Taken after the press, so lifted counts only the rise during the swing.
    const float held_at = crate.transform().position().y;
    float lifted = 0;
    // Stops at the frame in which the body leaves the hand, or after 2 seconds. The velocity read
    // below is then the throw's own, before a longer flight can change it.
    for (int i = 0; i < 120 && player->IsPush(); ++i) {
      game.Frame(1 / 60.f);
      lifted = std::max(lifted, crate.transform().position().y - held_at);
    }
    EXPECT_GT(lifted, 0.6f) << "swung up with the hand before it leaves";
    ASSERT_FALSE(player->IsPush()) << "the throw lets go";
    const engine::Vec3 v = crate.GetComponent<engine::RigidBody>()->velocity();
    EXPECT_LT(v.z, 0) << "backwards: the player faces +Z";
    EXPECT_GT(v.y, 0) << "and up";
    speeds[strong] = engine::Length(v);
    EXPECT_FALSE(player->bNageruF);
    // The next round makes its own crate at the same place, so this one must not be left in reach.
    game.Destroy(crate);
    Run(0.1f);
  }
  // Comparing the two speeds keeps the check free of the throw's absolute strength.
  EXPECT_NEAR(speeds[1] / speeds[0], 5, 0.5f);
  SaveData::MeganeNo_Female = 0;
}

TEST_F(Buttons, AGrabWhoseJointBrokeIsLetGoOfAfterHalfASecond) {
  Crate(kOrigin + kAhead);
  StandAt(kOrigin);
  player->pickpont->holdingBreakForce = 0.01f;  // breaks at the first pull
  Press("B");
  // By now the joint is gone but the half second is not over, so IsPush and PickFlag disagree. The
  // next Run brings the total to 0.7 s, past the limit.
  Run(0.2f);
  EXPECT_FALSE(player->IsPush());
  EXPECT_TRUE(player->PickFlag) << "not yet";
  Run(0.5f);
  EXPECT_FALSE(player->PickFlag);
  EXPECT_FALSE(Bool("bPush"));
}

TEST_F(Buttons, YOnASeatSitsDownOnItAndWalkingGetsUp) {
  // Turned by 90 degrees so that the yaw check below shows the player taking the seat's facing
  // instead of keeping its own.
  engine::Object& seat = Volume("Chair", kOrigin + kAhead, 90);
  StandAt(kOrigin);
  Press("Y");
  EXPECT_TRUE(Bool("bSit"));
  Run(1);
  EXPECT_TRUE(player->GetAnimState().IsName("Base Layer.sit"));
  EXPECT_NEAR(engine::Distance(position(), seat.transform().position()), 0, 0.02f);
  EXPECT_NEAR(player->transform().euler().y, 90, 0.5f);
  Stick(0, 1);
  Run(0.3f);
  EXPECT_FALSE(Bool("bSit"));
}

TEST_F(Buttons, ALookChangedOnASeatOrABedKeepsThePose) {
  const struct {
    const char* tag;
    const char* state;
    void (TPSPlayer::*change)();
  } cases[] = {
      {"Chair", "Base Layer.sit", &TPSPlayer::ChangeDress},
      {"Chair", "Base Layer.sit", &TPSPlayer::ChangeHair},
      {"Bed", "Base Layer.bed", &TPSPlayer::ChangeDress},
  };
  engine::Vec3 at = kOrigin;
  for (const auto& c : cases) {
    // The volumes of earlier rows stay in the world. The third row ends 24 units out, still on the
    // floor, which reaches 40 to each side.
    at += engine::Vec3(8, 0, 0);  // each on a spot of its own
    engine::Object& spot = Volume(c.tag, at + kAhead, 90);
    StandAt(at);
    Press("Y");
    Run(1);
    ASSERT_TRUE(player->GetAnimState().IsName(c.state)) << c.tag;
    TPSPlayer& changed = *player;
    (changed.*c.change)();
    // A new costume brings a new animator that has not played the pose, so it must be carried
    // over. Half a second gives a fall back to another state time to show.
    Run(0.5f);
    EXPECT_TRUE(player->GetAnimState().IsName(c.state)) << c.tag;
    EXPECT_NEAR(engine::Distance(position(), spot.transform().position()), 0, 0.02f) << c.tag;
    EXPECT_NEAR(player->transform().euler().y, 90, 0.5f) << c.tag;
    Stick(0, 1);
    Run(0.5f);
    EXPECT_FALSE(player->GetAnimState().IsName(c.state)) << c.tag << ": walking still gets up";
  }
}

TEST_F(Buttons, YOnABedLiesDownAndTheClockRacesUntilThePlayerLeavesIt) {
  auto& weather = game.Create("Weather").AddComponent<engine::WeatherSystem>();
  VariableMgr::weatherScript = &weather;
  engine::Object& bed = Volume("Bed", kOrigin + kAhead, 180);
  StandAt(kOrigin);
  player->SetWepon(2);
  Press("Y");
  EXPECT_EQ(player->WeponNo, 0) << "the weapon is put down to lie down";
  Run(1);
  EXPECT_TRUE(player->GetAnimState().IsName("Base Layer.bed"));
  EXPECT_NEAR(engine::Distance(position(), bed.transform().position()), 0, 0.02f);
  EXPECT_EQ(weather.day_length, 1);
  EXPECT_EQ(weather.night_length, 0.5f);
  Stick(0, -1);
  Run(1);
  EXPECT_FALSE(Bool("bBed"));
  EXPECT_EQ(weather.day_length, 45);
  // The static outlives the game that owns the weather component, so it must not keep pointing
  // there.
  VariableMgr::weatherScript = nullptr;
}

TEST_F(Buttons, AtTheHairSpotTheButtonsChangeTheHeadOnlyWhileSeated) {
  // The hair spot lies around the standing place and the chair just ahead, so that the player is
  // in reach of both at once.
  Volume("HairChange", kOrigin);
  Volume("Chair", kOrigin + kAhead);
  StandAt(kOrigin);
  const int hair = SaveData::HairNo_Female, colour = SaveData::HairColorNo_Female;
  const int face = SaveData::FaceNo_Female;
  Press("B");
  EXPECT_EQ(SaveData::HairColorNo_Female, colour) << "standing, B is the grab's";
  Press("Y");  // sits down, since standing the hair spot passes Y on
  ASSERT_TRUE(Bool("bSit"));
  EXPECT_EQ(SaveData::HairNo_Female, hair);
  Run(1);
  // Seated, Y steps the hair, B its colour and X the face, so each press accounts for one of the
  // three checks.
  Press("Y");
  Press("B");
  Press("X");
  EXPECT_NE(SaveData::HairNo_Female, hair);
  EXPECT_NE(SaveData::HairColorNo_Female, colour);
  EXPECT_NE(SaveData::FaceNo_Female, face);
}

TEST_F(Buttons, YAtADressSpotChangesTheCostumeButInThePoolDoesNothing) {
  engine::Object& spot = Volume("DressChange", kOrigin + kAhead);
  StandAt(kOrigin);
  ASSERT_TRUE(player->DressChangeF);
  const engine::Ref<engine::Object> dressed(player->GetPlayerModel()->body());
  Press("Y");
  Run(0.1f);
  EXPECT_FALSE(dressed) << "a new body in the next costume";
  ASSERT_TRUE(player->pickpont);
  EXPECT_EQ(player->pickpont->object().parent(), player->GetPlayerModel()->body()) << "the reach came along";
  // With the dress spot gone, the next Y has only the seat and the pool to decide between.
  game.Destroy(spot);
  Volume("Pool", kOrigin + kAhead);
  Volume("Chair", kOrigin + kAhead);
  StandAt(kOrigin);
  ASSERT_TRUE(player->bPoolF);
  Press("Y");
  EXPECT_FALSE(Bool("bSit")) << "a seat in the pool is not taken";
}

TEST_F(Buttons, WhileFlusteredBXAndYDoNothing) {
  Crate(kOrigin + kAhead);
  // A crate for B and a seat for Y are both in reach, so a press without effect is down to the
  // flag and not to a lack of targets.
  Volume("Chair", kOrigin);
  StandAt(kOrigin);
  player->DokidokiF = true;
  for (const char* button : {"B", "X", "Y"}) Press(button);
  // Gives a clip that was wrongly started time to reach its state before the checks.
  Run(0.5f);
  EXPECT_FALSE(player->PickFlag);
  EXPECT_FALSE(Bool("bSit"));
  EXPECT_FALSE(player->GetAnimState().IsName("Base Layer.crouch"));
}

TEST_F(Buttons, TheSavedWeaponComesBackByThePickUpAtTheStart) {
  // Set after the fixture's constructor has cleared it, and read when the scene is loaded again.
  SaveData::WeponNo = 6;
  game.LoadSceneNow("test");
  // The reload replaces the Player object, so both pointers are taken afresh before a frame runs.
  // The pick-up's end event would otherwise reach the old player.
  player = game.FindWithTag("Player")->GetComponent<TPSPlayer>();
  VariableMgr::PlayerScript = player;
  Run(0.2f);
  EXPECT_EQ(player->WeponNo, 0) << "not before the clip's end";
  Run(1.5f);
  EXPECT_EQ(player->WeponNo, 6);
}

}  // namespace

// The reach sensor: the spot flags it sets and clears, the item it keeps in
// reach and forgets, and the bodies it grabs.

#include <gtest/gtest.h>

#include "core/props/spot_props.h"
#include "core/registry/variable_mgr.h"
#include "engine/weather/weather_system.h"
#include "player/talk/player_talk.h"
#include "reach_fixture.h"

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PickPointTest : public ReachWorld {};

TEST_F(PickPointTest, EachSpotVolumeSetsItsFlagInsideAndClearsItOnLeaving) {
  const struct {
    const char* tag;
    // A pointer to member lets one loop read a different flag of the same player on each pass.
    bool TPSPlayer::*flag;
  } spots[] = {
      {"Pool", &TPSPlayer::bPoolF},
      {"Chair", &TPSPlayer::bSitF},
      {"Bed", &TPSPlayer::bBedF},
      {"DressChange", &TPSPlayer::DressChangeF},
      {"HairChange", &TPSPlayer::HairChangeF},
      {"AwardCollsion", &TPSPlayer::AwardCollsionF},
      {"Incinerator", &TPSPlayer::IncineratorF},
      {"VendingMachine", &TPSPlayer::VendingMachineF},
      {"Vehicle", &TPSPlayer::bVehicleF},
      {"LookShitai", &TPSPlayer::ShitaiLookF},
  };
  for (const auto& spot : spots) {
    // Round the player: a vehicle is boarded only from inside its volume.
    engine::Object& volume = Volume(spot.tag, kOrigin + engine::Vec3(0, 0, 0.3f));
    // The volume is 1.2 deep and centred 0.3 ahead, so it spans z from -0.3 to 0.9 round the
    // player and holds the player itself, not just the space in front.
    StandAt(kOrigin);
    EXPECT_TRUE(player->*spot.flag) << spot.tag;
    StandAt(kOrigin + kFar);
    EXPECT_FALSE(player->*spot.flag) << spot.tag << " once out of it";
    game.Destroy(volume);
    Run(0.05f);
  }
}

TEST_F(PickPointTest, AnAreaGivesItsNumberUntilLeft) {
  // The number comes from the component on the volume, not from its tag; 0 is what the player
  // reads outside an area, so 3 can't be mistaken for it.
  Volume("Location", kOrigin).AddComponent<Location>().No = 3;
  StandAt(kOrigin);
  EXPECT_EQ(player->LocationNo, 3);
  StandAt(kOrigin + kFar);
  EXPECT_EQ(player->LocationNo, 0);
}

TEST_F(PickPointTest, ATalkPartnerInReachKeepsTheSpotsFromBeingSetButNotFromBeingLeft) {
  // The talk is wired by hand and its fields are set directly, so the test decides when a partner
  // counts as in reach.
  auto& talk = player->object().AddComponent<PlayerTalk>();
  player->playerTalk = &talk;
  Volume("Chair", kOrigin + kAhead);
  StandAt(kOrigin);
  ASSERT_TRUE(player->bSitF);
  // The partner keeps close by the player, wherever it goes.
  engine::Object& partner = game.Create("Partner");
  partner.transform().SetPosition(kOrigin + kFar + engine::Vec3(1, 0, 0));
  talk.TalkGirlObj = &partner;
  talk.TalkCollisionF = true;
  StandAt(kOrigin + kFar);
  EXPECT_FALSE(player->bSitF) << "leaving still clears the flag";
  // The partner is put back beside the chair before the player returns, so chair and partner are
  // met together and the flag gets no free moment to be set.
  partner.transform().SetPosition(kOrigin + engine::Vec3(1, 0, 0));
  StandAt(kOrigin);
  ASSERT_TRUE(talk.IsTalk());
  EXPECT_FALSE(player->bSitF) << "the partner is in reach";
  game.Destroy(partner);
  // The player has not moved: a volume it already stands in sets the flag as soon as the partner
  // no longer holds it back.
  Run(0.1f);
  EXPECT_TRUE(player->bSitF);
  player->playerTalk = nullptr;
}

TEST_F(PickPointTest, SeatBedAndMachineVolumesAreRememberedWithTheFlag) {
  // The chair spans z 0.2 to 1.4 and the machine -1.4 to -0.2 from the player, so neither holds
  // its centre and both are met by the sensor's own extent.
  engine::Object& chair = Volume("Chair", kOrigin + kAhead, 90);
  engine::Object& machine = Volume("VendingMachine", kOrigin - kAhead);
  StandAt(kOrigin);
  EXPECT_EQ(player->PositionSit.get(), &chair);
  EXPECT_EQ(player->VendingMachineObj.get(), &machine);
  StandAt(kOrigin + kFar);
  EXPECT_EQ(player->VendingMachineObj.get(), nullptr);
  // A remembered seat is therefore no proof that one is in reach; bSitF has to be asked for that.
  EXPECT_EQ(player->PositionSit.get(), &chair) << "the seat stays known; only the flag goes";
}

TEST_F(PickPointTest, LeavingABedPutsTheClockBackToItsUsualPace) {
  auto& weather = game.Create("Weather").AddComponent<engine::WeatherSystem>();
  VariableMgr::weatherScript = &weather;
  // Both lengths start away from 45 and 1, so finding those values afterwards shows that leaving
  // the bed wrote them.
  weather.day_length = 1;
  weather.night_length = 0.5f;
  Volume("Bed", kOrigin + kAhead);
  StandAt(kOrigin);
  StandAt(kOrigin + kFar);  // never lay down
  EXPECT_EQ(weather.day_length, 45);
  EXPECT_EQ(weather.night_length, 1);
  // The registry is static and outlives this test's game, so its entry must not be left pointing
  // at the weather object.
  VariableMgr::weatherScript = nullptr;
}

TEST_F(PickPointTest, AnItemOutOfReachIsForgottenAndNotDestroyedByTheNextPickUp) {
  engine::Object& item = Item(4, kOrigin + kAhead);
  // The reference turns false once its object is gone, so the last check can ask about the item
  // without touching a destroyed one.
  const engine::Ref<engine::Object> lying(&item);
  StandAt(kOrigin);
  ASSERT_TRUE(reach().IsItemHit());
  EXPECT_EQ(reach().GetPickUpNo(), 4);
  EXPECT_EQ(reach().ItemObj.get(), &item);

  StandAt(kOrigin + kFar);
  EXPECT_FALSE(reach().IsItemHit());
  EXPECT_EQ(reach().ItemObj.get(), nullptr);
  // The weapon button chooses a number and the pick-up's end hands it over.
  reach().SetPickUpNo(2);
  // The clip's end event is called by hand. It gives the player the chosen number 2, and with
  // ItemObj empty there is no item for it to take away.
  player->AnimPickUp_End();
  Run(0.05f);
  EXPECT_EQ(player->WeponNo, 2);
  EXPECT_TRUE(lying) << "the item far away is still there";
}

TEST_F(PickPointTest, AnItemDestroyedInReachIsNoLongerOffered) {
  engine::Object& item = Item(4, kOrigin + kAhead);
  StandAt(kOrigin);
  ASSERT_TRUE(reach().IsItemHit());
  // The item goes while still inside the sensor, so it is never seen moving out of reach.
  game.Destroy(item);  // burnt, or taken by somebody else
  Run(0.1f);
  EXPECT_FALSE(reach().IsItemHit());
}

TEST_F(PickPointTest, ChoosingANumberForgetsTheItemInReach) {
  engine::Object& item = Item(4, kOrigin + kAhead);
  const engine::Ref<engine::Object> lying(&item);
  StandAt(kOrigin);
  // The item still lies 0.8 ahead. Both checks follow without a frame between, so it is the call
  // itself that drops it, not the sensor.
  reach().SetPickUpNo(6);
  EXPECT_FALSE(reach().IsItemHit());
  EXPECT_EQ(reach().ItemObj.get(), nullptr);
  player->AnimPickUp_End();
  Run(0.05f);
  EXPECT_EQ(player->WeponNo, 6);
  EXPECT_TRUE(lying);
}

TEST_F(PickPointTest, AGrabHoldsTheBodyAtTheGrabBoxUntilReleased) {
  engine::Object& crate = Crate(kOrigin + kAhead);
  StandAt(kOrigin);
  ASSERT_TRUE(reach().IsHit());
  EXPECT_FALSE(reach().IsPush());
  ASSERT_TRUE(reach().OnPush());
  // The crate's centre starts 0.3 above the floor; the second gives the joint time to bring it to
  // the box before the distance is measured.
  Run(1);
  ASSERT_TRUE(reach().IsPush()) << "the joint holds a light body lifted to the box";
  EXPECT_EQ(reach().GetPushObject(), &crate);
  EXPECT_LT(engine::Distance(crate.transform().position(), reach().grabBox->transform().position()), 0.05f);
  // In reach and held exclude each other here: before the grab IsHit was true and IsPush false,
  // now it is the other way round.
  EXPECT_FALSE(reach().IsHit()) << "taken, no longer merely in reach";
  auto* body = crate.GetComponent<engine::RigidBody>();
  EXPECT_EQ(body->interpolation, engine::Interpolation::Interpolate);

  reach().OnRelease();
  // The joint is looked for only after a few frames, while the way the body is drawn must also be
  // back to None by then.
  Run(0.05f);
  EXPECT_FALSE(reach().IsPush());
  EXPECT_EQ(crate.GetComponent<engine::FixedJoint>(), nullptr);
  EXPECT_EQ(body->interpolation, engine::Interpolation::None) << "drawn as before the grab";
}

TEST_F(PickPointTest, NothingInReachAsksForNoGrab) {
  StandAt(kOrigin);
  // The refused request must leave PushFlag down too, or a grab would stay asked for with no body
  // to take.
  EXPECT_FALSE(reach().OnPush());
  EXPECT_FALSE(reach().PushFlag);
}

// Somebody else's reach: a sensor volume and a grab box of its own.
TEST_F(PickPointTest, AnotherHolderGrabsOnlyWhenAskedAndKeepsSeeingTheBodyAfterLettingGo) {
  // The crate stands 20 away from the origin, clear of where the player's own sensor is tried in
  // the other tests.
  engine::Object& crate = Crate(kOrigin + kFar);
  engine::Object& holder = game.Create("Holder");
  holder.transform().SetPosition(kOrigin + kFar - kAhead);
  auto& volume = holder.AddComponent<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.size = {1, 2, 2};
  // With a depth of 2 this spans z -0.5 to 1.5 from the holder. The crate, 0.8 ahead and 0.5 deep,
  // fills 0.55 to 1.05 and so lies wholly inside.
  volume.center = {0, 1, 0.5f};
  auto& hands = holder.AddComponent<PickPointEnemy>();
  engine::Object& box = game.Create("HolderBox", &holder);
  box.transform().SetLocalPosition({0, 0.45f, 0.8f});
  // A kinematic body is not moved by forces, so the joint draws the crate to the box and not the
  // box to the crate.
  box.AddComponent<engine::RigidBody>().SetKinematic(true);
  hands.grabBox = &box;
  Run(0.2f);
  ASSERT_TRUE(hands.IsHit());
  EXPECT_FALSE(hands.IsPush()) << "not without being asked";
  // This holder is asked through the flag alone; the grab then happens in the frames that follow,
  // without a call to OnPush.
  hands.PushFlag = true;
  Run(0.5f);
  ASSERT_TRUE(hands.IsPush());
  EXPECT_EQ(hands.GetPushObject(), &crate);
  // No frame runs before the checks: the release itself ends the hold and leaves the body known as
  // in reach, unlike a held one.
  hands.OnRelease();
  EXPECT_FALSE(hands.IsPush());
  EXPECT_TRUE(hands.IsHit()) << "still in reach";
}

}  // namespace

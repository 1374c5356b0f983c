/*
 * Puts a car beside the player and follows it through boarding, driving and getting off. Y
 * replaces the parked object with a drivable one and seats the player; getting off does the
 * reverse and stands the player on free floor. While seated, player and car move as one, so warps
 * and position changes are checked on the car. Several tests set static state such as the map's
 * edges or the registry and put it back at their end.
 */
#include <gtest/gtest.h>

#include "characters/position_mgr.h"
#include "core/registry/variable_mgr.h"
#include "engine/ui/controls.h"
#include "vehicle_fixture.h"

namespace {

constexpr engine::Vec3 kStart{-65, 0, -18};  // the floor under the start point
// Two to the right of the player, so the car's left side faces the player and the boarding spot
// reaches the start point.
constexpr engine::Vec3 kCarAt = kStart + engine::Vec3(2, 0.55f, 0);

TEST_F(VehicleWorld, YBesideAParkedCarBoardsItAndBLeavesItParkedWhereItStopped) {
  Countdowncontrol& countdown = game.Create("Countdown").AddComponent<Countdowncontrol>();
  ParkCar(kCarAt);
  ASSERT_TRUE(player->bVehicleF) << "the boarding spot takes the player in";
  Press("Y");
  ASSERT_TRUE(player->IsCar());
  EXPECT_EQ(player->car->GetNo(), kCarNo);
  // Boarding takes the parked copy out of the scene, and getting off makes a new one under the
  // same name, so the name tells which state the car is in.
  EXPECT_EQ(game.Find("TestParked(Clone)"), nullptr) << "a vehicle is never parked and drivable at once";
  EXPECT_TRUE(countdown.incar);
  const engine::Object& car = *Driving();
  EXPECT_NEAR(engine::Distance(position(), car.transform().TransformPoint(kSeatOffset)), 0, 0.05f)
      << "the player sits the seat drop below the seat point";

  Run(1);
  const engine::Vec3 seat = position();
  // The tilt is put on by hand; without it the level heading checked after B would prove nothing.
  player->transform().SetRotation(engine::FromEuler(10, 0, 5));  // the vehicle may be tilted
  Press("B");
  EXPECT_FALSE(player->IsCar());
  EXPECT_FALSE(countdown.incar);
  EXPECT_NEAR(player->transform().euler().x, 0, 0.01f) << "a level heading after getting off";
  EXPECT_NEAR(player->transform().euler().z, 0, 0.01f);
  // The car reaches 0.9 to each side and the player needs 0.3 more. With the car at x -63 the
  // player must stand left of -64.19, which leaves 0.01 of slack.
  EXPECT_LT(position().x, kCarAt.x - 0.9f - 0.29f) << "to the left, clear of the car";
  EXPECT_LT(position().x, seat.x - 0.39f) << "at least 0.4 from the seat";
  EXPECT_NEAR(position().z, seat.z, 0.05f);
  EXPECT_NEAR(position().y, kStart.y, 0.05f) << "on the floor, not where the seat was";
  EXPECT_EQ(Driving(), nullptr);
  ASSERT_NE(game.Find("TestParked(Clone)"), nullptr) << "parked again where it stopped";
  // Two seconds let physics push the new parked copy about if it touched the floor or the player.
  Run(2);
  EXPECT_NEAR(engine::Distance(game.Find("TestParked(Clone)")->transform().position(), kCarAt), 0, 0.1f)
      << "and it stays put";
}

TEST_F(VehicleWorld, WhileSeatedYIsTheGasAndBoardsNothingAndTakesNoSeatOrBed) {
  ParkCar(kCarAt);
  Press("Y");
  ASSERT_TRUE(player->IsCar());
  engine::Object* driving = Driving();
  // A second parked car, a chair and a bed all in reach.
  engine::Object& second = game.Instantiate(Parked(), kCarAt + engine::Vec3(-5, 0, 0), engine::kIdentity);
  // Boarding would destroy the parked object, so the reference turning false would give a wrong
  // boarding away.
  const engine::Ref<engine::Object> still_parked(&second);
  player->bVehicleF = true;
  // The flags and the vehicle are set directly, so everything Y could choose on foot is on offer
  // at once, wherever the volumes are.
  player->VehicleObj = &second;
  player->bSitF = player->bBedF = true;
  // Y is held, not tapped: the press could trigger an action and the hold is what drives.
  input->SetButton("win_Y", true);
  Run(1);
  input->SetButton("win_Y", false);
  Run(0.1f);
  EXPECT_TRUE(player->IsCar());
  EXPECT_EQ(Driving(), driving) << "still in the first car";
  EXPECT_TRUE(still_parked) << "the second stays parked";
  EXPECT_FALSE(player->anim->GetBool("bBed"));
  EXPECT_GT(driving->GetComponent<engine::CarDrivetrain>()->speed(), 2) << "Y drove the car";
}

TEST_F(VehicleWorld, EveryWayOutOfACarLetsTheCountdownRun) {
  Countdowncontrol& countdown = game.Create("Countdown").AddComponent<Countdowncontrol>();
  ParkCar(kCarAt);
  Press("Y");
  ASSERT_TRUE(countdown.incar);
  // Called directly, so the countdown must be released by getting off itself and not by the
  // handling of B.
  player->GetOffCar();  // thrown out by a hit, not by B
  EXPECT_FALSE(countdown.incar);
  const int left = countdown.gametime;
  // The countdown goes in whole seconds; the extra 0.05 makes sure the second one has passed.
  Run(2.05f);
  EXPECT_EQ(countdown.gametime, left - 2);
}

TEST_F(VehicleWorld, GettingOffBesideAWallStandsThePlayerClearOfIt) {
  // The wall's near face is 1.45 left of the car's middle and the car's side 0.9, so the gap is
  // 0.55, too narrow for a player 0.6 wide.
  Box("Wall", kCarAt + engine::Vec3(-1.6f, 1.5f, 0), {0.3f, 3, 8});
  ParkCar(kCarAt);
  Press("Y");
  ASSERT_TRUE(player->IsCar());
  Run(0.5f);
  Press("B");
  const float x = position().x;
  // Two places are allowed: right of the car beyond 1.2, or past the wall's far face beyond 2.05
  // to the left.
  EXPECT_TRUE(x > kCarAt.x + 0.9f + 0.3f || x < kCarAt.x - 1.6f - 0.15f - 0.3f)
      << "neither inside the wall nor inside the car, at x " << x;
  EXPECT_NEAR(position().y, kStart.y, 0.05f);
}

TEST_F(VehicleWorld, AWarpWhileSeatedMovesTheCarWithThePlayer) {
  ParkCar(kCarAt);
  Press("Y");
  const engine::Vec3 target = kCarAt + engine::Vec3(10, 0, 10);
  player->SetPosition(target);
  Run(0.2f);
  EXPECT_TRUE(player->IsCar());
  // Multiplying by (1, 0, 1) drops the height, which may change as the car settles after the warp.
  EXPECT_NEAR(engine::Distance(Driving()->transform().position() * engine::Vec3(1, 0, 1),
                               target * engine::Vec3(1, 0, 1)),
              0, 0.3f);
}

TEST_F(VehicleWorld, AWarpSpotTakesThePlayerOnFootOntoItAndACarToTwoAboveIt) {
  auto& spots = game.Create("PositionMgr").AddComponent<PositionMgr>();
  engine::Object& spot = game.Create("Warp_Test");
  const engine::Vec3 at = kStart + engine::Vec3(12, 0, 6);
  spot.transform().SetPose(at, engine::FromEuler(0, 90, 0));
  spots.WarpPosObjList.push_back(&spot);
  VariableMgr::posmgr = &spots;

  // The spot's place in the list is its number, and on foot its heading is taken over as well.
  player->Warp(0);
  EXPECT_LT(engine::Distance(position(), at), 1e-4f);
  EXPECT_NEAR(player->transform().euler().y, 90, 1e-3f);

  Reset();
  ParkCar(kCarAt);
  Press("Y");
  ASSERT_TRUE(player->IsCar());
  player->Warp(0);
  // Measured before a frame runs, as the car would already be falling from its two above the spot.
  EXPECT_LT(engine::Distance(Driving()->transform().position(), at + engine::Vec3(0, 2, 0)), 1e-3f);
  EXPECT_TRUE(player->IsCar());
  VariableMgr::posmgr = nullptr;
}

TEST_F(VehicleWorld, AJumpWithTheStickCentredLiftsTheCarByFourStraightUp) {
  ParkCar(kCarAt);
  Press("Y");
  // The car comes to rest on its wheels first, so the jump starts from a steady state.
  Run(1);
  auto* body = Driving()->GetComponent<engine::RigidBody>();
  // Both readings are taken with no physics step between, so gravity has no part in the change of
  // 4.
  const engine::Vec3 before = body->velocity();
  player->car->OnJump();
  const engine::Vec3 change = body->velocity() - before;
  EXPECT_NEAR(change.y, 4, 1e-3f);
  EXPECT_NEAR(change.x, 0, 1e-3f);
  EXPECT_NEAR(change.z, 0, 1e-3f);
}

TEST_F(VehicleWorld, NoVehicleLeavesTheMap) {
  // The upper edge lies at x -45 and the car starts at -63, so it has 18 to go.
  PoliceCar::map_min = kStart + engine::Vec3(-20, -50, -20);
  PoliceCar::map_max = kStart + engine::Vec3(20, 50, 20);
  ParkCar(kCarAt);
  Press("Y");
  auto* body = Driving()->GetComponent<engine::RigidBody>();
  // At 40 a second the car would cross those 18 in under half a second, so the two seconds are
  // mostly spent at the edge. The 5 along z must survive the stop in x.
  body->SetVelocity({40, 0, 5});
  Run(2);
  const engine::Vec3 at = Driving()->transform().position();
  EXPECT_LE(at.x, PoliceCar::map_max.x + 0.01f);
  EXPECT_GT(at.z, kCarAt.z + 1) << "it slides along the edge";
  // The edges are static, so they go back to practically endless for the tests that follow.
  PoliceCar::map_min = engine::Vec3(-1e9f), PoliceCar::map_max = engine::Vec3(1e9f);
}

TEST_F(VehicleWorld, SeatedInACarTheOnScreenStickLosesItsForwardAxisUntilGettingOff) {
  auto& stick = game.Create("MoveStick").AddComponent<engine::ui::Joystick>();
  player->MoveJoystick = &stick;
  ParkCar(kCarAt);
  Press("Y");
  ASSERT_TRUE(player->IsCar());
  EXPECT_FALSE(stick.vertical_enabled) << "only the helicopter reads the stick's forward axis";
  Press("B");
  // Getting off must give the axis back, or the player on foot could not walk forward with the
  // on-screen stick.
  EXPECT_TRUE(stick.vertical_enabled);
}

TEST(RunOver, OnlyAVehicleFasterThanEightHandsOnAVelocity) {
  engine::Vec3 handed{0};
  // Exactly 8 is still too slow; the limit itself does not count as faster.
  EXPECT_FALSE(PoliceCar::RunOverVelocity({0, 0, 8}, handed));
  ASSERT_TRUE(PoliceCar::RunOverVelocity({0, 0, 10}, handed));
  // A speed of 10 hands on 12 along the way of travel and 1.2 upwards.
  EXPECT_NEAR(engine::Distance(handed, {0, 1.2f, 12}), 0, 1e-4f);
}

}  // namespace

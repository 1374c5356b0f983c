// At the wheel, Y is the gas: the seats and beds in reach are not taken, and a
// seat taken before does not call the vehicle to it.

#include <gtest/gtest.h>

#include "../vehicles/vehicle_fixture.h"
#include "core/registry/variable_mgr.h"

namespace {

constexpr engine::Vec3 kStart{-65, 0, -18};
constexpr engine::Vec3 kCarAt = kStart + engine::Vec3(2, 0.55f, 0);

engine::Object& Spot(engine::Game& game, const char* tag, engine::Vec3 at) {
  engine::Object& o = game.Create(tag);
  o.SetTag(tag);
  o.transform().SetPosition(at);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = {6, 3, 6};
  return o;
}

TEST_F(VehicleWorld, AtTheWheelYTakesNeitherTheSeatNorTheBedInReachNorSendsTheCarToAnEarlierSeat) {
  VariableMgr::PlayerScript = player;
  engine::Object& chair = Spot(game, "Chair", kStart + engine::Vec3(0, 0, -1));
  Run(0.1f);
  Press("Y");  // sits on the chair first
  Run(1);
  ASSERT_EQ(player->PositionSit.get(), &chair);
  Stick(0, 1);  // and gets up
  Run(0.2f);
  Stick(0, 0);
  player->SetPosition(kStart, engine::kIdentity);
  Spot(game, "Bed", kStart);
  ParkCar(kCarAt);
  player->bVehicleF = true;  // beside the car, the chair and the bed all at once
  Press("Y");
  ASSERT_TRUE(player->IsCar());
  Run(1);
  EXPECT_NEAR(engine::Distance(Driving()->transform().position() * engine::Vec3(1, 0, 1),
                               kCarAt * engine::Vec3(1, 0, 1)),
              0, 0.3f)
      << "the car stays where it was boarded";
  ASSERT_TRUE(player->bSitF && player->bBedF);
  input->SetButton("win_Y", true);
  Run(0.5f);
  input->SetButton("win_Y", false);
  Run(0.1f);
  EXPECT_TRUE(player->IsCar());
  EXPECT_FALSE(player->anim->GetBool("bBed"));
  VariableMgr::PlayerScript = nullptr;
}

}  // namespace

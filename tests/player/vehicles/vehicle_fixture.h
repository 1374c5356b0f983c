#pragma once
// The player's small world with a plain car to board: a parked box that
// turns into a drivable box on four wheels, and back.

#include "../player_world.h"
#include "engine/vehicles/car_drivetrain.h"
#include "player/vehicles/police_car.h"
#include "screens/award/countdown_control.h"

class VehicleWorld : public PlayerWorld {
 protected:
  static constexpr engine::Vec3 kSeatOffset{-0.4f, 0.2f, 0};
  static constexpr int kCarNo = 2;

  // Parks a car `ahead` of the start point, facing +Z, and stands the player
  // beside it so that the boarding spot takes the player in.
  engine::Object& ParkCar(engine::Vec3 at) {
    engine::Object& parked = game.Instantiate(Parked(), at, engine::kIdentity);
    Run(0.1f);
    return parked;
  }

  engine::Template Parked() {
    return {"TestParked", engine::Vec3(0), engine::kIdentity, [this](engine::Object& o) {
              o.SetTag("Vehicle");
              auto& box = o.AddComponent<engine::BoxCollider>();
              box.size = {1.8f, 1.2f, 4};
              box.center = {0, 0.6f, 0};
              auto& reach = o.AddComponent<engine::BoxCollider>();
              reach.is_trigger = true;
              reach.size = {3.6f, 2, 5};
              reach.center = {0, 1, 0};
              auto& item = o.AddComponent<ItemCar>();
              item.CarObj = DrivableForm();
              item.ride_height = 0.55f;
            }};
  }

  engine::Template DrivableForm() {
    return {"TestCar", engine::Vec3(0), engine::kIdentity, [this](engine::Object& o) {
              auto& box = o.AddComponent<engine::BoxCollider>();
              box.size = {1.8f, 1.2f, 4};
              box.center = {0, 0.6f, 0};
              o.AddComponent<engine::RigidBody>().mass = 1000;
              auto& drive = o.AddComponent<engine::CarDrivetrain>();
              for (float x : {-0.8f, 0.8f})
                for (float z : {-1.3f, 1.3f})
                  drive.wheels.push_back(
                      {.mount = {x, 0.1f, z}, .radius = 0.4f, .steers = z > 0, .driven = true, .model = {}});
              o.AddComponent<CarInputs>();
              auto& car = o.AddComponent<PoliceCar>();
              car.No = kCarNo;
              car.CarObj = Parked();
              engine::Object& seat = game.Create("Seat", &o);
              seat.transform().SetLocalPosition(kSeatOffset + engine::Vec3(0, SeatRuleOf(kCarNo).drop, 0));
              car.Pos = &seat;
              for (auto* target : {&car.PedalL, &car.PedalR, &car.HandleL, &car.HandleR})
                *target = &game.Create("Target", &o);
            }};
  }

  engine::Object* Driving() { return game.Find("TestCar(Clone)"); }
};

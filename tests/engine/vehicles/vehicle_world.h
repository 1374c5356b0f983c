/*
 * Builds a physics world with a wide ground and puts vehicles on it for the tests that derive from
 * the fixture. The vehicle makers share one chassis builder, then add the controller and, for the
 * car and the motorcycle, the wheels. Time is counted in physics steps, one to a frame.
 */
#pragma once
// A flat test ground with a car, a motorcycle or a helicopter on it,
// stepped one physics step per frame.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/vehicles/car_drivetrain.h"
#include "engine/vehicles/helicopter_controller.h"
#include "engine/vehicles/motorcycle_controller.h"

namespace engine::testing {

class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() : world(game.AddSystem(std::make_unique<PhysicsWorld>())) {
    // A box 1 thick centred at -0.5 puts the ground's surface at y = 0.
    Box("Ground", {0, -0.5f, 0}, {1000, 1, 1000});
  }

  BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size) {
    Object& o = game.Create(name);
    o.transform().SetPosition(position);
    o.SetLayer(Layers::kTerrain);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }

  // A body whose origin, its centre of mass, sits low in its box.
  RigidBody& Chassis(const std::string& name, Vec3 at, Vec3 size, float mass) {
    Object& o = game.Create(name);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    // Raised by half its height, the box stands on the origin: the car's reaches from 0 to 1.2.
    box.center = {0, size.y * 0.5f, 0};
    auto& body = o.AddComponent<RigidBody>();
    body.mass = mass;
    return body;
  }

  CarDrivetrain& Car(Vec3 at = {0, 0.5f, 0}) {
    RigidBody& body = Chassis("Car", at, {1.8f, 1.2f, 4}, 1000);
    auto& car = body.object().AddComponent<CarDrivetrain>();
    // The order is back left, front left, back right, front right, and tests pick wheels by index.
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.3f, 1.3f})
        car.wheels.push_back(
            {.mount = {x, 0.1f, z}, .radius = 0.4f, .steers = z > 0, .driven = true, .model = {}});
    return car;
  }

  MotorcycleController& Motorcycle(Vec3 at = {0, 0.5f, 0}) {
    RigidBody& body = Chassis("Motorcycle", at, {0.5f, 0.8f, 1.8f}, 200);
    auto& bike = body.object().AddComponent<MotorcycleController>();
    bike.wheels.push_back(
        {.mount = {0, 0.1f, 0.75f}, .radius = 0.35f, .steers = true, .driven = false, .model = {}});
    bike.wheels.push_back(
        {.mount = {0, 0.1f, -0.75f}, .radius = 0.35f, .steers = false, .driven = true, .model = {}});
    return bike;
  }

  HelicopterController& Helicopter(Vec3 at = {0, 0, 0}) {
    RigidBody& body = Chassis("Helicopter", at, {2, 2, 5}, 800);
    return body.object().AddComponent<HelicopterController>();
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) game.Frame(Time::kPhysicsStep);
  }
  // The fraction is cut off, so a time shorter than one step gives 0 steps.
  static int Seconds(float s) { return static_cast<int>(s / Time::kPhysicsStep); }

  // Declared before world, which is initialised from it.
  Game game;
  PhysicsWorld& world;
};

}  // namespace engine::testing

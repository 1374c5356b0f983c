/*
 * Checks how the state of the pad turns into helicopter and motorcycle controls. Each test builds
 * one vehicle in a bare game with physics and a floor, writes Pad's static fields by hand and
 * calls the input step directly. The result is read from the controller's fields, or from the
 * object's rotation once physics frames have run.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/vehicles/helicopter_controller.h"
#include "engine/vehicles/motorcycle_controller.h"
#include "player/input/pad.h"
#include "player/vehicles/vehicle_inputs.h"

namespace {

class PilotTest : public ::testing::Test {
 protected:
  PilotTest() {
    game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::Object& ground = game.Create("Ground");
    auto& floor = ground.AddComponent<engine::BoxCollider>();
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
    floor.size = {100, 1, 100};
    floor.center = {0, -0.5f, 0};
    Pad::Clear();
  }
  // Pad is static and outlives the game. A button still down at the end, as A is in both
  // helicopter tests and X in the motorcycle one, must not reach whatever test runs next.
  ~PilotTest() override { Pad::Clear(); }

  // The height picks the case: at 0 the underside of the collider rests on the floor, with gravity
  // to keep it there, and at 10 it is well clear of the ground.
  engine::HelicopterController& Helicopter(float height) {
    engine::Object& o = game.Create("Helicopter");
    o.transform().SetPosition({0, height, 0});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {2, 2, 4};
    box.center = {0, 1, 0};
    auto& body = o.AddComponent<engine::RigidBody>();
    body.mass = 500;
    body.use_gravity = height <= 0;  // one in the air is held there for the test
    auto& heli = o.AddComponent<engine::HelicopterController>();
    for (int i = 0; i < 2; ++i)
      game.Frame(engine::Time::kPhysicsStep);  // the ground is found from the second step
    return heli;
  }

  engine::Game game;
};

TEST_F(PilotTest, OnTheGroundTheTiltDecaysTheTurnIsRefusedAndTheEngineStillAnswers) {
  engine::HelicopterController& heli = Helicopter(0);
  ASSERT_TRUE(heli.on_ground());
  heli.movement = {0.5f, -0.5f};
  Pad::m_InputX = Pad::m_InputY = 1;
  Pad::bPressY = true;
  HelicopterInputStep(heli, 0.1f);
  // The decay is one kPhysicsStep per call although 0.1 is passed in, and each axis moves towards
  // zero from its own side: 0.5 falls while -0.5 rises.
  EXPECT_NEAR(heli.movement.x, 0.5f - engine::Time::kPhysicsStep, 1e-5f) << "the stick does not tilt it";
  EXPECT_NEAR(heli.movement.y, -0.5f + engine::Time::kPhysicsStep, 1e-5f);
  EXPECT_NEAR(heli.engine_force, 0.4f, 1e-5f);
  Pad::bPressY = false;
  Pad::bPressX = true;
  HelicopterInputStep(heli, 0.1f);
  EXPECT_EQ(heli.engine_force, 0) << "the engine force never goes below 0";
  Pad::bPressX = false;
  Pad::bPressA = true;
  const float yaw = heli.transform().euler().y;
  for (int i = 0; i < 20; ++i) HelicopterInputStep(heli, 0.02f), game.Frame(engine::Time::kPhysicsStep);
  EXPECT_NEAR(engine::DeltaAngle(yaw, heli.transform().euler().y), 0, 0.5f) << "no turn on the ground";
}

TEST_F(PilotTest, InTheAirTheStickTiltsAndAWithTheStickTurns) {
  engine::HelicopterController& heli = Helicopter(10);
  ASSERT_FALSE(heli.on_ground());
  Pad::m_InputX = 0.5f;
  Pad::m_InputY = 1;
  HelicopterInputStep(heli, 0.1f);
  // The expected values fit a rate of 2 per second at full stick: 0.5 x 2 x 0.1 = 0.1 sideways and
  // 1 x 2 x 0.1 = 0.2 forward.
  EXPECT_NEAR(heli.movement.x, 0.1f, 1e-5f);
  EXPECT_NEAR(heli.movement.y, 0.2f, 1e-5f) << "forward on the stick tilts the helicopter forward";
  // Clears the tilt left by the first half, so that the last check can ask for exactly zero.
  heli.movement = {0, 0};
  heli.engine_force = heli.hover_force;
  Pad::m_InputX = 1;
  Pad::m_InputY = 0;
  Pad::bPressA = true;
  const float yaw = heli.transform().euler().y;
  for (int i = 0; i < 30; ++i) HelicopterInputStep(heli, 1 / 60.f), game.Frame(1 / 60.f);
  EXPECT_GT(engine::DeltaAngle(yaw, heli.transform().euler().y), 10)
      << "A with the stick right turns it right";
  EXPECT_EQ(heli.movement, engine::Vec2(0)) << "and does not tilt it";
}

TEST_F(PilotTest, TheRiderLevelsTheMotorcycleAndItsButtonsAreTheThrottle) {
  engine::Object& o = game.Create("Motorcycle");
  // Starts with a roll of 25 degrees, so that a roll near zero after the step shows the levelling.
  o.transform().SetPose({0, 1, 0}, engine::FromEuler(5, 30, 25));
  o.AddComponent<engine::BoxCollider>().size = {0.5f, 0.8f, 1.8f};
  o.AddComponent<engine::RigidBody>().mass = 200;
  auto& bike = o.AddComponent<engine::MotorcycleController>();
  game.Frame(engine::Time::kPhysicsStep);
  Pad::bPressY = true;
  Pad::m_InputX = -0.5f;
  bike.input_step = nullptr;
  MotorcycleInputStep(bike);
  EXPECT_NEAR(o.transform().euler().z, 0, 1e-3f) << "no roll";
  EXPECT_EQ(bike.motor_input, 1);
  EXPECT_EQ(bike.steering_input, -0.5f);
  Pad::bPressY = false;
  Pad::bPressX = true;
  MotorcycleInputStep(bike);
  EXPECT_EQ(bike.motor_input, -1) << "X brakes and then reverses";
}

}  // namespace

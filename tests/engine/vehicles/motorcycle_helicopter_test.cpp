/*
 * Rides a motorcycle and flies a helicopter over the test ground and checks speed, height, heading
 * and balance. The motorcycle takes its inputs from a callback that reads the test's local
 * variables, so changing a local changes the ride from the next step on. The helicopter's inputs
 * are set directly on its controller, apart from a torque that is added step by step.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "vehicle_world.h"

namespace engine::testing {
namespace {

// The rider's step as the game writes it: level the machine, then ride.
void Ride(MotorcycleController& bike, const float& motor, const float& steer) {
  // The callback keeps references to the caller's variables, so they must outlive the last step,
  // and a literal must not be passed for either.
  bike.input_step = [&bike, &motor, &steer](float) {
    const Vec3 e = bike.transform().euler();
    bike.transform().SetEuler({e.x, e.y, 0});
    // During a gear change forward throttle is cut but reverse passes: a motor of 1 gives 0 and a
    // motor of -1 stays -1.
    bike.motor_input = bike.crashed() ? 0 : (bike.changing_gear() ? std::min(motor, 0.f) : motor);
    bike.steering_input = bike.crashed() ? 0 : steer;
  };
}

TEST_F(VehicleTest, TheMotorcycleStaysUprightThroughSpeedAndTurns) {
  MotorcycleController& bike = Motorcycle();
  float motor = 1, steer = 0;
  Ride(bike, motor, steer);
  bool shifted = false;
  for (int i = 0; i < Seconds(5); ++i) {
    Step();
    // A gear change is over after a while, so it is looked for at each step and remembered.
    shifted = shifted || bike.changing_gear();
  }
  EXPECT_GT(bike.speed(), 12);
  EXPECT_TRUE(shifted) << "it changed gear on the way";
  steer = -1;  // NOLINT(clang-analyzer-deadcode.DeadStores): the ride reads it
  Step(Seconds(0.5f));
  // Euler angles may wrap, and DeltaAngle gives the signed turn: a heading of 340 counts as -20.
  EXPECT_LT(DeltaAngle(0, bike.transform().euler().y), -10) << "left is anticlockwise from above";
  for (int i = 0; i < Seconds(3); ++i) {
    Step();
    ASSERT_GT(glm::dot(bike.transform().up(), kUp), 0.9f);
  }
  EXPECT_FALSE(bike.crashed());
}

TEST_F(VehicleTest, AMotorcycleThatCrashesRidesOnOnceAtRest) {
  Box("Wall", {0, 1, 30}, {10, 2, 1});
  MotorcycleController& bike = Motorcycle();
  float motor = 1, steer = 0;
  Ride(bike, motor, steer);
  bool crashed = false;
  // The flag clears once the machine is at rest, so it is read after each step and the loop ends
  // at the first crash seen.
  for (int i = 0; i < Seconds(6) && !crashed; ++i) Step(), crashed = bike.crashed();
  ASSERT_TRUE(crashed) << "hitting the wall at speed is a crash";
  // The crash may come after the callback has run in that step; one more step lets it write the
  // zero.
  Step();
  EXPECT_EQ(bike.motor_input, 0) << "a crashed machine takes no throttle";
  Step(Seconds(4));
  EXPECT_FALSE(bike.crashed()) << "it has come to rest";
  EXPECT_GT(glm::dot(bike.transform().up(), kUp), 0.95f);
  motor = -1;  // NOLINT(clang-analyzer-deadcode.DeadStores): the ride reads it
  Step(Seconds(2));
  EXPECT_LT(bike.speed(), -1) << "and backs away from the wall";
}

TEST_F(VehicleTest, AHelicopterLiftsHoldsAHeightTurnsAndLands) {
  HelicopterController& heli = Helicopter();
  Step(Seconds(0.5f));
  EXPECT_TRUE(heli.on_ground());
  heli.engine_force = 4;  // beyond the hover band: a climb
  Step(Seconds(3));
  EXPECT_FALSE(heli.on_ground());
  const float climbed = heli.transform().position().y;
  EXPECT_GT(climbed, 4);

  heli.engine_force = heli.hover_force;
  // One second lets the climb die away before the height to hold is noted.
  Step(Seconds(1));
  const float held = heli.transform().position().y;
  Step(Seconds(4));
  EXPECT_NEAR(heli.transform().position().y, held, 0.3f) << "the hover force holds the height";

  heli.movement = {0, 1};
  Step(Seconds(3));
  EXPECT_GT(heli.transform().position().z, 10) << "a forward tilt flies forward";
  EXPECT_GT(heli.transform().euler().x, 5) << "the nose dips";
  heli.movement = {0, 0};
  const float yaw = heli.transform().euler().y;
  // The torque is added again before each step, and scaled by the mass so that the turn does not
  // hang on the machine's weight.
  for (int i = 0; i < Seconds(1); ++i) {
    heli.AddRelativeTorque({0, 3 * heli.body()->mass, 0});
    Step();
  }
  EXPECT_GT(DeltaAngle(yaw, heli.transform().euler().y), 20) << "a torque about its up axis turns it";

  heli.engine_force = 0;
  Step(Seconds(6));
  EXPECT_TRUE(heli.on_ground());
  // The origin lies on the bottom face of the body's box, so a landed machine stands at height 0.
  EXPECT_NEAR(heli.transform().position().y, 0, 0.2f);
  EXPECT_GT(glm::dot(heli.transform().up(), kUp), 0.98f) << "it lands level";
}

TEST_F(VehicleTest, TheRotorsSpinInTheirOwnPlanesWhileTheEngineRuns) {
  HelicopterController& heli = Helicopter();
  Object& rotor = game.Create("Rotor", &heli.object());
  Object& tail = game.Create("TailRotor", &heli.object());
  // Turned by 90 degrees, its own up axis points sideways, so a spin about the wrong axis would
  // show.
  tail.transform().SetLocalRotation(FromEuler(0, 0, 90));  // a disc upright on the tail's side
  heli.rotor = &rotor;
  heli.tail_rotor = &tail;
  Step();
  const Vec3 tail_axis = tail.transform().local_rotation() * kUp;
  const Vec3 blade = rotor.transform().local_rotation() * kForward;
  const Vec3 tail_blade = tail.transform().local_rotation() * kForward;
  heli.engine_force = 1;
  Step(5);
  // Both rotors spin about their own up axis, which must stay put, while forward lies in the disc
  // and must move. A dot product below 0.99 means a turn of more than 8 degrees.
  EXPECT_NEAR(Distance(tail.transform().local_rotation() * kUp, tail_axis), 0, 1e-4f)
      << "the tail rotor keeps the axis it was built with";
  EXPECT_NEAR(Distance(rotor.transform().local_rotation() * kUp, kUp), 0, 1e-4f);
  EXPECT_LT(glm::dot(rotor.transform().local_rotation() * kForward, blade), 0.99f) << "the main rotor turns";
  EXPECT_LT(glm::dot(tail.transform().local_rotation() * kForward, tail_blade), 0.99f)
      << "and the tail rotor";
}

}  // namespace
}  // namespace engine::testing

/*
 * Drives a four-wheeled car by setting its gas, brakes and steering and stepping the physics, then
 * checks speed, place, heading and wheel contact against ranges. A test starts with a new car that
 * first drops onto its wheels. Inputs stay as set until the test changes them, so a manoeuvre is a
 * row of settings with steps in between.
 */
#include <gtest/gtest.h>

#include "vehicle_world.h"

namespace engine::testing {
namespace {

TEST_F(VehicleTest, ACarOnFullGasSettlesNearTwentyUnitsASecond) {
  CarDrivetrain& car = Car();
  Step(Seconds(1));
  EXPECT_GE(car.wheels_on_ground(), 4) << "it rests on its wheels";
  const float rest_height = car.transform().position().y;
  car.gas = 1;
  Step(Seconds(4));
  EXPECT_GT(car.speed(), 14);
  Step(Seconds(8));
  EXPECT_NEAR(car.speed(), 20, 2);
  EXPECT_GT(car.transform().position().z, 100) << "forward is +Z";
  EXPECT_NEAR(car.transform().position().x, 0, 1.5f) << "a straight wheel runs straight";
  EXPECT_NEAR(car.transform().position().y, rest_height, 0.1f);
}

TEST_F(VehicleTest, ACarTakesACornerAtHalfItsSpeedWithoutRollingOver) {
  CarDrivetrain& car = Car();
  car.gas = 1;
  Step(Seconds(2));
  ASSERT_GT(car.speed(), 9);
  for (int i = 0; i < Seconds(3); ++i) {
    // Full gas below 10 and none above holds the car near half its top speed of about 20.
    car.gas = car.speed() < 10 ? 1.f : 0.f;
    car.steering = 1;
    Step();
    // 0.85 is the cosine of about 32 degrees. Checking at each step also catches a roll that
    // rights itself before the end.
    ASSERT_GT(glm::dot(car.transform().up(), kUp), 0.85f) << "it keeps its wheels under it";
  }
  EXPECT_GT(car.transform().euler().y, 60) << "a right turn turns the heading clockwise from above";
  EXPECT_GT(car.transform().position().x, 3) << "and carries the car to the right";
  EXPECT_GE(car.wheels_on_ground(), 3);
}

TEST_F(VehicleTest, TheBrakeStopsTheCarAndThenReversesIt) {
  CarDrivetrain& car = Car();
  car.gas = 1;
  Step(Seconds(3));
  ASSERT_GT(car.speed(), 10);
  car.gas = 0;
  car.brake = 1;
  // The five second limit ends the loop even if the car does not slow down.
  int steps_to_stop = 0;
  while (car.speed() > 0.6f && steps_to_stop < Seconds(5)) Step(), ++steps_to_stop;
  EXPECT_LT(steps_to_stop, Seconds(2.5f)) << "it brakes firmly";
  EXPECT_FALSE(car.reversing());
  Step(Seconds(3));
  EXPECT_TRUE(car.reversing());
  EXPECT_LT(car.speed(), -3);
  EXPECT_GT(car.speed(), -7.5f) << "reverse is slow";

  car.gas = 1;  // the gas wins over the brake held with it
  Step(Seconds(2));
  EXPECT_GT(car.speed(), 0);
}

TEST_F(VehicleTest, ACarAtTopSpeedStopsAtAWall) {
  Box("Wall", {0, 2, 250}, {20, 4, 1});
  CarDrivetrain& car = Car();
  car.gas = 1;
  while (car.transform().position().z < 240) Step();
  ASSERT_GT(car.speed(), 17);
  Step(Seconds(3));
  // The wall is 1 thick around z = 250, so its near face is at 249.5.
  EXPECT_LT(car.transform().position().z, 249.5f) << "it did not pass through";
  EXPECT_LT(std::abs(car.speed()), 3.f);
  EXPECT_GT(glm::dot(car.transform().up(), kUp), 0.5f);
}

TEST_F(VehicleTest, ACarClimbsAHillAndLandsAJumpOnItsWheels) {
  // A slope of about 16 degrees up to a plateau 6 high, like the town's hills.
  BoxCollider& slope = Box("Slope", {0, 3, 40}, {12, 0.4f, 22});
  // Tilted by 16 degrees, a length of 22 rises 22 * sin 16 = 6.1 around the centre height of 3, so
  // the ends lie near 0 and 6. The plateau's top is at 5.8 + 0.2 = 6 and begins at z = 50, where
  // the slope ends.
  slope.transform().SetEuler({-16, 0, 0});
  Box("Plateau", {0, 5.8f, 70}, {12, 0.4f, 40});
  CarDrivetrain& car = Car();
  car.gas = 1;
  // Stopping at z = 62 leaves 28 of the plateau, which ends at 90, to brake on.
  for (int i = 0; i < Seconds(20) && car.transform().position().z < 62; ++i) Step();
  EXPECT_GT(car.transform().position().y, 5.5f) << "it reached the plateau";

  car.gas = 0;
  car.handbrake = 1;
  Step(Seconds(2));
  car.object().GetComponent<RigidBody>()->AddForce({0, 4, 0}, ForceMode::VelocityChange);
  Step(Seconds(0.2f));
  EXPECT_EQ(car.wheels_on_ground(), 0) << "off the ground";
  Step(Seconds(2));
  EXPECT_EQ(car.wheels_on_ground(), 4);
  EXPECT_GT(glm::dot(car.transform().up(), kUp), 0.98f) << "back on its wheels";
}

TEST_F(VehicleTest, WheelModelsTurnWithTheWheelsAndSteer) {
  CarDrivetrain& car = Car();
  Object& front = game.Create("WheelFL");
  front.SetParent(&car.object());
  // Car() adds the back wheel before the front one on the left side, so index 1 is the front left
  // wheel, which steers.
  car.wheels[1].model = Ref<Object>(&front);
  car.gas = 1;
  car.steering = 1;
  Step(Seconds(1));
  EXPECT_GT(car.steer_degrees(), 20);
  // Rolling turns the wheel about its axle and leaves the axle's direction alone, so only the
  // steering shows here. At 20 degrees the end moves back by sin 20 = 0.34, past the 0.2 asked
  // for.
  const Vec3 axle = front.transform().local_rotation() * kRight;
  EXPECT_LT(axle.z, -0.2f) << "a right steer turns the axle's end backwards";
  EXPECT_LT(front.transform().local_position().y, car.wheels[1].mount.y) << "it hangs below its mount";
}

}  // namespace
}  // namespace engine::testing

#pragma once
// A car's engine, brakes and steering over four wheels on rays. The driver
// writes gas, brake, steering and handbrake every frame; the drivetrain
// turns them into wheel forces in each physics step. Gas wins over the
// brake, and the brake, held once the car has stopped, reverses.

#include <vector>

#include "engine/scene/component.h"
#include "engine/vehicles/wheels.h"

namespace engine {

class CarDrivetrain final : public Component {
 public:
  // ---- tuning
  std::vector<Wheel> wheels;
  float suspension_length = 0.35f;
  float top_speed = 21;     // units per second, forwards
  float reverse_speed = 7;  // units per second, backwards
  float acceleration = 9;   // units per second squared at rest on the flat
  float braking = 16;       // units per second squared
  float max_steer = 32;     // degrees at rest
  float fast_steer = 9;     // degrees at the top speed: a corner at speed is a wide one
  float steer_rate = 160;   // degrees per second the wheels turn

  // ---- inputs, written every frame
  float gas = 0;        // 0 or 1
  float brake = 0;      // 0 or 1
  float steering = 0;   // -1 left .. 1 right
  float handbrake = 0;  // 0 or 1

  // Along the car's forward axis; negative while reversing.
  float speed() const { return wheel_set_.ForwardSpeed(); }
  bool reversing() const { return reversing_; }
  float steer_degrees() const { return steer_degrees_; }
  int wheels_on_ground() const { return wheel_set_.WheelsOnGround(); }

 protected:
  void OnDisable() override { wheel_set_.Unbind(); }
  void OnPhysicsStep(float dt) override;
  void OnFrame(float dt) override;

 private:
  static constexpr float kStopped = 0.6f;  // below this the brake pedal reverses

  WheelSet wheel_set_;
  float steer_degrees_ = 0;
  bool reversing_ = false;
};

}  // namespace engine

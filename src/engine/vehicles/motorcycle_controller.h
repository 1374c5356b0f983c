#pragma once
// A motorcycle on two wheels in a line. The rider's step runs first in every
// physics step and writes the motor and steering inputs (and keeps the
// machine level); then the controller drives, brakes, changes gear and
// watches for a crash. A crash ends once the machine has come to rest.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/vehicles/wheels.h"

namespace engine {

class RigidBody;

class MotorcycleController final : public Component {
 public:
  // ---- tuning
  std::vector<Wheel> wheels;
  float suspension_length = 0.3f;
  float top_speed = 24;
  float reverse_speed = 4;
  float acceleration = 11;
  float braking = 18;
  float max_steer = 30, fast_steer = 7;
  float crash_speed_drop = 9;  // a loss of speed this large in one step is a crash
  float gear_speeds[4] = {6, 12, 18, 1e9f};
  float gear_change_seconds = 0.25f;

  // ---- the rider's step, before the engine in every physics step
  std::function<void(float dt)> input_step;
  float motor_input = 0;     // -1 .. 1
  float steering_input = 0;  // -1 .. 1
  float speed_reading = 0;   // written by the rider's step
  bool reversing = false;    // written by the rider's step

  bool crashed() const { return crashed_; }
  bool changing_gear() const { return gear_change_left_ > 0; }
  int gear() const { return gear_; }
  RigidBody* body() const;
  float speed() const { return wheel_set_.ForwardSpeed(); }

 protected:
  void OnDisable() override { wheel_set_.Unbind(); }
  void OnPhysicsStep(float dt) override;
  void OnFrame(float dt) override;

 private:
  static constexpr float kRestSpeed = 0.4f, kRestSeconds = 1;
  static constexpr float kTipOverDegrees = 60;
  static constexpr float kGearHysteresis = 2;

  void WatchCrash(RigidBody& rb, float dt);
  void ChangeGear(float v, float dt);

  WheelSet wheel_set_;
  bool crashed_ = false;
  float rest_seconds_ = 0;
  float last_speed_ = 0;
  float steer_degrees_ = 0;
  float gear_change_left_ = 0;
  int gear_ = 0;
};

}  // namespace engine

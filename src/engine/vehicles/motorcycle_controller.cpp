#include "engine/vehicles/motorcycle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {

RigidBody* MotorcycleController::body() const { return object().GetComponent<RigidBody>(); }

void MotorcycleController::OnPhysicsStep(float dt) {
  RigidBody* rb = body();
  if (!rb) return;
  if (input_step) input_step(dt);
  if (!wheel_set_.Bind(*rb, wheels, suspension_length)) return;
  const float v = wheel_set_.ForwardSpeed();
  const float push = rb->mass * acceleration / 2;
  const float stop = rb->mass * braking / 2;
  const float m = std::clamp(motor_input, -1.f, 1.f);
  float engine_force = 0, brake_force = stop * 0.05f;
  if (crashed_) {
    brake_force = stop * 0.3f;
  } else if (m > 0) {
    engine_force = push * m * std::sqrt(std::clamp(1 - v / top_speed, 0.f, 1.f));
    brake_force = 0;
  } else if (m < 0) {
    if (reversing || v <= kRestSpeed) {
      engine_force = push * m * std::clamp(1 + v / reverse_speed, 0.f, 1.f);
      brake_force = 0;
    } else {
      brake_force = stop * -m;
    }
  }
  // Only the rear wheel drives.
  wheel_set_.SetEngineForce(engine_force);
  wheel_set_.SetBrake(brake_force * dt);
  const float t = std::clamp(std::abs(v) / top_speed, 0.f, 1.f);
  const float target =
      (crashed_ ? 0 : std::clamp(steering_input, -1.f, 1.f)) * (max_steer + (fast_steer - max_steer) * t);
  steer_degrees_ = MoveTowards(steer_degrees_, target, 150 * dt);
  wheel_set_.SetSteering(steer_degrees_);
  ChangeGear(v, dt);
  WatchCrash(*rb, dt);
}

void MotorcycleController::ChangeGear(float v, float dt) {
  if (gear_change_left_ > 0) gear_change_left_ = std::max(0.f, gear_change_left_ - dt);
  // A gear goes up past its speed and down only well below it, so a speed
  // that hovers at a change does not shift back and forth.
  const float speed = std::abs(v);
  int wanted = gear_;
  while (wanted < 3 && speed > gear_speeds[wanted]) ++wanted;
  while (wanted > 0 && speed < gear_speeds[wanted - 1] - kGearHysteresis) --wanted;
  if (wanted != gear_) {
    // Only a shift up cuts the drive for a moment; a shift down is at once.
    if (wanted > gear_) gear_change_left_ = gear_change_seconds;
    gear_ = wanted;
  }
}

void MotorcycleController::WatchCrash(RigidBody& rb, float dt) {
  const float speed = Length(rb.velocity());
  const float tilt = Angle(transform().up(), kUp);
  if (!crashed_ && (last_speed_ - speed > crash_speed_drop || tilt > kTipOverDegrees)) {
    crashed_ = true;
    rest_seconds_ = 0;
  } else if (crashed_) {
    rest_seconds_ = speed < kRestSpeed ? rest_seconds_ + dt : 0;
    if (rest_seconds_ >= kRestSeconds) {
      // At rest after a crash: back on the wheels, facing the way it lay.
      crashed_ = false;
      const Vec3 f = transform().forward();
      const Vec3 flat = Normalized(Vec3(f.x, 0, f.z));
      rb.Warp(transform().position() + Vec3(0, 0.3f, 0), LookRotation(Length(flat) > 0 ? flat : kForward));
      rb.SetVelocity(Vec3(0));
      rb.SetAngularVelocity(Vec3(0));
    }
  }
  last_speed_ = speed;
}

void MotorcycleController::OnFrame(float dt) {
  (void)dt;
  wheel_set_.PoseModels(wheels);
}

}  // namespace engine

#include "engine/vehicles/car_drivetrain.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {

void CarDrivetrain::OnPhysicsStep(float dt) {
  auto* body = object().GetComponent<RigidBody>();
  if (!body || !wheel_set_.Bind(*body, wheels, suspension_length)) return;
  const float v = wheel_set_.ForwardSpeed();
  const int driven = std::max<int>(
      1,
      static_cast<int>(std::count_if(wheels.begin(), wheels.end(), [](const Wheel& w) { return w.driven; })));
  const float push = body->mass * acceleration / static_cast<float>(driven);
  const float stop = body->mass * braking / static_cast<float>(!wheels.empty() ? wheels.size() : 1);

  float engine_force = 0, brake_force = 0;
  if (gas > 0) {
    reversing_ = false;
    // The pull fades towards the top speed, so the car settles there.
    const float fade = std::clamp(1 - v / top_speed, 0.f, 1.f);
    engine_force = v < -kStopped ? 0 : push * gas * std::sqrt(fade);
    if (v < -kStopped) brake_force = stop * gas;
  } else if (brake > 0) {
    if (v > kStopped && !reversing_) {
      brake_force = stop * brake;
    } else {
      reversing_ = true;
      const float fade = std::clamp(1 + v / reverse_speed, 0.f, 1.f);
      engine_force = -push * brake * fade;
    }
  } else {
    reversing_ = false;
    // Rolling resistance, so a car let go comes to rest.
    brake_force = stop * 0.05f;
  }
  if (handbrake > 0) brake_force = std::max(brake_force, stop * handbrake);
  wheel_set_.SetEngineForce(engine_force);
  // The wheels take the brake as the most impulse friction may spend per step.
  wheel_set_.SetBrake(brake_force * dt);

  const float t = std::clamp(std::abs(v) / top_speed, 0.f, 1.f);
  const float reach = max_steer + (fast_steer - max_steer) * t;
  const float target = std::clamp(steering, -1.f, 1.f) * reach;
  steer_degrees_ = MoveTowards(steer_degrees_, target, steer_rate * dt);
  wheel_set_.SetSteering(steer_degrees_);
}

void CarDrivetrain::OnFrame(float dt) {
  (void)dt;
  wheel_set_.PoseModels(wheels);
}

}  // namespace engine

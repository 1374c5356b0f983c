/*
 * Turns the shared pad state into controls for two kinds of vehicle and keeps no state of its own.
 * The motorcycle step writes fresh motor and steering values on each call that finds a body. The
 * helicopter step instead nudges values held on the controller, so tilt and engine force build up
 * over many calls.
 */
#include "player/vehicles/vehicle_inputs.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/vehicles/helicopter_controller.h"
#include "engine/vehicles/motorcycle_controller.h"
#include "player/input/pad.h"

namespace {

constexpr float kKmhPerUnit = 3.6f;
constexpr float kStickDeadZone = 0.1f;
constexpr float kTiltPerSecond = 2;
constexpr float kEngineUpPerSecond = 4, kEngineDownPerSecond = 16;
constexpr float kTurnTorque = 2;

}  // namespace

void MotorcycleInputStep(engine::MotorcycleController& bike) {
  engine::RigidBody* body = bike.body();
  if (!body) return;
  bike.speed_reading = engine::Length(body->velocity()) * kKmhPerUnit;
  const engine::Vec3 e = bike.transform().euler();
  // Zeroing the roll in every step keeps the bike upright; pitch and yaw pass through unchanged.
  bike.transform().SetEuler({e.x, e.y, 0});
  float m = Pad::bPressY ? 1.f : Pad::bPressX ? -1.f : 0.f;
  if (bike.crashed()) {
    bike.motor_input = 0;
    bike.steering_input = 0;
  } else {
    // Gas is cut during a gear change, but braking still works: 1 becomes 0, while -1 stays -1.
    if (bike.changing_gear()) m = std::clamp(m, -1.f, 0.f);
    bike.motor_input = m;
    bike.steering_input = Pad::m_InputX;
  }
  // Both tests are needed: braking while still rolling forward is not reversing.
  bike.reversing = bike.motor_input < 0 && glm::dot(body->velocity(), bike.transform().forward()) < 0;
}

void HelicopterInputStep(engine::HelicopterController& heli, float dt) {
  const float h = engine::Time::kPhysicsStep;
  const engine::Vec2 m = heli.movement;
  // By default each axis drifts back towards zero by one physics step; stick input below replaces
  // this drift.
  float tx = m.x > 0 ? -h : m.x < 0 ? h : 0;
  float ty = m.y > 0 ? -h : m.y < 0 ? h : 0;
  if (Pad::bPressA) {
    if (!heli.on_ground())
      if (engine::RigidBody* body = heli.body())
        heli.AddRelativeTorque(
            {0, kTurnTorque * Pad::m_InputX * (heli.turn_force_share - std::abs(m.y)) * body->mass, 0});
  } else if (!heli.on_ground()) {
    // Full stick with dt 0.02 adds 2 * 1 * 0.02 = 0.04 of tilt.
    if (std::abs(Pad::m_InputX) > kStickDeadZone) tx = kTiltPerSecond * Pad::m_InputX * dt;
    if (std::abs(Pad::m_InputY) > kStickDeadZone) ty = kTiltPerSecond * Pad::m_InputY * dt;
  }
  if (Pad::bPressY) heli.engine_force += kEngineUpPerSecond * dt;
  if (Pad::bPressX) heli.engine_force = std::max(0.f, heli.engine_force - kEngineDownPerSecond * dt);
  heli.movement = {std::clamp(m.x + tx, -1.f, 1.f), std::clamp(m.y + ty, -1.f, 1.f)};
}

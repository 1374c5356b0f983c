#include "engine/vehicles/helicopter_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kAttitudeRate = 6;   // per second: how fast the body meets its tilt
constexpr float kClimbResponse = 3;  // per second: how fast the climb meets its target
constexpr float kRotorDegreesPerForce = 500;

// What the skids stand on: solid ground, never people or the look shapes.
const LayerMask kGroundMask = ~(LayerMask::Of(Layers::kPeople) | LayerMask::Of(Layers::kPlayerLook) |
                                LayerMask::Of(Layers::kCorpseLook));

}  // namespace

void HelicopterController::OnStart() {
  if (Object* r = rotor.get()) rotor_rest_ = r->transform().local_rotation();
  if (Object* t = tail_rotor.get()) tail_rest_ = t->transform().local_rotation();
}

RigidBody* HelicopterController::body() const { return object().GetComponent<RigidBody>(); }

void HelicopterController::OnPhysicsStep(float dt) {
  RigidBody* rb = body();
  auto* world = game().Get<PhysicsWorld>();
  if (!rb || rb->is_kinematic() || !world) return;
  engine_force = std::clamp(engine_force, 0.f, max_engine_force);
  movement = glm::clamp(movement, Vec2(-1), Vec2(1));

  const Vec3 at = transform().position();
  const auto ground = world->Raycast(at + Vec3(0, 0.5f, 0), -kUp, 0.5f + skid_height + ground_clearance,
                                     kGroundMask, QueryTriggers::Ignore);
  on_ground_ = ground && ground->object != &object();

  Vec3 v = rb->velocity();
  const float g = -world->gravity().y;
  // Lift: none below a third of the hover force; around the hover force the
  // climb is steered to zero, beyond it to a climb or a sink.
  if (engine_force > hover_force / 3 || !on_ground_) {
    const float over = engine_force - hover_force;
    const float beyond = std::abs(over) < hover_band ? 0 : over - std::copysign(hover_band, over);
    const float target_climb = engine_force <= 0 ? -6.f : beyond * climb_per_force;
    const float lift = g + (target_climb - v.y) * kClimbResponse;
    rb->AddForce(Vec3(0, std::max(0.f, lift) * rb->mass, 0), ForceMode::Force);
  }
  if (!on_ground_) {
    const float yaw = transform().euler().y;
    const Quat heading = FromEuler(0, yaw, 0);
    const Vec3 push = heading * Vec3(movement.x, 0, movement.y) * move_acceleration;
    rb->AddForce(push * rb->mass, ForceMode::Force);
    const float keep = std::exp(-air_drag * dt);
    rb->SetVelocity(Vec3(v.x * keep, rb->velocity().y, v.z * keep));
  }

  // Attitude: the nose dips with forward input and the body banks with
  // sideways input; the yaw is left to the turning torque.
  const Vec3 f = transform().forward();
  const float yaw = std::atan2(f.x, f.z) * kRad2Deg;
  const Quat wanted = FromEuler(movement.y * tilt_degrees, yaw, -movement.x * tilt_degrees);
  Quat error = wanted * glm::inverse(transform().rotation());
  if (error.w < 0) error = -error;
  const float angle = 2 * std::acos(std::clamp(error.w, -1.f, 1.f));
  const Vec3 axis = angle > 1e-4f ? Normalized(Vec3(error.x, error.y, error.z)) : Vec3(0);
  Vec3 w = axis * angle * kAttitudeRate;
  const Vec3 turn = transform().rotation() * torque_ / std::max(rb->mass, 0.001f);
  torque_ = Vec3(0);
  w.y = (rb->angular_velocity().y + turn.y * dt) * std::exp(-yaw_drag * dt);
  rb->SetAngularVelocity(w);
}

void HelicopterController::OnFrame(float dt) {
  if (input_step) input_step(dt);
  rotor_degrees_ =
      std::fmod(rotor_degrees_ + kRotorDegreesPerForce * std::min(engine_force, 2.f) * dt, 360.f);
  if (Object* r = rotor.get()) r->transform().SetLocalRotation(rotor_rest_ * FromEuler(0, rotor_degrees_, 0));
  if (Object* t = tail_rotor.get())
    t->transform().SetLocalRotation(tail_rest_ * FromEuler(0, rotor_degrees_ * 2, 0));
}

}  // namespace engine

#include "player/reach/grab_sensor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

bool GrabSensor::OnPush() {
  if (HitFlag) PushFlag = true;
  return HitFlag;
}

void GrabSensor::DropPushable() {
  if (heldObj)
    if (auto* body = heldObj->GetComponent<engine::RigidBody>()) body->interpolation = objectDefInterpolation;
  if (joint) {
    // Out of the simulation at once: a throw's push must not be held back.
    joint->SetEnabled(false);
    game().Destroy(*joint);
  }
  joint = nullptr;
  heldObj = nullptr;
}

void GrabSensor::GrabPushable(engine::Collider& collider) {
  engine::Object& held = collider.object();
  auto* body = held.GetComponent<engine::RigidBody>();
  if (!body || !grabBox) return;
  auto* box_body = grabBox->GetComponent<engine::RigidBody>();
  if (!box_body) return;
  heldObj = &held;
  objectDefInterpolation = body->interpolation;
  body->interpolation = engine::Interpolation::Interpolate;
  auto& fixed = held.AddComponent<engine::FixedJoint>();
  joint = &fixed;
  // The joint keeps the poses it is made in: made with the box on the body,
  // it holds the body at the box wherever the box goes. A warp, not a move:
  // a box swept there would carry the body off at its speed.
  box_at_ = held.transform().position();
  box_velocity_ = engine::Vec3(0);
  box_turn_ = grabBox->transform().rotation();
  hidden_for_ = 0;
  // A light body can be drawn along more briskly: the pull that speeds it up
  // is held by the joint too.
  engine::Object* root = &held;
  while (root->parent()) root = root->parent();
  float mass = 0;
  for (const auto* part : root->GetComponentsInChildren<engine::RigidBody>()) mass += part->mass;
  most_acceleration_ =
      mass > 0 ? std::clamp(holdingBreakForce * kPullShare / mass, kLeastAcceleration, kMaxAcceleration)
               : kLeastAcceleration;
  box_body->Warp(box_at_);
  fixed.Connect(box_body);
  fixed.break_force = holdingBreakForce;
  fixed.break_torque = holdingBreakTorque;
  HitFlag = false;
}

void GrabSensor::OnPhysicsStep(float dt) {
  if (!grabBox || dt <= 0) return;
  engine::Transform& box = grabBox->transform();
  if (!rest_known_) {
    box_rest_ = box.local_position();
    rest_known_ = true;
  }
  const engine::Transform* hung_from = box.parent();
  engine::Vec3 place = box_rest_;
  if (hand_ && hung_from) {
    // Up with the hand, but never drawn back into the holder it hangs before.
    place = hung_from->InverseTransformPoint(hand_->transform().position());
    place.z = std::max(place.z, box_rest_.z);
  }
  engine::Vec3 home = hung_from ? hung_from->TransformPoint(place) : place;
  if (!heldObj) {
    box_at_ = home;
    box_velocity_ = engine::Vec3(0);
    box.SetLocalPosition(box_rest_);
    box.SetLocalRotation(engine::kIdentity);
    return;
  }
  if (hung_from) home = ShortOfWalls(*hung_from, home);
  engine::Vec3 change = (home - box_at_) / kFollowSeconds - box_velocity_;
  const float most = most_acceleration_ * dt;
  if (const float length = engine::Length(change); length > most) change *= most / length;
  box_velocity_ = Braked(box_at_, box_velocity_ + change, dt);
  const engine::Vec3 step = box_velocity_ * dt;
  // Round what stands in the way, unless the box has been out of the
  // holder's reach too long: the body is caught there, and is pulled on until
  // the joint gives.
  hidden_for_ = hung_from && Hidden(*hung_from, box_at_) ? hidden_for_ + dt : 0;
  const engine::Vec3 next = hidden_for_ > kCaughtSeconds ? box_at_ + step : Slide(box_at_, step);
  box_velocity_ = (next - box_at_) / dt;
  box_at_ = next;
  // It turns with the holder a little behind, as it follows: turned at once,
  // the body would be swung round harder than the joint holds.
  if (hung_from)
    box_turn_ = engine::Slerp(box_turn_, hung_from->rotation(), engine::Clamp01(dt / kTurnSeconds));
  box.SetPose(box_at_, box_turn_);
}

engine::LayerMask GrabSensor::Solid() const {
  using engine::LayerMask;
  using engine::Layers;
  const LayerMask bodies = LayerMask::Of(Layers::kPeople) | LayerMask::Of(Layers::kPlayerLook) |
                           LayerMask::Of(Layers::kCorpseLook) | LayerMask::Of(heldObj->layer());
  return ~bodies;
}

engine::Vec3 GrabSensor::Braked(engine::Vec3 at, engine::Vec3 velocity, float dt) const {
  const auto* world = game().Get<engine::PhysicsWorld>();
  const float speed = engine::Length(velocity);
  if (!world || speed < kNoStep) return velocity;
  const float stopping = speed * speed / (2 * most_acceleration_) + speed * dt;
  const auto hit =
      world->SphereCast(at, kBodyRadius, velocity / speed, stopping, Solid(), engine::QueryTriggers::Ignore);
  if (!hit) return velocity;
  const float into = -glm::dot(velocity, hit->normal);
  if (into <= 0) return velocity;
  // Towards the surface no faster than the box can stop in before it.
  const float gap = std::max(hit->distance - kSkin, 0.f) * into / speed;
  const float most = std::sqrt(2 * most_acceleration_ * gap);
  return into > most ? velocity + hit->normal * (into - most) : velocity;
}

engine::Vec3 GrabSensor::Slide(engine::Vec3 from, engine::Vec3 step) const {
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return from + step;
  for (int turn = 0; turn < kSlides; ++turn) {
    const float length = engine::Length(step);
    if (length < kNoStep) break;
    const auto hit =
        world->SphereCast(from, kBodyRadius, step / length, length, Solid(), engine::QueryTriggers::Ignore);
    if (!hit) return from + step;
    const float share = std::max(hit->distance - kSkin, 0.f) / length;
    from += step * share;
    step *= 1 - share;
    // What is left goes along the surface, not into it, and a little off it:
    // a sphere laid on a surface would meet it again at once.
    if (const float into = glm::dot(step, hit->normal); into < 0) step -= hit->normal * into;
    step += hit->normal * kSkin;
  }
  return from;
}

bool GrabSensor::Hidden(const engine::Transform& holder, engine::Vec3 at) const {
  return engine::Distance(ShortOfWalls(holder, at), at) > kSkin;
}

engine::Vec3 GrabSensor::ShortOfWalls(const engine::Transform& holder, engine::Vec3 home) const {
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return home;
  // Level with the place, from the holder's own axis.
  const engine::Vec3 up = holder.up();
  const engine::Vec3 from = holder.position() + up * glm::dot(home - holder.position(), up);
  const engine::Vec3 way = home - from;
  const float length = engine::Length(way);
  if (length < 1e-4f) return home;
  const auto hit =
      world->SphereCast(from, kBodyRadius, way / length, length, Solid(), engine::QueryTriggers::Ignore);
  return hit ? from + way * (hit->distance / length) : home;
}

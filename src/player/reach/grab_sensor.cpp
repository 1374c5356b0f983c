#include "player/reach/grab_sensor.h"

#include <algorithm>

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
    return;
  }
  if (hung_from) home = ShortOfWalls(*hung_from, home);
  engine::Vec3 change = (home - box_at_) / kFollowSeconds - box_velocity_;
  const float most = kMaxAcceleration * dt;
  if (const float length = engine::Length(change); length > most) change *= most / length;
  box_velocity_ += change;
  box_at_ += box_velocity_ * dt;
  box.SetPosition(box_at_);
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
  using engine::LayerMask;
  using engine::Layers;
  const LayerMask bodies = LayerMask::Of(Layers::kPeople) | LayerMask::Of(Layers::kPlayerLook) |
                           LayerMask::Of(Layers::kCorpseLook) | LayerMask::Of(heldObj->layer());
  const auto hit =
      world->SphereCast(from, kBodyRadius, way / length, length, ~bodies, engine::QueryTriggers::Ignore);
  return hit ? from + way * (hit->distance / length) : home;
}

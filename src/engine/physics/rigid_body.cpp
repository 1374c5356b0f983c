/*
 * Passes a body's calls on to the Bullet body in its slot, which exists only while a PhysicsWorld
 * holds the body. Enabling the component joins the world; disabling or destroying it leaves.
 * Without a slot, velocities read as zero and velocity writes and forces do nothing, while the
 * kinematic flag and the transform are kept and read when the body joins.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"

namespace engine {

void RigidBody::OnEnable() {
  if (auto* world = game().Get<PhysicsWorld>()) world->Add(*this);
}

void RigidBody::OnDisable() {
  if (world_) world_->Remove(*this);
}

// Remove clears world_, so this does nothing after OnDisable; otherwise it keeps the world from
// holding a dead body.
RigidBody::~RigidBody() {
  if (world_) world_->Remove(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Mass, flags and activation all depend on this, so the body leaves the world and joins it
  // again.
  if (world_) world_->Refresh(*this);
}

Vec3 RigidBody::velocity() const { return slot_ ? FromBt(slot_->rb->getLinearVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(Vec3 v) {
  if (!slot_) return;
  slot_->rb->setLinearVelocity(ToBt(v));
  // Setting zero does not wake a sleeping body.
  if (glm::dot(v, v) > 0) slot_->rb->activate(true);
}

Vec3 RigidBody::angular_velocity() const { return slot_ ? FromBt(slot_->rb->getAngularVelocity()) : Vec3(0); }

void RigidBody::SetAngularVelocity(Vec3 w) {
  if (!slot_) return;
  slot_->rb->setAngularVelocity(ToBt(w));
  if (glm::dot(w, w) > 0) slot_->rb->activate(true);
}

void RigidBody::AddForce(Vec3 v, ForceMode mode) {
  if (!slot_ || kinematic_) return;
  btRigidBody& rb = *slot_->rb;
  switch (mode) {
    case ForceMode::Force:
      rb.applyCentralForce(ToBt(v));
      break;
    case ForceMode::Impulse:
      rb.applyCentralImpulse(ToBt(v));
      break;
    case ForceMode::VelocityChange:
      rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(v));
      break;
  }
  rb.activate(true);
}

void RigidBody::MovePosition(Vec3 position) { transform().SetPosition(position); }

void RigidBody::MoveRotation(Quat rotation) { transform().SetRotation(rotation); }

void RigidBody::Warp(Vec3 position, Quat rotation) {
  transform().SetPose(position, rotation);
  // With both ends equal, BlendedPosition gives the new place for any blend.
  previous_position_ = position_ = position;
  rotation_ = rotation;
  if (!slot_) return;
  btRigidBody& rb = *slot_->rb;
  const btTransform pose = ToBt(position, rotation);
  rb.setWorldTransform(pose);
  // Also the pose the step starts from, so a kinematic body gains no speed.
  rb.setInterpolationWorldTransform(pose);
  rb.activate(true);
  // Read after SetPose, so the slot holds the version of the pose just given to Bullet.
  slot_->version = transform().version();
  // Queries see it there at once; what it touches is reported at the next step.
  world_->impl().world.updateSingleAabb(&rb);
}

void RigidBody::Warp(Vec3 position) { Warp(position, transform().rotation()); }

bool RigidBody::IsSleeping() const { return slot_ && !kinematic_ && !slot_->rb->isActive(); }

void RigidBody::Sleep() {
  if (!slot_ || kinematic_) return;
  slot_->rb->setLinearVelocity(btVector3(0, 0, 0));
  slot_->rb->setAngularVelocity(btVector3(0, 0, 0));
  slot_->rb->setActivationState(ISLAND_SLEEPING);
}

Vec3 RigidBody::BlendedPosition(float blend) const { return Lerp(previous_position_, position_, blend); }

}  // namespace engine

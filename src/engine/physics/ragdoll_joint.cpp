#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453293f;
// Soft at the edge of its range, so a limb thrown against it does not kick back.
constexpr float kLimitSoftness = 0.9f, kLimitBias = 0.3f, kLimitRelaxation = 1.0f;

// The joint's frame in its own body: the twist along X, the main bend about Z.
btTransform JointFrame(Vec3 axis, Vec3 bend_axis) {
  const Vec3 x = Normalized(axis);
  Vec3 z = bend_axis - x * glm::dot(bend_axis, x);
  z = glm::dot(z, z) > 1e-8f ? Normalized(z) : Normalized(glm::cross(x, glm::abs(x.y) < 0.9f ? kUp : kRight));
  const Vec3 y = glm::cross(z, x);
  const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  return btTransform(basis, btVector3(0, 0, 0));
}

}  // namespace

void RagdollJoint::OnEnable() {
  if (auto* world = game().Get<PhysicsWorld>()) world->Add(*this);
}

void RagdollJoint::OnDisable() {
  if (world_) world_->Remove(*this);
}

RagdollJoint::~RagdollJoint() {
  if (world_) world_->Remove(*this);
}

void RagdollJoint::Connect(RigidBody& body) {
  connected_ = &body;
  const Quat inverse = glm::inverse(body.transform().rotation());
  frame_position_ = inverse * (transform().position() - body.transform().position());
  frame_rotation_ = inverse * transform().rotation();
  if (slot_ && world_) world_->impl().DropJoint(*slot_);
}

void PhysicsWorld::Impl::BuildJoint(RagdollJointSlot& slot) {
  RagdollJoint& joint = *slot.joint;
  if (slot.constraint) return;
  BodySlot* a = BodyOf(joint.object());
  RigidBody* other = joint.connected_.get();
  BodySlot* b = other ? other->slot_ : nullptr;
  if (!a || !b) return;
  const btTransform in_a = JointFrame(joint.axis, joint.bend_axis);
  // The same frame seen from the connected body, as it was at Connect.
  const Quat bend = glm::angleAxis(joint.bend_offset_degrees * kDegToRad, Normalized(joint.bend_axis));
  const btTransform in_b = ToBt(joint.frame_position_, joint.frame_rotation_) * ToBt(Vec3(0), bend) * in_a;
  slot.constraint = std::make_unique<btConeTwistConstraint>(*a->rb, *b->rb, in_a, in_b);
  // Bullet's first swing span turns the twist axis about the frame's Z.
  slot.constraint->setLimit(joint.bend_degrees * kDegToRad, joint.side_degrees * kDegToRad,
                            joint.twist_degrees * kDegToRad, kLimitSoftness, kLimitBias, kLimitRelaxation);
  slot.a = a;
  slot.b = b;
  world.addConstraint(slot.constraint.get(), true);
}

void PhysicsWorld::Impl::DropJoint(RagdollJointSlot& slot) {
  if (!slot.constraint) return;
  world.removeConstraint(slot.constraint.get());
  slot.constraint.reset();
  slot.a = slot.b = nullptr;
}

}  // namespace engine

/*
 * Holds a body at a fixed pose relative to another body or to the world, until the load on it
 * grows too great. Connect() records the pose, BuildJoint() makes the Bullet constraint from it,
 * and CheckJoints() reads the solver's feedback, breaks overloaded joints and tells the listeners.
 * DropJoint() clears the constraint, which lets BuildJoint() make a new one unless the joint is
 * broken.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"

namespace engine {

void FixedJoint::OnEnable() {
  // Without an earlier Connect(), the joint pins to the world where it first wakes; enabling it
  // again keeps that frame.
  if (!configured_) Connect(nullptr);
  if (auto* world = game().Get<PhysicsWorld>()) world->Add(*this);
}

void FixedJoint::OnDisable() {
  if (world_) world_->Remove(*this);
}

FixedJoint::~FixedJoint() {
  if (world_) world_->Remove(*this);
}

void FixedJoint::Connect(RigidBody* body) {
  connected_ = body;
  to_world_ = body == nullptr;
  configured_ = true;
  CaptureFrame();
  // Built anew at the next step with the frame taken now.
  if (slot_ && world_) world_->impl().DropJoint(*slot_);
}

void FixedJoint::CaptureFrame() {
  const Transform& self = transform();
  Vec3 p = self.position();
  Quat q = self.rotation();
  if (RigidBody* other = connected_.get()) {
    const Quat inverse = glm::inverse(other->transform().rotation());
    // Into the other body's frame: with that body at (2, 0, 0) turned 90 degrees about Y, a joint
    // at (2, 0, -1) is stored as (1, 0, 0).
    p = inverse * (p - other->transform().position());
    q = inverse * q;
  }
  frame_position_ = p;
  frame_rotation_ = q;
}

void PhysicsWorld::Impl::BuildJoint(JointSlot& slot) {
  FixedJoint& joint = *slot.joint;
  if (joint.broken_ || slot.constraint) return;
  BodySlot* a = BodyOf(joint.object());
  RigidBody* other = joint.connected_.get();
  BodySlot* b = other ? other->slot_ : nullptr;
  // A body that has gone leaves the joint holding nothing.
  if (!a || (!joint.to_world_ && !b)) return;
  const btTransform in_a = btTransform::getIdentity();
  const btTransform in_b = ToBt(joint.frame_position_, joint.frame_rotation_);
  btRigidBody& rb_b = b ? *b->rb : btTypedConstraint::getFixedBody();
  slot.constraint = std::make_unique<btFixedConstraint>(*a->rb, rb_b, in_a, in_b);
  slot.constraint->setJointFeedback(&slot.feedback);
  slot.a = a;
  slot.b = b;
  // True turns off collisions between the two linked bodies, which may overlap where they are
  // joined.
  world.addConstraint(slot.constraint.get(), true);
  a->rb->activate(true);
}

void PhysicsWorld::Impl::DropJoint(JointSlot& slot) {
  if (!slot.constraint) return;
  world.removeConstraint(slot.constraint.get());
  slot.constraint.reset();
  slot.a = slot.b = nullptr;
}

void PhysicsWorld::CheckJoints() {
  Impl& w = *impl_;
  w.broken.clear();
  for (auto& j : w.joints) {
    JointSlot& slot = *j;
    if (!slot.constraint) continue;
    const float force = slot.feedback.m_appliedForceBodyA.length();
    const float torque = slot.feedback.m_appliedTorqueBodyA.length();
    FixedJoint& joint = *slot.joint;
    if (force <= joint.break_force && torque <= joint.break_torque) continue;
    w.DropJoint(slot);
    // Set before any listener runs, so BuildJoint() refuses this joint from here on.
    joint.broken_ = true;
    w.broken.emplace_back(&joint, force);
  }
  // Listeners are called only after the walk over the joints, since a call may change that list.
  // The joint is tested again afterwards because a listener may have destroyed it.
  for (auto& [joint, force] : w.broken) {
    if (!joint) continue;
    Object& object = joint->object();
    for (size_t i = 0; i < object.components().size(); ++i) {
      Component* c = object.components()[i].get();
      if (auto* listener = dynamic_cast<JointListener*>(c); listener && c->IsActiveAndEnabled())
        listener->OnJointBreak(force);
    }
    if (joint) joint->game().Destroy(*joint);
  }
}

}  // namespace engine

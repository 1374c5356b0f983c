// Colliders, bodies and joints joining and leaving the world.

#include <algorithm>

#include "engine/physics/fixed_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

// Removes `slot` from a vector of slots in constant time, keeping indices right.
template <class Slot>
void SwapRemove(std::vector<std::unique_ptr<Slot>>& slots, Slot& slot) {
  // With four slots, removing index 1 puts the last one there and changes its index from 3 to 1.
  // Order is not kept.
  const size_t at = slot.index;
  if (at != slots.size() - 1) {
    std::swap(slots[at], slots.back());
    slots[at]->index = at;
  }
  // Frees the slot, so callers clear their component's pointers first and do not touch the slot
  // afterwards.
  slots.pop_back();
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  if (collider.slot_) return;
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &collider;
  slot->id = impl_->next_id++;
  slot->index = impl_->colliders.size();
  slot->key = collider.key();
  slot->scaled = collider.Scaled();
  slot->version = collider.transform().version();
  slot->layer = collider.layer();
  // Needs `scaled`, and must come before MakeStandalone, which hands the shape to Bullet.
  MakeShape(*slot);
  collider.slot_ = slot.get();
  collider.world_ = this;
  impl_->MakeStandalone(*slot);
  // Only marks the body: the collider stands alone until Rebind picks it.
  if (BodySlot* body = impl_->BodyOf(collider.object())) body->rebind = true;
  impl_->colliders.push_back(std::move(slot));
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderSlot* slot = collider.slot_;
  if (!slot) return;
  // Gone without a leave: its pairs are forgotten, not ended.
  auto involves = [slot](const TouchPair& p) { return p.a == slot || p.b == slot; };
  // Pairs hold slot pointers, which would dangle once SwapRemove frees this slot.
  for (auto* pairs :
       {&impl_->triggers_before, &impl_->triggers_now, &impl_->touches_before, &impl_->touches_now})
    pairs->erase(std::remove_if(pairs->begin(), pairs->end(), involves), pairs->end());
  // The body's compound still points at this collider's shape, so it is emptied before the slot is
  // freed. Rebind would not do here: slot_ is still set, and it could choose the same collider
  // again.
  if (BodySlot* body = slot->body) {
    body->shape = nullptr;
    body->rebind = true;
    impl_->ApplyShape(*body);
  }
  impl_->DropStandalone(*slot);
  collider.slot_ = nullptr;
  collider.world_ = nullptr;
  SwapRemove(impl_->colliders, *slot);
}

void PhysicsWorld::Add(RigidBody& body) {
  if (body.slot_) return;
  auto slot = std::make_unique<BodySlot>();
  slot->body = &body;
  slot->index = impl_->bodies.size();
  // A compound of one child lets the shape's center lie away from the body's origin.
  slot->compound = std::make_unique<btCompoundShape>(false, 1);
  const Vec3 p = body.transform().position();
  const Quat q = body.transform().rotation();
  body.position_ = body.previous_position_ = p;
  body.rotation_ = q;
  btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, &impl_->placeholder);
  info.m_startWorldTransform = ToBt(p, q);
  slot->rb = std::make_unique<btRigidBody>(info);
  slot->rb->setUserPointer(nullptr);
  slot->version = body.transform().version();
  slot->body_kinematic = body.kinematic_;
  body.slot_ = slot.get();
  body.world_ = this;
  // Taken before the move, which leaves `slot` empty.
  BodySlot& s = *slot;
  impl_->bodies.push_back(std::move(slot));
  // Puts the body into Bullet's world even when it has no collider; Rebind then returns early, as
  // nothing was chosen and nothing was bound.
  impl_->ApplyShape(s);
  impl_->Rebind(s);
}

void PhysicsWorld::Remove(RigidBody& body) {
  BodySlot* slot = body.slot_;
  if (!slot) return;
  // Constraints refer to their bodies, so they go first.
  for (auto& j : impl_->joints)
    if (j->a == slot || j->b == slot) impl_->DropJoint(*j);
  // The joint keeps its slot and loses only its constraint, so BuildJoint can make it again once
  // both bodies have slots.
  for (auto& j : impl_->limb_joints)
    if (j->a == slot || j->b == slot) impl_->DropJoint(*j);
  impl_->world.removeRigidBody(slot->rb.get());
  if (ColliderSlot* shape = slot->shape) {
    // Cleared first, because MakeStandalone does nothing for a slot that has a body.
    shape->body = nullptr;
    impl_->MakeStandalone(*shape);
  }
  body.slot_ = nullptr;
  body.world_ = nullptr;
  SwapRemove(impl_->bodies, *slot);
}

void PhysicsWorld::Refresh(RigidBody& body) {
  if (body.slot_) impl_->ApplyShape(*body.slot_);
}

void PhysicsWorld::Add(FixedJoint& joint) {
  if (joint.slot_) return;
  auto slot = std::make_unique<JointSlot>();
  slot->joint = &joint;
  slot->index = impl_->joints.size();
  joint.slot_ = slot.get();
  joint.world_ = this;
  impl_->joints.push_back(std::move(slot));
}

void PhysicsWorld::Remove(FixedJoint& joint) {
  JointSlot* slot = joint.slot_;
  if (!slot) return;
  impl_->DropJoint(*slot);
  joint.slot_ = nullptr;
  joint.world_ = nullptr;
  SwapRemove(impl_->joints, *slot);
}

// Makes no constraint yet. BuildJoint waits until both bodies have slots, so the joint may join
// before its bodies or before Connect.
void PhysicsWorld::Add(RagdollJoint& joint) {
  if (joint.slot_) return;
  auto slot = std::make_unique<RagdollJointSlot>();
  slot->joint = &joint;
  slot->index = impl_->limb_joints.size();
  joint.slot_ = slot.get();
  joint.world_ = this;
  impl_->limb_joints.push_back(std::move(slot));
}

void PhysicsWorld::Remove(RagdollJoint& joint) {
  RagdollJointSlot* slot = joint.slot_;
  if (!slot) return;
  // Takes the constraint out of Bullet's world while the slot that owns it still exists.
  impl_->DropJoint(*slot);
  joint.slot_ = nullptr;
  joint.world_ = nullptr;
  SwapRemove(impl_->limb_joints, *slot);
}

}  // namespace engine

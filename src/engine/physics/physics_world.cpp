#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_state.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

constexpr int kMaxHierarchyPasses = 8;
constexpr float kPoseTolerance = 1e-5f;

}  // namespace

PhysicsWorld::PhysicsWorld() {
  meets_.fill(~0u);
  impl_ = std::make_unique<Impl>(meets_);
  SetGravity(kDefaultGravity);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 g) {
  gravity_ = g;
  impl_->world.setGravity(ToBt(g));
  for (auto& b : impl_->bodies) impl_->ApplySettings(*b, true);
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
  if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return;
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (meet) {
    meets_[ua] |= 1u << b;
    meets_[ub] |= 1u << a;
  } else {
    meets_[ua] &= ~(1u << b);
    meets_[ub] &= ~(1u << a);
  }
  impl_->refilter = true;
}

void PhysicsWorld::SyncTransforms() {
  Impl& w = *impl_;
  if (w.refilter) {
    w.refilter = false;
    auto& objects = w.world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) w.world.refreshBroadphaseProxy(objects[i]);
  }
  for (auto& b : w.bodies)
    if (b->rebind) w.Rebind(*b);

  for (auto& c : w.colliders) {
    ColliderSlot& slot = *c;
    const Collider& collider = *slot.collider;
    const ShapeKey key = collider.key();
    const unsigned long long version = collider.transform().version();
    const int layer = collider.layer();
    if (key == slot.key && version == slot.version && layer == slot.layer) continue;
    const bool trigger_changed = key.trigger != slot.key.trigger;
    const bool moved = version != slot.version;
    slot.key = key;
    slot.version = version;
    const ScaledShape scaled = collider.Scaled();
    if (scaled != slot.scaled) {
      // Taken out and put back: the pairs it had were made for the old shape.
      const bool standalone = slot.own != nullptr;
      w.DropStandalone(slot);
      slot.scaled = scaled;
      MakeShape(slot);
      if (standalone) w.MakeStandalone(slot);
      if (slot.body) w.ApplyShape(*slot.body);
    }
    if (trigger_changed || layer != slot.layer) {
      slot.layer = layer;
      if (BodySlot* body = w.BodyOf(collider.object())) body->rebind = true;
      if (slot.body) w.ApplyShape(*slot.body);  // its pairs were found for the old layer
      if (slot.own) {
        w.DropStandalone(slot);
        w.MakeStandalone(slot);
      }
    }
    if (slot.own) {
      slot.mobile = slot.mobile || moved;
      w.PlaceStandalone(slot);
    }
  }
  for (auto& b : w.bodies)
    if (b->rebind) w.Rebind(*b);

  for (auto& b : w.bodies) {
    BodySlot& slot = *b;
    RigidBody& body = *slot.body;
    w.ApplySettings(slot, false);
    // The angular factor stops torques; a spin set outright must stop too.
    if (body.freeze_rotation) slot.rb->setAngularVelocity(btVector3(0, 0, 0));
    const Transform& t = body.transform();
    if (t.version() == slot.version) continue;
    // Someone wrote the transform: the body goes there, and a kinematic one
    // takes the velocity of the way, so that it pushes what it meets.
    body.position_ = t.position();
    body.rotation_ = t.rotation();
    const btTransform pose = ToBt(body.position_, body.rotation_);
    slot.rb->setWorldTransform(pose);
    if (!slot.body_kinematic) {
      slot.rb->setInterpolationWorldTransform(pose);
      slot.rb->activate(true);
    }
    w.world.updateSingleAabb(slot.rb.get());
    slot.version = t.version();
  }
  for (auto& j : w.joints)
    if (!j->constraint) w.BuildJoint(*j);
  for (auto& j : w.limb_joints)
    if (!j->constraint) w.BuildJoint(*j);
}

void PhysicsWorld::PhysicsStep(Game& game, float dt) {
  (void)game;
  Impl& w = *impl_;
  for (auto& b : w.bodies) b->body->previous_position_ = b->body->position_;
  SyncTransforms();
  for (auto& b : w.bodies) b->velocity_before = FromBt(b->rb->getLinearVelocity());
  w.triggers_now.clear();  // the step notes its trigger pairs as it finds them
  ++w.step;
  // A fixed step of exactly dt: no sub-steps, no inner interpolation.
  w.world.stepSimulation(dt, 0);

  auto moved = [](const BodySlot& slot) { return !slot.body_kinematic && slot.rb->isActive(); };
  for (auto& b : w.bodies) {
    if (!moved(*b)) continue;
    const btTransform& pose = b->rb->getWorldTransform();
    RigidBody& body = *b->body;
    body.position_ = FromBt(pose.getOrigin());
    body.rotation_ = FromBt(pose.getRotation());
    body.transform().SetPose(body.position_, body.rotation_);
  }
  // A ragdoll's bodies sit under one another: a parent placed after its
  // child carried the child off its own pose, so it is put back.
  for (int pass = 0; pass < kMaxHierarchyPasses; ++pass) {
    bool again = false;
    for (auto& b : w.bodies) {
      if (!moved(*b)) continue;
      RigidBody& body = *b->body;
      const Transform& t = body.transform();
      if (Distance(t.position(), body.position_) < kPoseTolerance &&
          std::abs(glm::dot(t.rotation(), body.rotation_)) > 1 - kPoseTolerance)
        continue;
      body.transform().SetPose(body.position_, body.rotation_);
      again = true;
    }
    if (!again) break;
  }
  for (auto& b : w.bodies)
    if (moved(*b)) b->version = b->body->transform().version();
  CheckJoints();
  ReportContacts();
}

}  // namespace engine

/*
 * Turns colliders and bodies into Bullet objects and decides which of them may meet. A collider is
 * either a static object of its own or the shape of a body, never both, and Rebind moves it from
 * one role to the other. ApplyShape takes a body out of the world, changes its shape and settings,
 * and adds it again. Slots own the Bullet objects while the world only points at them, so
 * everything is removed from the world before it is freed.
 */
#include "engine/physics/world_state.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/fixed_joint.h"
#include "engine/physics/overlap.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kMinExtent = 0.001f;

// A box with half extents (0.5, 0.1, 0.3) gives 0.1; round shapes give their radius.
float ThinnestHalf(const ScaledShape& s) {
  if (s.kind == ShapeKind::Box) return std::min({s.half_extents.x, s.half_extents.y, s.half_extents.z});
  return s.radius;
}
constexpr float kBoxMargin = 0.04f;  // rounds a box's edges by this much at most
constexpr float kMinMass = 0.001f;
constexpr float kMaxBoxPiece = 20;  // metres along one axis
constexpr int kMaxPiecesPerAxis = 8;

}  // namespace

PhysicsWorld::Impl& SimulationOf(PhysicsWorld& world) { return *world.impl_; }

// True for the same object or when one is above the other in the hierarchy, at any depth. Two
// children of one parent are not related.
bool Related(const Object& a, const Object& b) {
  if (&a == &b) return true;
  for (const Transform* t = a.transform().parent(); t; t = t->parent())
    if (&t->object() == &b) return true;
  for (const Transform* t = b.transform().parent(); t; t = t->parent())
    if (&t->object() == &a) return true;
  return false;
}

namespace {

std::unique_ptr<btBoxShape> MakeBox(Vec3 half) {
  half = glm::max(half, Vec3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Half the thinnest half extent, capped: 0.05 gives a margin of 0.025, while 0.2 would give 0.1
  // and gets 0.04.
  box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
  return box;
}

void BuildShape(ColliderSlot& slot) {
  const ScaledShape& s = slot.scaled;
  slot.pieces.clear();
  switch (s.kind) {
    case ShapeKind::Box: {
      // Contact tests lose precision along a very long box, enough for a
      // capsule to slip into a long thin wall; such a box is built in pieces.
      glm::ivec3 count{1};
      // A half extent of 25 is 50 long and gives 3 pieces. Beyond a length of 160 the count stays
      // at 8 and the pieces grow longer instead.
      for (int axis = 0; axis < 3; ++axis)
        count[axis] = std::clamp(static_cast<int>(std::ceil(2 * s.half_extents[axis] / kMaxBoxPiece)), 1,
                                 kMaxPiecesPerAxis);
      if (count == glm::ivec3(1)) {
        slot.shape = MakeBox(s.half_extents);
        return;
      }
      auto compound = std::make_unique<btCompoundShape>(true, count.x * count.y * count.z);
      const Vec3 piece = s.half_extents / Vec3(count);
      for (int x = 0; x < count.x; ++x)
        for (int y = 0; y < count.y; ++y)
          for (int z = 0; z < count.z; ++z) {
            // `piece` is half of one piece, so centers lie two of it apart: half extent 30 in 3
            // pieces gives 10, with centers at -20, 0 and 20.
            const Vec3 at = -s.half_extents + piece * (2.f * Vec3(x, y, z) + 1.f);
            // The compound only points at its children; slot.pieces keeps them alive.
            slot.pieces.push_back(MakeBox(piece));
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(at)),
                                    slot.pieces.back().get());
          }
      slot.shape = std::move(compound);
      return;
    }
    case ShapeKind::Sphere:
      slot.shape = std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
      return;
    case ShapeKind::Capsule: {
      const float radius = std::max(s.radius, kMinExtent);
      // Bullet wants the length between the cap centers, without the caps: height 2 and radius 0.5
      // give 1. A height under two radii gives 0, a plain sphere.
      const float segment = std::max(s.height - 2 * radius, 0.f);
      // btCapsuleShape stands along Y, btCapsuleShapeZ lies along Z.
      if (s.vertical) {
        slot.shape = std::make_unique<btCapsuleShape>(radius, segment);
      } else {
        slot.shape = std::make_unique<btCapsuleShapeZ>(radius, segment);
      }
      return;
    }
  }
}

}  // namespace

void MakeShape(ColliderSlot& slot) {
  BuildShape(slot);
  slot.plain = Plain(*slot.shape);
}

// The center turns with the object: (0, 1, 0) on an object at (5, 0, 0), turned 90 degrees about
// Z, lands at (4, 0, 0).
btTransform StandalonePose(const Collider& collider, const ScaledShape& s) {
  const Transform& t = collider.transform();
  const Quat q = t.rotation();
  return ToBt(t.position() + q * s.center, q);
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const ColliderSlot* sa = SlotOf(a);
  const ColliderSlot* sb = SlotOf(b);
  // PairFilter is asked when boxes begin to overlap; asking again here lets a changed slot layer
  // count for pairs that already exist.
  if (!sa || !sb || !impl_.Meet(sa->layer, sb->layer)) return false;
  // Triggers are tested even at rest: a sleeping body stays inside.
  if (sa->trigger() || sb->trigger()) return true;
  // Bullet turns down pairs in which both are inactive, and bodies whose constraint was added with
  // collisions between them disabled.
  return btCollisionDispatcher::needsCollision(a, b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const ColliderSlot* sa = SlotOf(static_cast<btCollisionObject*>(a->m_clientObject));
  const ColliderSlot* sb = SlotOf(static_cast<btCollisionObject*>(b->m_clientObject));
  return sa && sb && impl_.Admit(*sa, *sb);
}

PhysicsWorld::Impl::Impl(const std::array<uint32_t, Layers::kCount>& meets_table) : meets(meets_table) {
  // Only active bodies get their boxes updated each step; a standalone
  // collider updates its own when it moves.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&filter);
}

// Joints go before the bodies they refer to, and bodies before the colliders whose shapes they
// use. Clearing slot_ and world_ lets components outlive the world without calling into it.
PhysicsWorld::Impl::~Impl() {
  for (auto& j : joints) {
    DropJoint(*j);
    j->joint->slot_ = nullptr;
    j->joint->world_ = nullptr;
  }
  for (auto& j : limb_joints) {
    DropJoint(*j);
    j->joint->slot_ = nullptr;
    j->joint->world_ = nullptr;
  }
  for (auto& b : bodies) {
    world.removeRigidBody(b->rb.get());
    b->body->slot_ = nullptr;
    b->body->world_ = nullptr;
  }
  for (auto& c : colliders) {
    DropStandalone(*c);
    c->collider->slot_ = nullptr;
    c->collider->world_ = nullptr;
  }
}

bool PhysicsWorld::Impl::Admit(const ColliderSlot& a, const ColliderSlot& b) const {
  if (!Meet(a.layer, b.layer) || Related(a.collider->object(), b.collider->object())) return false;
  // Group 0 means no group, so two bodies with 0 still meet.
  if (a.body && b.body && a.body->body->group != 0 && a.body->body->group == b.body->body->group)
    return false;
  // One side needs a body or the mobile mark, so two fixed colliders make no trigger pair.
  if (a.trigger() || b.trigger()) return a.body || b.body || a.mobile || b.mobile;
  // Solids touch when one of them is simulated.
  return (a.body && a.body->dynamic()) || (b.body && b.body->dynamic());
}

BodySlot* PhysicsWorld::Impl::BodyOf(Object& object) const {
  auto* body = object.GetComponent<RigidBody>();
  // Null both for an object without a body and for a body that has not joined the world.
  return body ? body->slot_ : nullptr;
}

void PhysicsWorld::Impl::MakeStandalone(ColliderSlot& slot) {
  if (slot.own || slot.body) return;
  slot.own = std::make_unique<btCollisionObject>();
  slot.own->setCollisionShape(slot.shape.get());
  slot.own->setUserPointer(&slot);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (slot.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  slot.own->setCollisionFlags(flags);
  slot.own->setWorldTransform(StandalonePose(*slot.collider, slot.scaled));
  world.addCollisionObject(slot.own.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // Asleep, so that the world never refreshes its box unasked.
  slot.own->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::Impl::DropStandalone(ColliderSlot& slot) {
  if (!slot.own) return;
  world.removeCollisionObject(slot.own.get());
  slot.own.reset();
}

// Needs slot.own. The object is kept asleep, so its box in the broadphase moves only when updated
// here.
void PhysicsWorld::Impl::PlaceStandalone(ColliderSlot& slot) {
  slot.own->setWorldTransform(StandalonePose(*slot.collider, slot.scaled));
  world.updateSingleAabb(slot.own.get());
}

// The first registered collider on the object that is no trigger becomes the shape; the others
// stay standalone.
void PhysicsWorld::Impl::Rebind(BodySlot& body) {
  body.rebind = false;
  ColliderSlot* chosen = nullptr;
  for (Collider* c : body.body->object().GetComponents<Collider>())
    if (c->slot_ && !c->slot_->trigger()) {
      chosen = c->slot_;
      break;
    }
  // Leaving here also spares an unchanged body from ApplyShape, which would wake it.
  if (chosen == body.shape) return;
  if (ColliderSlot* old = body.shape) {
    old->body = nullptr;
    MakeStandalone(*old);
  }
  body.shape = chosen;
  if (chosen) {
    // The standalone object goes first, or the same shape would be in the world twice.
    DropStandalone(*chosen);
    chosen->body = &body;
  }
  ApplyShape(body);
}

void PhysicsWorld::Impl::ApplyShape(BodySlot& body) {
  btRigidBody& rb = *body.rb;
  // Removal also drops the body's overlapping pairs, so the filter judges them afresh with the new
  // shape.
  world.removeRigidBody(&rb);
  while (body.compound->getNumChildShapes() > 0) body.compound->removeChildShapeByIndex(0);
  if (body.shape) {
    body.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(body.shape->scaled.center)),
                                 body.shape->shape.get());
    rb.setCollisionShape(body.compound.get());
    rb.setUserPointer(body.shape);
  } else {
    rb.setCollisionShape(&placeholder);
    rb.setUserPointer(nullptr);
  }
  // Set before ApplySettings, which reads it for mass, flags and gravity.
  body.body_kinematic = body.body->is_kinematic();
  ApplySettings(body, true);
  world.addRigidBody(&rb, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  if (body.body_kinematic) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Forced, because setActivationState does not replace DISABLE_DEACTIVATION: a body that was
    // kinematic would never sleep again.
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
  }
}

void PhysicsWorld::Impl::ApplySettings(BodySlot& slot, bool force) {
  const RigidBody& body = *slot.body;
  // Shape and kinematic state are not compared, so ApplyShape has to pass `force` when it changes
  // them.
  if (!force && slot.mass == body.mass && slot.drag == body.drag && slot.angular_drag == body.angular_drag &&
      slot.use_gravity == body.use_gravity && slot.freeze_rotation == body.freeze_rotation &&
      slot.continuous == body.continuous && slot.friction == body.friction)
    return;
  slot.mass = body.mass;
  slot.drag = body.drag;
  slot.angular_drag = body.angular_drag;
  slot.use_gravity = body.use_gravity;
  slot.freeze_rotation = body.freeze_rotation;
  slot.continuous = body.continuous;
  slot.friction = body.friction;
  btRigidBody& rb = *slot.rb;
  rb.setFriction(body.friction);
  // A swept sphere a little thinner than the shape stops it passing through a
  // floor in one step; it needs moving more than half its thickness to start.
  const float thickness = slot.shape ? ThinnestHalf(slot.shape->scaled) : 0;
  // A continuous capsule of radius 0.1 is swept once it moves more than 0.05 in a step, with a
  // sphere of 0.08. A threshold of 0 turns sweeping off.
  rb.setCcdMotionThreshold(body.continuous ? thickness * 0.5f : 0);
  rb.setCcdSweptSphereRadius(body.continuous ? thickness * 0.8f : 0);
  if (slot.body_kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
  } else {
    // Bullet takes a mass of 0 as immovable, so a dynamic body gets at least kMinMass.
    const float mass = std::max(body.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    // Uses the shape now on the body, so ApplyShape sets that first.
    rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
  }
  rb.updateInertiaTensor();
  // Drag d slows by exp(-d * dt); the simulation takes it as (1 - damping)^dt.
  rb.setDamping(1 - std::exp(-std::max(body.drag, 0.f)), 1 - std::exp(-std::max(body.angular_drag, 0.f)));
  rb.setAngularFactor(body.freeze_rotation ? 0.f : 1.f);
  // Comes after setMassProps, which marks a body of zero mass as static. Clearing the bits also
  // frees a body from its earlier kinematic or shapeless state.
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (slot.body_kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (!slot.shape) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rb.setCollisionFlags(flags);
  if (body.use_gravity && !slot.body_kinematic) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force worked out from the mass, so the mass must be set by now.
    rb.setGravity(world.getGravity());
  } else {
    // Without this flag, addRigidBody would give a dynamic body the world's gravity again.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
}

}  // namespace engine

#pragma once
// The simulation side of PhysicsWorld, used by its .cpp files only: nothing
// outside this folder includes it, so the rules never see the library.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/ref.h"

namespace engine {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

struct BodySlot;

struct ColliderSlot {
  Collider* collider = nullptr;
  uint32_t id = 0;
  size_t index = 0;  // in Impl::colliders
  ShapeKey key;
  ScaledShape scaled;
  unsigned long long version = 0;
  int layer = 0;
  std::unique_ptr<btCollisionShape> shape;
  bool plain = true;                                // its overlaps are answered without contact points
  std::vector<std::unique_ptr<btBoxShape>> pieces;  // of a long box, held by `shape`
  std::unique_ptr<btCollisionObject> own;           // when it stands alone, not a body's shape
  BodySlot* body = nullptr;                         // when it is this body's shape
  // Standalone colliders meet each other only once one of them has moved, so
  // the town's resting triggers and walls never cost a test.
  bool mobile = false;
  // The pose its trigger pairs last saw, and the step that first saw it: a
  // pair answered since then, with the other side as still, has its answer.
  btTransform seen_pose = btTransform::getIdentity();
  uint64_t seen_since = 0;

  bool trigger() const { return key.trigger; }
  // Notes the collision object's pose at this step; returns the step from
  // which it has stood there.
  uint64_t StillSince(const btCollisionObject& object, uint64_t step) {
    if (!(object.getWorldTransform() == seen_pose)) {
      seen_pose = object.getWorldTransform();
      seen_since = step;
    }
    return seen_since;
  }
};

struct BodySlot {
  RigidBody* body = nullptr;
  size_t index = 0;
  std::unique_ptr<btCompoundShape> compound;  // the shape collider at its centre
  std::unique_ptr<btRigidBody> rb;
  ColliderSlot* shape = nullptr;
  unsigned long long version = 0;  // the transform's version after the body last placed it
  bool rebind = true;              // its object's colliders changed
  Vec3 velocity_before{0};         // as the step began: what a contact reports
  // Settings last given to the simulation.
  float mass = -1, drag = -1, angular_drag = -1, friction = -1;
  bool use_gravity = true, freeze_rotation = false, continuous = false;

  bool dynamic() const { return !body_kinematic; }
  bool body_kinematic = false;
};

struct JointSlot {
  FixedJoint* joint = nullptr;
  size_t index = 0;
  std::unique_ptr<btFixedConstraint> constraint;
  btJointFeedback feedback;
  BodySlot* a = nullptr;
  BodySlot* b = nullptr;  // none when held to the world
};

struct RagdollJointSlot {
  RagdollJoint* joint = nullptr;
  size_t index = 0;
  std::unique_ptr<btConeTwistConstraint> constraint;
  BodySlot* a = nullptr;
  BodySlot* b = nullptr;
};

// A pair of colliders in touch, the lower id first.
struct TouchPair {
  uint32_t lo = 0, hi = 0;
  ColliderSlot* a = nullptr;
  ColliderSlot* b = nullptr;
  Vec3 point{0};
  Vec3 normal{0};  // towards `a`
  bool operator<(const TouchPair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
  bool Same(const TouchPair& o) const { return lo == o.lo && hi == o.hi; }
};

enum class ContactEvent { Enter, Stay, Leave, Collision };

struct PendingEvent {
  ContactEvent kind = ContactEvent::Stay;
  Ref<Collider> self;
  Ref<Collider> other;
  Contact contact;
};

class Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration& config, PhysicsWorld::Impl& impl)
      : btCollisionDispatcher(&config), impl_(impl) {
    setNearCallback(&Dispatcher::Near);
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  // A pair with a trigger in it asks only whether the shapes overlap: it is
  // answered here and noted among the step's trigger pairs, with no contact
  // points kept. Other pairs go the library's way.
  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

  PhysicsWorld::Impl& impl_;
};

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld::Impl& impl) : impl_(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const PhysicsWorld::Impl& impl_;
};

inline ColliderSlot* SlotOf(const btCollisionObject* o) {
  return static_cast<ColliderSlot*>(o->getUserPointer());
}

struct PhysicsWorld::Impl {
  explicit Impl(const std::array<uint32_t, Layers::kCount>& meets_table);
  ~Impl();

  // Whether two colliders may touch or trigger at all.
  bool Admit(const ColliderSlot& a, const ColliderSlot& b) const;
  bool Meet(int layer_a, int layer_b) const {
    return (meets[static_cast<size_t>(layer_a & 31)] >> (layer_b & 31) & 1u) != 0;
  }

  void MakeStandalone(ColliderSlot& slot);
  void DropStandalone(ColliderSlot& slot);
  void PlaceStandalone(ColliderSlot& slot);
  void Rebind(BodySlot& body);
  void ApplyShape(BodySlot& body);
  void ApplySettings(BodySlot& slot, bool force);
  void BuildJoint(JointSlot& slot);
  void DropJoint(JointSlot& slot);
  void BuildJoint(RagdollJointSlot& slot);
  void DropJoint(RagdollJointSlot& slot);
  BodySlot* BodyOf(Object& object) const;

  const std::array<uint32_t, Layers::kCount>& meets;
  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter{*this};
  btSphereShape placeholder{0.01f};  // the shape of a body without a collider; it meets nothing

  std::vector<std::unique_ptr<ColliderSlot>> colliders;
  std::vector<std::unique_ptr<BodySlot>> bodies;
  std::vector<std::unique_ptr<JointSlot>> joints;
  std::vector<std::unique_ptr<RagdollJointSlot>> limb_joints;
  uint32_t next_id = 1;
  uint64_t step = 0;      // counts the steps taken, the first being 1
  bool refilter = false;  // the layer table changed: pairs are found anew

  std::vector<TouchPair> triggers_now, triggers_before, touches_now, touches_before;
  std::vector<PendingEvent> events;
  std::vector<std::pair<Ref<FixedJoint>, float>> broken;
};

// For engine parts that drive the simulation themselves, such as the
// vehicles' wheels, which act inside each step.
PhysicsWorld::Impl& SimulationOf(PhysicsWorld& world);

// One object is the other or lies under it: their colliders never meet, so a
// sensor inside a body does not trigger on that body.
bool Related(const Object& a, const Object& b);
// Gives the slot the shape of its scaled fields.
void MakeShape(ColliderSlot& slot);
btTransform StandalonePose(const Collider& collider, const ScaledShape& s);

}  // namespace engine

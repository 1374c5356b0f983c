#pragma once
// The game's physics: bodies under gravity in fixed steps, the contacts and
// triggers they report, the layer table of who meets whom, and the queries
// (rays, sweeps, overlaps) that the rules ask with a layer mask.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/layers.h"
#include "engine/scene/math.h"
#include "engine/scene/system.h"

namespace engine {

class RigidBody;
class FixedJoint;
class RagdollJoint;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

class PhysicsWorld final : public System {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  PhysicsWorld();
  ~PhysicsWorld() override;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g);

  // The layer table: which layers' colliders touch and trigger each other.
  // Every pair meets until the game says otherwise.
  void SetLayersMeet(int a, int b, bool meet);

  // One fixed step: syncs moved colliders, simulates, moves the bodies'
  // objects, then reports contacts and triggers.
  void PhysicsStep(Game& game, float dt) override;
  // Brings colliders up to date with their transforms and fields. Each step
  // starts with it; queries between steps see the world as that step found
  // it unless the caller syncs first (a collider just added with its fields
  // set afterwards, for one).
  void SyncTransforms();

  // ---- queries
  // A ray ignores a collider it starts inside.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float max_distance,
                                    LayerMask mask = LayerMask::All(),
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float max_distance,
                                     LayerMask mask = LayerMask::All(),
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  // The first collider a sphere meets on its way; ignores what holds its start.
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                                       LayerMask mask = LayerMask::All(),
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  // Whether anything touches the capsule between the centres of its two caps.
  bool CheckCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask = LayerMask::All(),
                    QueryTriggers triggers = QueryTriggers::Collide) const;

  // Sweeps the capsule by `delta` against solid colliders in `mask`, sliding
  // along what it meets and stepping up low edges; returns the position its
  // object reaches. Nothing is moved: the caller writes the position.
  Vec3 MoveCapsule(const CapsuleCollider& capsule, Vec3 delta, LayerMask mask) const;

  // Called by the components as they come and go.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(FixedJoint& joint);
  void Remove(FixedJoint& joint);
  void Add(RagdollJoint& joint);
  void Remove(RagdollJoint& joint);
  // A body's settings changed in a way that needs it taken out and put back.
  void Refresh(RigidBody& body);

  // The simulation side, defined beside the .cpp files.
  struct Impl;

 private:
  friend Impl& SimulationOf(PhysicsWorld& world);
  friend class RigidBody;
  friend class FixedJoint;
  friend class RagdollJoint;
  Impl& impl() { return *impl_; }
  void ReportContacts();
  void CheckJoints();

  std::unique_ptr<Impl> impl_;
  Vec3 gravity_ = kDefaultGravity;
  std::array<uint32_t, Layers::kCount> meets_{};
};

}  // namespace engine

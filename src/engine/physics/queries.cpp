// Rays, sweeps and overlaps against the colliders, filtered by layer mask and
// by whether triggers count.

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace engine {
namespace {

// Compared with squared lengths, so it turns away vectors shorter than about 1e-4.
constexpr float kMinDirection = 1e-8f;

// Decides which objects a query may meet. The callbacks below ask it before the library tests any
// shape.
struct QueryFilter {
  LayerMask mask;
  QueryTriggers triggers;
  Vec3 origin;

  // The layer compared is the one the slot took at its last sync, so a layer changed since then
  // still filters by its old value.
  const ColliderSlot* Accept(const btBroadphaseProxy* proxy) const {
    const ColliderSlot* slot = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!slot || !mask.Contains(slot->layer)) return nullptr;
    if (slot->trigger() && triggers == QueryTriggers::Ignore) return nullptr;
    return slot;
  }
  // A ray or sweep that starts inside a collider does not hit it.
  bool AcceptFrom(const btBroadphaseProxy* proxy) const {
    // Only the point `origin` is tested. A swept sphere that already touches a collider while its
    // centre lies outside is still tested against it.
    const ColliderSlot* slot = Accept(proxy);
    return slot && !slot->collider->Contains(origin);
  }
};

// Takes the slot without a null check, because the filter has already refused objects that have
// none.
RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.collider = SlotOf(object)->collider;
  hit.object = &hit.collider->object();
  hit.point = FromBt(point);
  hit.normal = Normalized(FromBt(normal));
  hit.distance = distance;
  return hit;
}

// Overriding needsCollision replaces the library's own test of collision groups, so the query's
// filter alone decides what the ray may meet.
struct ClosestRay final : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
      : ClosestRayResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptFrom(proxy); }
  QueryFilter filter;
};

// Keeps hits in the order the library finds them, which need not be by distance, and does not
// merge hits on the same collider.
struct AllRays final : btCollisionWorld::AllHitsRayResultCallback {
  AllRays(const btVector3& from, const btVector3& to, QueryFilter f)
      : AllHitsRayResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptFrom(proxy); }
  QueryFilter filter;
};

struct ClosestSweep final : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter f)
      : ClosestConvexResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptFrom(proxy); }
  QueryFilter filter;
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
  explicit Overlaps(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy) != nullptr; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // The library can also report points where the shapes are merely near. A distance of 0.01 is
    // dropped here; 0 or -0.01 counts as touching.
    if (point.getDistance() > 0) return 0;
    // The probe may be on either side of the pair, so both are looked up and the one without a
    // slot is passed over.
    for (const btCollisionObjectWrapper* w : {a, b})
      if (const ColliderSlot* slot = SlotOf(w->getCollisionObject()); slot && !Seen(slot)) {
        found.push_back(slot->collider);
      }
    return 0;
  }
  // One pair of shapes can give several contact points, so this keeps each collider in the list
  // once.
  bool Seen(const ColliderSlot* slot) const {
    return std::find(found.begin(), found.end(), slot->collider) != found.end();
  }
  QueryFilter filter;
  std::vector<Collider*> found;
};

// The probe is never added to the world: it lives for this one test and leaves the simulation as
// it was.
std::vector<Collider*> Overlap(const btDiscreteDynamicsWorld& world, btCollisionShape& shape,
                               const btTransform& pose, QueryFilter filter) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  Overlaps result(filter);
  const_cast<btDiscreteDynamicsWorld&>(world).contactTest(&probe, result);
  // A member is not moved out by a plain return, so without std::move the list would be copied.
  return std::move(result.found);
}

// The rotation that takes the up axis onto `direction` (a unit vector).
Quat TurnUpOnto(Vec3 direction) {
  // The cross product's length is the sine of the angle, so it vanishes when the direction points
  // straight up or down and gives no axis to turn about. Up then needs no turn, and down, such as
  // (0, -1, 0), takes a half turn about the right axis.
  const Vec3 axis = Cross(kUp, direction);
  if (glm::dot(axis, axis) < kMinDirection) return direction.y > 0 ? kIdentity : AngleAxis(180, kRight);
  return AngleAxis(Angle(kUp, direction), axis);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float max_distance,
                                                LayerMask mask, QueryTriggers triggers) const {
  // Written as !(x > 0) so that a NaN distance is refused too, which x <= 0 would let through.
  if (glm::dot(direction, direction) < kMinDirection || !(max_distance > 0)) return std::nullopt;
  const Vec3 end = origin + Normalized(direction) * max_distance;
  ClosestRay result(ToBt(origin), ToBt(end), {mask, triggers, origin});
  impl_->world.rayTest(ToBt(origin), ToBt(end), result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction runs from 0 at the origin to 1 at the end. As the direction was normalized, 0.25
  // of a 20 metre ray is 5 metres, however long the caller's vector was.
  return MakeHit(result.m_collisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                 result.m_closestHitFraction * max_distance);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float max_distance,
                                                 LayerMask mask, QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  if (glm::dot(direction, direction) < kMinDirection || !(max_distance > 0)) return hits;
  const Vec3 end = origin + Normalized(direction) * max_distance;
  AllRays result(ToBt(origin), ToBt(end), {mask, triggers, origin});
  impl_->world.rayTest(ToBt(origin), ToBt(end), result);
  // The result's arrays run in parallel: index i is the same hit in each.
  for (int i = 0; i < result.m_collisionObjects.size(); ++i)
    hits.push_back(MakeHit(result.m_collisionObjects[i], result.m_hitPointWorld[i],
                           result.m_hitNormalWorld[i], result.m_hitFractions[i] * max_distance));
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// The distance returned is how far the sphere's centre travels, not how far away the hit point is.
// With radius 0.5 and a wall 4 metres straight ahead, it is about 3.5.
std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float max_distance, LayerMask mask,
                                                   QueryTriggers triggers) const {
  if (glm::dot(direction, direction) < kMinDirection || !(max_distance > 0) || !(radius > 0))
    return std::nullopt;
  const Vec3 end = origin + Normalized(direction) * max_distance;
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(end));
  ClosestSweep result(from.getOrigin(), to.getOrigin(), {mask, triggers, origin});
  impl_->world.convexSweepTest(&sphere, from, to, result);
  if (!result.hasHit()) return std::nullopt;
  return MakeHit(result.m_hitCollisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                 result.m_closestHitFraction * max_distance);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  // The centre only fills the filter's origin, which overlaps do not read, so colliders that hold
  // the centre are reported too.
  return Overlap(impl_->world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)),
                 {mask, triggers, center});
}

bool PhysicsWorld::CheckCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask,
                                QueryTriggers triggers) const {
  if (!(radius > 0)) return false;
  const Vec3 axis = end - start;
  // When start and end coincide the length is 0. The turn is then skipped, which avoids a division
  // by zero, and the capsule is in effect a sphere.
  const float length = Length(axis);
  // The library's height runs between the centres of the caps, as start and end do. Ends 1 metre
  // apart with radius 0.3 make a capsule 1.6 metres tall.
  btCapsuleShape capsule(radius, length);
  // The capsule's own axis is Y: turn it onto start -> end.
  const Quat turn = length > 0 ? TurnUpOnto(axis / length) : kIdentity;
  // The shape is centred on its own origin, so it is placed at the midpoint of start and end.
  return !Overlap(impl_->world, capsule, ToBt((start + end) * 0.5f, turn), {mask, triggers, start}).empty();
}

}  // namespace engine

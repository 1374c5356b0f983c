// The walking move: a capsule swept along its way, sliding along walls and
// stepping up low edges. Writing a capsule's position outright lets it pass a
// thin wall at walking speed; a sweep never does.

#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr float kSkin = 0.01f;        // kept between the capsule and what it touches
constexpr float kStepHeight = 0.25f;  // stairs of 0.2 and kerbs are walked up
constexpr float kMinMove = 1e-5f;
constexpr float kGrazing = 1e-3f;  // a surface the move leaves or runs along does not block it

class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btVector3& from, const btVector3& to, const Object& self, LayerMask mask,
                Vec3 direction)
      : ClosestConvexResultCallback(from, to), self_(self), mask_(mask), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderSlot* slot = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return slot && !slot->trigger() && mask_.Contains(slot->layer) &&
           !Related(slot->collider->object(), self_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
    const btVector3 normal = normal_in_world ? result.m_hitNormalLocal
                                             : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   result.m_hitNormalLocal;
    if (glm::dot(FromBt(normal), direction_) > -kGrazing) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normal_in_world);
  }

 private:
  const Object& self_;
  LayerMask mask_;
  Vec3 direction_;
};

struct Sweeper {
  const btDiscreteDynamicsWorld& world;
  const btConvexShape& shape;
  btQuaternion rotation;
  const Object& self;
  LayerMask mask;

  // Moves `center` by `move`, sliding along what it meets.
  Vec3 Slide(Vec3 center, Vec3 move) const {
    for (int i = 0; i < kSlideIterations; ++i) {
      const float length = Length(move);
      if (length < kMinMove) break;
      const Vec3 direction = move / length;
      const btTransform from(rotation, ToBt(center));
      const btTransform to(rotation, ToBt(center + move));
      SweepCallback hit(from.getOrigin(), to.getOrigin(), self, mask, direction);
      world.convexSweepTest(&shape, from, to, hit);
      if (!hit.hasHit()) return center + move;
      const float free = hit.m_closestHitFraction * length;
      center += direction * std::max(free - kSkin, 0.f);
      const Vec3 normal = Normalized(FromBt(hit.m_hitNormalWorld));
      const Vec3 rest = direction * (length - free);
      move = rest - normal * glm::dot(rest, normal);
    }
    return center;
  }
};

}  // namespace

Vec3 PhysicsWorld::MoveCapsule(const CapsuleCollider& capsule, Vec3 delta, LayerMask mask) const {
  const Transform& t = capsule.transform();
  const ScaledShape s = capsule.Scaled();
  const float radius = std::max(s.radius, 0.001f);
  const float segment = std::max(s.height - 2 * radius, 0.f);
  btCapsuleShape upright(radius, segment);
  btCapsuleShapeZ lying(radius, segment);
  const btConvexShape& shape = s.vertical ? static_cast<const btConvexShape&>(upright) : lying;
  const Quat rotation = t.rotation();
  const Vec3 offset = rotation * s.center;
  const Sweeper sweeper{impl_->world, shape, ToBt(rotation), capsule.object(), mask};

  Vec3 center = t.position() + offset;
  const bool walking = delta.x * delta.x + delta.z * delta.z > kMinMove * kMinMove;
  // Up by a step's height if there is room, across, then down as far again.
  const Vec3 raised = walking ? sweeper.Slide(center, Vec3(0, kStepHeight, 0)) : center;
  const float lifted = raised.y - center.y;
  center = sweeper.Slide(raised, delta);
  if (lifted > 0) center = sweeper.Slide(center, Vec3(0, -lifted, 0));
  return center - offset;
}

}  // namespace engine

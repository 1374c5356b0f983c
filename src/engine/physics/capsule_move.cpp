// The walking move: a capsule swept along its way, sliding along walls and
// stepping up low edges. Writing a capsule's position outright lets it pass a
// thin wall at walking speed; a sweep never does.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 3;
constexpr float kSkin = 0.01f;        // kept between the capsule and what it touches
constexpr float kStepHeight = 0.25f;  // stairs of 0.2 and kerbs are walked up
constexpr float kMinMove = 1e-5f;
constexpr float kGrazing = 1e-3f;         // a surface the move leaves or runs along does not block it
constexpr float kMinGroundNormal = 0.7f;  // ground steeper than about 45 degrees is not stood on
constexpr size_t kMaxTouches = 8;

bool Blocks(const ColliderSlot* slot, const Object& self, LayerMask mask) {
  return slot && !slot->trigger() && mask.Contains(slot->layer) && !Related(slot->collider->object(), self);
}

class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btVector3& from, const btVector3& to, const Object& self, LayerMask mask,
                Vec3 direction)
      : ClosestConvexResultCallback(from, to), self_(self), mask_(mask), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self_, mask_);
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

// What a capsule overlaps: the surfaces it touches, and how far to push it
// out of those it has sunk into.
class TouchCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  TouchCallback(const btCollisionObject& probe, const Object& self, LayerMask mask)
      : probe_(probe), self_(self), mask_(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self_, mask_);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -point.getDistance();
    if (depth <= 0) return 0;
    // The normal on B points towards A; here it is turned towards the probe.
    Vec3 normal = Normalized(FromBt(point.m_normalWorldOnB));
    if (a->getCollisionObject() != &probe_) normal = -normal;
    if (count < kMaxTouches) normals[count++] = normal;
    const float already = glm::dot(push, normal);
    if (depth > already) push += normal * (depth - already);
    return 0;
  }

  std::array<Vec3, kMaxTouches> normals{};
  size_t count = 0;
  Vec3 push{0};

 private:
  const btCollisionObject& probe_;
  const Object& self_;
  LayerMask mask_;
};

struct Sweeper {
  const btDiscreteDynamicsWorld& world;
  const btConvexShape& shape;
  const btConvexShape& padded;  // the shape grown by the skin, to find what it touches
  btQuaternion rotation;
  const Object& self;
  LayerMask mask;

  struct Hit {
    bool hit = false;
    float free = 0;  // how far the capsule gets before it touches
    Vec3 normal{0};
  };

  TouchCallback Touches(const btConvexShape& probe_shape, Vec3 center) const {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&probe_shape));
    probe.setWorldTransform(btTransform(rotation, ToBt(center)));
    TouchCallback touches(probe, self, mask);
    const_cast<btDiscreteDynamicsWorld&>(world).contactTest(&probe, touches);
    return touches;
  }

  // Pushes the capsule out of what it has sunk into, such as a door that
  // swung into it.
  Vec3 Recover(Vec3 center) const {
    for (int i = 0; i < kRecoverIterations; ++i) {
      const Vec3 push = Touches(shape, center).push;
      if (glm::dot(push, push) < kMinMove * kMinMove) break;
      center += push + Normalized(push) * kSkin * 0.5f;
    }
    return center;
  }

  Hit Cast(Vec3 center, Vec3 move) const {
    const float length = Length(move);
    const btTransform from(rotation, ToBt(center));
    const btTransform to(rotation, ToBt(center + move));
    SweepCallback sweep(from.getOrigin(), to.getOrigin(), self, mask, move / length);
    world.convexSweepTest(&shape, from, to, sweep);
    if (!sweep.hasHit()) return {false, length, Vec3(0)};
    return {true, sweep.m_closestHitFraction * length, Normalized(FromBt(sweep.m_hitNormalWorld))};
  }

  // Takes out of `move` what would go into a surface the capsule already
  // touches: a sweep that starts that close may not see it.
  Vec3 Constrain(Vec3 center, Vec3 move, bool level) const {
    const TouchCallback touches = Touches(padded, center);
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < touches.count; ++i) {
        Vec3 normal = touches.normals[i];
        if (level) normal = Normalized(Vec3(normal.x, 0, normal.z));
        if (const float into = glm::dot(move, normal); into < 0) move -= normal * into;
      }
    return move;
  }

  // Moves `center` by `move`, sliding along what it meets. A level move stays
  // level: the round foot of the capsule must not ride up a ledge's edge.
  Vec3 Slide(Vec3 center, Vec3 move, bool level) const {
    for (int i = 0; i < kSlideIterations; ++i) {
      move = Constrain(center, move, level);
      const float length = Length(move);
      if (length < kMinMove) break;
      const Vec3 direction = move / length;
      const Hit hit = Cast(center, move);
      if (!hit.hit) return center + move;
      center += direction * std::max(hit.free - kSkin, 0.f);
      Vec3 normal = hit.normal;
      if (level) {
        normal = Normalized(Vec3(normal.x, 0, normal.z));
        if (normal == Vec3(0)) break;
      }
      const Vec3 rest = direction * (length - hit.free);
      move = rest - normal * glm::dot(rest, normal);
    }
    return center;
  }

  // Straight down by `depth` at most; `landed` tells whether it stood on
  // ground flat enough to walk on.
  Vec3 Drop(Vec3 center, float depth, bool& landed) const {
    const Hit hit = Cast(center, Vec3(0, -(depth + kSkin), 0));
    landed = !hit.hit || hit.normal.y >= kMinGroundNormal;
    return center - Vec3(0, hit.hit ? std::max(hit.free - kSkin, 0.f) : depth, 0);
  }
};

}  // namespace

Vec3 PhysicsWorld::MoveCapsule(const CapsuleCollider& capsule, Vec3 delta, LayerMask mask) const {
  const Transform& t = capsule.transform();
  const ScaledShape s = capsule.Scaled();
  const float radius = std::max(s.radius, 0.001f);
  const float segment = std::max(s.height - 2 * radius, 0.f);
  btCapsuleShape upright(radius, segment), upright_padded(radius + kSkin, segment);
  btCapsuleShapeZ lying(radius, segment), lying_padded(radius + kSkin, segment);
  const btConvexShape& shape = s.vertical ? static_cast<const btConvexShape&>(upright) : lying;
  const btConvexShape& padded = s.vertical ? static_cast<const btConvexShape&>(upright_padded) : lying_padded;
  const Quat rotation = t.rotation();
  const Vec3 offset = rotation * s.center;
  const Sweeper sweeper{impl_->world, shape, padded, ToBt(rotation), capsule.object(), mask};

  Vec3 center = sweeper.Recover(t.position() + offset);
  const bool level = std::abs(delta.y) < kMinMove;
  const bool walking = delta.x * delta.x + delta.z * delta.z > kMinMove * kMinMove;
  if (walking) {
    // Up by a step's height if there is room, across, then down as far again
    // onto something flat: that is a stair or a kerb. Anything else is met at
    // the height the capsule walks at.
    const Vec3 raised = sweeper.Slide(center, Vec3(0, kStepHeight, 0), false);
    const float lifted = raised.y - center.y;
    bool landed = false;
    const Vec3 stepped = sweeper.Drop(sweeper.Slide(raised, delta, level), lifted, landed);
    center = landed ? stepped : sweeper.Slide(center, delta, level);
  } else {
    center = sweeper.Slide(center, delta, level);
  }
  return sweeper.Recover(center) - offset;
}

}  // namespace engine

/*
 * Turns a collider's fields into world-unit sizes, tests points against them, and enters or leaves
 * the physics world as the component is switched on and off. Scaled() applies the object's scale;
 * WorldCenter() and Contains() both start from its result, so they agree on where the shape is.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"

namespace engine {

ScaledShape Collider::Scaled() const {
  const ShapeKey k = key();
  const Vec3 scale = glm::abs(transform().lossy_scale());
  ScaledShape s;
  s.kind = k.kind;
  // The centre keeps the sign of the scale, so a mirrored object carries its shape to the other
  // side; sizes take the absolute scale and stay positive.
  s.center = k.center * transform().lossy_scale();
  s.vertical = k.vertical;
  switch (k.kind) {
    case ShapeKind::Box:
      s.half_extents = glm::abs(k.extent) * scale * 0.5f;
      break;
    case ShapeKind::Sphere:
      s.radius = std::abs(k.extent.x) * std::max({scale.x, scale.y, scale.z});
      break;
    case ShapeKind::Capsule: {
      const float across = k.vertical ? std::max(scale.x, scale.z) : std::max(scale.x, scale.y);
      const float along = k.vertical ? scale.y : scale.z;
      s.radius = std::abs(k.extent.x) * across;
      // Never shorter than the diameter: radius 0.5 and height 2 under scale (3, 1, 1) give radius
      // 1.5 and height 3, a ball. Contains() relies on this, as its clamp needs a half segment of
      // at least zero.
      s.height = std::max(std::abs(k.extent.y) * along, 2 * s.radius);
      break;
    }
  }
  return s;
}

Vec3 Collider::WorldCenter() const {
  return transform().position() + transform().rotation() * Scaled().center;
}

bool Collider::Contains(Vec3 world_point) const {
  const ScaledShape s = Scaled();
  const Vec3 local = glm::inverse(transform().rotation()) * (world_point - transform().position()) - s.center;
  switch (s.kind) {
    case ShapeKind::Box:
      return std::abs(local.x) <= s.half_extents.x && std::abs(local.y) <= s.half_extents.y &&
             std::abs(local.z) <= s.half_extents.z;
    case ShapeKind::Sphere:
      return glm::dot(local, local) <= s.radius * s.radius;
    case ShapeKind::Capsule: {
      const float half_segment = s.height * 0.5f - s.radius;
      const float along = s.vertical ? local.y : local.z;
      Vec3 nearest{0};
      (s.vertical ? nearest.y : nearest.z) = std::clamp(along, -half_segment, half_segment);
      const Vec3 off = local - nearest;
      return glm::dot(off, off) <= s.radius * s.radius;
    }
  }
  return false;
}

int Collider::layer() const { return object().layer(); }

void Collider::OnEnable() {
  if (auto* world = game().Get<PhysicsWorld>()) world->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

Collider::~Collider() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine

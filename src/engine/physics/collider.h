#pragma once
// The solid or trigger shapes of an object. A collider on an object with a
// RigidBody is that body's shape (the first solid one); any other collider
// follows its object's transform. Shapes follow the object's world scale, and
// their fields may change at any time: the world picks the change up at its
// next step.

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class PhysicsWorld;
struct ColliderSlot;

enum class ShapeKind { Box, Sphere, Capsule };

// What a collider's fields say, to notice changes cheaply.
struct ShapeKey {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0};
  Vec3 extent{0};  // box size; sphere (radius); capsule (radius, height)
  bool vertical = true;
  bool trigger = false;
  bool operator==(const ShapeKey&) const = default;
};

// A shape in world units, in its object's frame without scale.
struct ScaledShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0};
  Vec3 half_extents{0};  // box
  float radius = 0;      // sphere and capsule
  float height = 0;      // capsule, end to end
  bool vertical = true;  // capsule along Y, else along Z
  bool operator==(const ScaledShape&) const = default;
};

class Collider : public Component {
 public:
  Vec3 center{0};
  bool is_trigger = false;

  virtual ShapeKey key() const = 0;
  // The shape as the world sees it: the fields under the object's world scale.
  ScaledShape Scaled() const;
  // Whether a world point lies inside the shape (on its surface counts).
  bool Contains(Vec3 world_point) const;
  Vec3 WorldCenter() const;
  int layer() const;

  ~Collider() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  ColliderSlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};
  ShapeKey key() const override { return {ShapeKind::Box, center, size, true, is_trigger}; }
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  ShapeKey key() const override { return {ShapeKind::Sphere, center, Vec3{radius, 0, 0}, true, is_trigger}; }
};

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;  // end to end, caps included; never less than the diameter
  bool vertical = true;
  ShapeKey key() const override {
    return {ShapeKind::Capsule, center, Vec3{radius, height, 0}, vertical, is_trigger};
  }
};

}  // namespace engine

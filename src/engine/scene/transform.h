/*
 * Declares the node that links an object to its parent and children and gives its pose in local
 * and world terms. Reads of the world pose are const yet may fill the mutable caches, and every
 * change to the pose goes through a setter that invalidates them.
 */
#pragma once
// Where an object is: a local pose under its parent, and the world pose that follows.

#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  Object& object() const { return *owner_; }
  Transform* parent() const { return parent_; }
  // A reference to the live list: SetParent on a child changes it, so a loop that re-parents needs
  // its own copy.
  const std::vector<Transform*>& children() const { return children_; }
  Transform* root();

  // Re-parents this transform; `keep_world` keeps the world pose as it was.
  void SetParent(Transform* parent, bool keep_world = true);

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 local_euler() const { return ToEuler(local_rotation_); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 euler() const { return ToEuler(rotation()); }
  // Multiplies the scales axis by axis up the parents and ignores any rotation between them.
  Vec3 lossy_scale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  const Mat4& world_matrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Directions take rotation only, so their length is kept; TransformPoint also applies scale and
  // position.
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  void Translate(Vec3 delta_world) { SetPosition(position() + delta_world); }
  void Rotate(Vec3 degrees, bool world_axes = false);
  void LookAt(Vec3 target, Vec3 up = kUp);

  // Bumped whenever this transform or one above it moves.
  unsigned long long version() const { return version_; }

 private:
  friend class Object;
  friend class Game;
  void MarkDirty();
  void DetachChild(Transform* child);

  Object* owner_;
  Transform* parent_ = nullptr;
  // Plain pointers in hierarchy order, not owned here; a newly attached child goes last.
  std::vector<Transform*> children_;
  Vec3 local_position_{0};
  Quat local_rotation_ = kIdentity;
  Vec3 local_scale_{1};
  mutable Mat4 world_{1};
  mutable Quat world_rotation_ = kIdentity;
  // Two flags, because the matrix and the rotation are refreshed separately, each on its own first
  // read.
  mutable bool dirty_ = true;
  mutable bool rotation_dirty_ = true;
  // Only grows, so a caller can store it and compare later to see whether the world pose may have
  // changed.
  unsigned long long version_ = 0;
};

}  // namespace engine

/*
 * Stores only the local pose as truth and works out the world matrix and rotation when asked.
 * Local setters mark the whole subtree dirty; a later read refreshes the parents first, then
 * caches the result. World setters convert into the parent's space and go through the local
 * setters.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  // The world pose has to be read while the old parent is still linked.
  const Vec3 p = position();
  const Quat q = rotation();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_->RefreshActive();
  Object::HierarchyChanged();
  if (keep_world) {
    // Restores position and rotation only; the local scale stays, so the world scale may change
    // under a scaled parent.
    SetPose(p, q);
  } else {
    MarkDirty();
  }
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetLocalPosition(Vec3 p) {
  local_position_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  local_rotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  local_scale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() {
  ++version_;
  dirty_ = true;
  rotation_dirty_ = true;
  // Goes down even through children that are already dirty, because each change must also bump
  // their versions.
  for (Transform* c : children_) c->MarkDirty();
}

const Mat4& Transform::world_matrix() const {
  if (dirty_) {
    Mat4 local = glm::translate(Mat4(1), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(Mat4(1), local_scale_);
    world_ = parent_ ? parent_->world_matrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const { return Vec3(world_matrix()[3]); }

Quat Transform::rotation() const {
  if (rotation_dirty_) {
    // Built from rotations alone, so scale never enters it; normalizing keeps rounding errors from
    // growing down a long chain.
    world_rotation_ = parent_ ? glm::normalize(parent_->rotation() * local_rotation_) : local_rotation_;
    rotation_dirty_ = false;
  }
  return world_rotation_;
}

Vec3 Transform::lossy_scale() const { return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_; }

void Transform::SetPosition(Vec3 p) {
  // Under a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) becomes local (2,
  // 0, 0).
  SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->world_matrix()) * Vec4(p, 1)) : p);
}

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Transform::SetPose(Vec3 p, Quat q) {
  SetRotation(q);
  SetPosition(p);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(world_matrix() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(world_matrix()) * Vec4(world, 1));
}

void Transform::Rotate(Vec3 degrees, bool world_axes) {
  const Quat turn = FromEuler(degrees);
  if (world_axes) {
    // A turn on the left acts about world axes, one on the right about the transform's own axes.
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(local_rotation_ * turn);
  }
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  // When the target is at this position the direction is zero, and the current rotation is kept as
  // the fallback.
  SetRotation(LookRotation(target - position(), up, rotation()));
}

}  // namespace engine

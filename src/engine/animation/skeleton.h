#pragma once
// The one human skeleton that every body shares: bone names, parents and a
// rest pose scaled to a height. A pose is a local rotation per bone plus an
// offset of the hips; forward kinematics turns it into model-space matrices.

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/math.h"

namespace engine {

enum class Bone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  ShoulderL,
  UpperArmL,
  LowerArmL,
  HandL,
  ShoulderR,
  UpperArmR,
  LowerArmR,
  HandR,
  UpperLegL,
  LowerLegL,
  FootL,
  ToesL,
  UpperLegR,
  LowerLegR,
  FootR,
  ToesR,
  // Swinging bones: hair and skirt. A body without them simply has no mesh weighted to them.
  HairBack,
  HairL,
  HairR,
  SkirtFront,
  SkirtBack,
  SkirtL,
  SkirtR,
  Count
};

inline constexpr int kBoneCount = static_cast<int>(Bone::Count);
inline constexpr int Index(Bone b) { return static_cast<int>(b); }

std::string_view BoneName(Bone b);
std::optional<Bone> BoneByName(std::string_view name);
// The fixed attachment names that bodies carry besides bone names: "Head",
// "RightHand", "LeftHand", "rightFoot_trigger", "leftFoot_trigger".
std::optional<Bone> AttachmentBone(std::string_view name);

// A local pose: each bone's rotation under its parent, and the hips' offset
// from their rest place (bob, crouch, lying down).
struct Pose {
  std::array<Quat, kBoneCount> rotation;
  Vec3 hips_offset{0};

  Pose() { rotation.fill(kIdentity); }
  Quat& operator[](Bone b) { return rotation[Index(b)]; }
  const Quat& operator[](Bone b) const { return rotation[Index(b)]; }
};

// Where each bone is in the body's model space after forward kinematics.
struct ModelPose {
  std::array<Vec3, kBoneCount> position{};
  std::array<Quat, kBoneCount> rotation{};

  Mat4 Matrix(Bone b) const;
};

class Skeleton {
 public:
  static constexpr float kDefaultHeight = 1.6f;

  // The rest pose standing upright, arms hanging, facing +Z, feet at y 0.
  explicit Skeleton(float height = kDefaultHeight);

  float height() const { return height_; }
  static std::optional<Bone> Parent(Bone b);
  // The bone's rest offset from its parent, in the parent's frame.
  Vec3 RestOffset(Bone b) const { return rest_offset_[Index(b)]; }
  // The rest pose in model space: rotations are all identity.
  Vec3 RestPosition(Bone b) const { return rest_position_[Index(b)]; }

  ModelPose Solve(const Pose& pose) const;
  // Re-solves the bones below (and including) `from` after their local
  // rotations changed, leaving the others as they are.
  void SolveBelow(const Pose& pose, Bone from, ModelPose& out) const;

  // Inverse rest matrices, for skinning: model matrix times this one.
  Mat4 InverseBind(Bone b) const;

 private:
  float height_;
  std::array<Vec3, kBoneCount> rest_offset_{};
  std::array<Vec3, kBoneCount> rest_position_{};
};

// A local rotation that turns `bone` so that its model-space rotation becomes
// `model_rotation`, given the model pose of its parent.
Quat LocalFromModel(const ModelPose& model, Bone bone, Quat model_rotation);

}  // namespace engine

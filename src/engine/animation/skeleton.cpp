#include "engine/animation/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct BoneInfo {
  std::string_view name;
  std::optional<Bone> parent;
  Vec3 offset;  // from the parent at rest, as a fraction of the height
};

// Proportions of a toy-like person whose head is a fifth of the height: hips
// at about half, shoulders at three quarters, hands hanging at the thigh.
// The table follows the enum, parents before children.
constexpr BoneInfo kBones[kBoneCount] = {
    {"Hips", std::nullopt, {0, 0.49f, 0}},
    {"Spine", Bone::Hips, {0, 0.07f, 0}},
    {"Chest", Bone::Spine, {0, 0.09f, 0.005f}},
    {"Neck", Bone::Chest, {0, 0.11f, -0.005f}},
    {"Head", Bone::Neck, {0, 0.04f, 0.005f}},
    {"ShoulderL", Bone::Chest, {-0.025f, 0.085f, 0}},
    {"UpperArmL", Bone::ShoulderL, {-0.075f, -0.005f, 0}},
    {"LowerArmL", Bone::UpperArmL, {0, -0.155f, 0}},
    {"HandL", Bone::LowerArmL, {0, -0.145f, 0}},
    {"ShoulderR", Bone::Chest, {0.025f, 0.085f, 0}},
    {"UpperArmR", Bone::ShoulderR, {0.075f, -0.005f, 0}},
    {"LowerArmR", Bone::UpperArmR, {0, -0.155f, 0}},
    {"HandR", Bone::LowerArmR, {0, -0.145f, 0}},
    {"UpperLegL", Bone::Hips, {-0.055f, -0.03f, 0}},
    {"LowerLegL", Bone::UpperLegL, {0, -0.215f, 0}},
    {"FootL", Bone::LowerLegL, {0, -0.205f, -0.005f}},
    {"ToesL", Bone::FootL, {0, -0.035f, 0.07f}},
    {"UpperLegR", Bone::Hips, {0.055f, -0.03f, 0}},
    {"LowerLegR", Bone::UpperLegR, {0, -0.215f, 0}},
    {"FootR", Bone::LowerLegR, {0, -0.205f, -0.005f}},
    {"ToesR", Bone::FootR, {0, -0.035f, 0.07f}},
    {"HairBack", Bone::Head, {0, 0.1f, -0.09f}},
    {"HairL", Bone::Head, {-0.085f, 0.09f, -0.02f}},
    {"HairR", Bone::Head, {0.085f, 0.09f, -0.02f}},
    {"SkirtFront", Bone::Hips, {0, -0.02f, 0.06f}},
    {"SkirtBack", Bone::Hips, {0, -0.02f, -0.06f}},
    {"SkirtL", Bone::Hips, {-0.075f, -0.02f, 0}},
    {"SkirtR", Bone::Hips, {0.075f, -0.02f, 0}},
};

struct Alias {
  std::string_view name;
  Bone bone;
};
constexpr Alias kAttachments[] = {
    {"Head", Bone::Head},
    {"RightHand", Bone::HandR},
    {"LeftHand", Bone::HandL},
    {"rightFoot_trigger", Bone::FootR},
    {"leftFoot_trigger", Bone::FootL},
};

}  // namespace

std::string_view BoneName(Bone b) { return kBones[Index(b)].name; }

std::optional<Bone> BoneByName(std::string_view name) {
  for (int i = 0; i < kBoneCount; ++i)
    if (kBones[i].name == name) return static_cast<Bone>(i);
  return std::nullopt;
}

std::optional<Bone> AttachmentBone(std::string_view name) {
  for (const Alias& a : kAttachments)
    if (a.name == name) return a.bone;
  return BoneByName(name);
}

std::optional<Bone> Skeleton::Parent(Bone b) { return kBones[Index(b)].parent; }

Skeleton::Skeleton(float height) : height_(height) {
  for (int i = 0; i < kBoneCount; ++i) {
    rest_offset_[i] = kBones[i].offset * height;
    const auto parent = kBones[i].parent;
    rest_position_[i] = (parent ? rest_position_[Index(*parent)] : Vec3{0}) + rest_offset_[i];
  }
}

ModelPose Skeleton::Solve(const Pose& pose) const {
  ModelPose out;
  SolveBelow(pose, Bone::Hips, out);
  return out;
}

void Skeleton::SolveBelow(const Pose& pose, Bone from, ModelPose& out) const {
  // Parents come first in the table, so one pass in order is enough. Bones
  // past `from` that do not hang below it are solved again to the same place.
  for (int i = Index(from); i < kBoneCount; ++i) {
    const auto parent = kBones[i].parent;
    if (!parent) {
      out.position[i] = rest_offset_[i] + pose.hips_offset;
      out.rotation[i] = pose.rotation[i];
      continue;
    }
    const int p = Index(*parent);
    out.position[i] = out.position[p] + out.rotation[p] * rest_offset_[i];
    out.rotation[i] = glm::normalize(out.rotation[p] * pose.rotation[i]);
  }
}

Mat4 Skeleton::InverseBind(Bone b) const { return glm::translate(Mat4{1}, -rest_position_[Index(b)]); }

Mat4 ModelPose::Matrix(Bone b) const {
  // The turn with the place as its last column: what a translation times the
  // turn comes to, without multiplying out the zeros.
  Mat4 m = glm::mat4_cast(rotation[Index(b)]);
  m[3] = Vec4(position[Index(b)], 1);
  return m;
}

Quat LocalFromModel(const ModelPose& model, Bone bone, Quat model_rotation) {
  const auto parent = Skeleton::Parent(bone);
  if (!parent) return model_rotation;
  return glm::normalize(glm::inverse(model.rotation[Index(*parent)]) * model_rotation);
}

}  // namespace engine

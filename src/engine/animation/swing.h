#pragma once
// Hair and skirt bones trail behind the body's movement and settle back:
// a damped spring per swinging bone, worked out only with the pose.

#include <array>

#include "engine/animation/skeleton.h"

namespace engine {

class SwingBones {
 public:
  static constexpr float kStiffness = 60;  // 1/s², how hard a lock springs back
  static constexpr float kDamping = 9;     // 1/s, how soon it stops swaying
  // Rest lag of a lock's tip, in height fractions per unit a second: at the
  // walking speed of 6 the hair trails by about a quarter of a right angle.
  static constexpr float kDrag = 0.008f;
  static constexpr float kMaxDegrees = 40;

  // Moves the springs on by `dt` for a body moving at `velocity` (model
  // space, units a second), and turns the swinging bones of `model` and `pose`.
  void Step(const Skeleton& skeleton, float dt, Vec3 velocity, Pose& pose, ModelPose& model);
  // Forgets the motion, after a jump in time or place.
  void Reset();

 private:
  static constexpr int kFirst = Index(Bone::HairBack);
  static constexpr int kCount = kBoneCount - kFirst;
  std::array<Vec3, kCount> lag_{};   // displacement of each bone's tip, model space
  std::array<Vec3, kCount> rate_{};  // its rate of change
};

}  // namespace engine

#pragma once
// Inverse kinematics on a body's model pose: a two-bone solve per limb with a
// pole direction, and a look-at spread over the spine, neck and head.

#include <array>

#include "engine/animation/animator.h"

namespace engine {

// The shortest rotation that turns direction `from` onto `to`.
Quat FromTo(Vec3 from, Vec3 to);

// New positions of the middle joint and tip of a chain root -> mid -> tip so
// that the tip reaches `target`, bending toward `pole`. An unreachable target
// straightens the chain toward it; the bone lengths never change.
struct TwoBoneSolution {
  Vec3 mid;
  Vec3 tip;
  bool reached;
};
TwoBoneSolution SolveTwoBone(Vec3 root, Vec3 mid, Vec3 tip, Vec3 target, Vec3 pole);

// Turns the limb upper -> lower -> end of `pose` so that `end` moves toward
// `target` (model space) by `weight`, and re-solves the model pose.
void SolveLimb(const Skeleton& skeleton, Pose& pose, ModelPose& model, Bone upper, Bone lower, Bone end,
               Vec3 target, float weight, Vec3 pole);

// Turns spine, chest, neck and head toward the look-at point (model space),
// each taking its share of what is left, within the clamp.
void ApplyLookAt(const Skeleton& skeleton, Pose& pose, ModelPose& model, const LookAtSettings& look,
                 Vec3 target);

enum class Effector { LeftHand, RightHand, LeftFoot, RightFoot };

struct IKEffector {
  Ref<Object> target;  // none: the effector is off
  float position_weight = 0;
  float rotation_weight = 0;
  Vec3 pole{0};  // which way the elbow or knee points, in the body's frame
};

// The full-body solver on a body beside its Animator: each effector pulls its
// hand or foot to its target's pose by its weights.
class FullBodyIK final : public Component {
 public:
  FullBodyIK();

  IKEffector& effector(Effector e) { return effectors_[static_cast<int>(e)]; }
  IKEffector& left_hand() { return effector(Effector::LeftHand); }
  IKEffector& right_hand() { return effector(Effector::RightHand); }
  IKEffector& left_foot() { return effector(Effector::LeftFoot); }
  IKEffector& right_foot() { return effector(Effector::RightFoot); }

  // Run by the animation system after the callbacks and the look-at.
  void Solve(Animator& animator);

 private:
  std::array<IKEffector, 4> effectors_;
};

}  // namespace engine

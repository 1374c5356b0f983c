/*
 * Bends arms and legs toward targets and turns the upper body toward a point, keeping a pose and
 * its model-space result in step. A change is worked out in model space, stored in the pose as a
 * local rotation, and the bones below are solved again so that later steps read current positions.
 * The pose and model pose must therefore agree on entry.
 */
#include "engine/animation/ik.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;
// Elbows point back and a little out, knees forward: the poles a resting person has.
constexpr Vec3 kElbowPoleL{-0.3f, 0, -1};
constexpr Vec3 kElbowPoleR{0.3f, 0, -1};
constexpr Vec3 kKneePole{0, 0, 1};
// Where the eyes sit above the head bone, as a fraction of the height.
constexpr float kEyeHeight = 0.09f;

// Turns `bone` by `delta` in model space and re-solves what hangs below it.
void TurnBone(const Skeleton& skeleton, Pose& pose, ModelPose& model, Bone bone, Quat delta) {
  // The delta multiplies on the left, so it turns about model axes; the parent's rotation in
  // `model` must be current for the local one to come out right.
  pose[bone] = LocalFromModel(model, bone, glm::normalize(delta * model.rotation[Index(bone)]));
  skeleton.SolveBelow(pose, bone, model);
}

Vec3 AnyPerpendicular(Vec3 v) {
  // Crossing with a near-parallel axis almost vanishes, so a unit vector close to vertical takes
  // kRight instead.
  const Vec3 c = Cross(v, std::abs(v.y) < 0.9f ? kUp : kRight);
  return Normalized(c);
}

}  // namespace

Quat FromTo(Vec3 from, Vec3 to) {
  const Vec3 u = Normalized(from), v = Normalized(to);
  if (Length(u) < kEpsilon || Length(v) < kEpsilon) return kIdentity;
  const float d = glm::dot(u, v);
  // Opposite directions leave both 1 + d and the cross product near zero, so any perpendicular
  // axis serves for the half turn.
  if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(u));
  const Vec3 c = glm::cross(u, v);
  // This is the half-angle quaternion before scaling: at 90 degrees it is 1 and a unit axis, which
  // normalizes to w 0.707, the cosine of 45.
  return glm::normalize(Quat{1 + d, c.x, c.y, c.z});
}

TwoBoneSolution SolveTwoBone(Vec3 root, Vec3 mid, Vec3 tip, Vec3 target, Vec3 pole) {
  const float upper = Distance(root, mid), lower = Distance(mid, tip);
  const Vec3 to_target = target - root;
  const float reach = Length(to_target);
  if (reach < kEpsilon || upper < kEpsilon || lower < kEpsilon) return {mid, tip, false};
  const Vec3 dir = to_target / reach;
  const float shortest = std::abs(upper - lower), longest = upper + lower;
  // A target too near is pushed out as well: with bones 3 and 4 and a target 0.5 away, d becomes 1
  // and `reached` is false.
  const float d = std::clamp(reach, shortest, longest);
  const bool reached = reach >= shortest - 1e-4f && reach <= longest + 1e-4f;

  // The bend plane holds the target direction and the pole; without a usable
  // pole the limb keeps bending the way it already does.
  Vec3 bend = pole - dir * glm::dot(pole, dir);
  if (Length(bend) < 1e-4f) bend = (mid - root) - dir * glm::dot(mid - root, dir);
  bend = Length(bend) < 1e-4f ? AnyPerpendicular(dir) : Normalized(bend);

  // Law of cosines at the root: bones 3 and 4 with d 5 give cosine 0.6 and sine 0.8, so the middle
  // joint sits 1.8 along `dir` and 2.4 toward `bend`.
  const float cos_root = std::clamp((upper * upper + d * d - lower * lower) / (2 * upper * d), -1.0f, 1.0f);
  const float sin_root = std::sqrt(std::max(0.0f, 1 - cos_root * cos_root));
  const Vec3 new_mid = root + dir * (upper * cos_root) + bend * (upper * sin_root);
  return {new_mid, root + dir * d, reached};
}

void SolveLimb(const Skeleton& skeleton, Pose& pose, ModelPose& model, Bone upper, Bone lower, Bone end,
               Vec3 target, float weight, Vec3 pole) {
  weight = Clamp01(weight);
  if (weight <= 0 || !IsFinite(target)) return;
  const Vec3 root = model.position[Index(upper)];
  const Vec3 mid = model.position[Index(lower)];
  const Vec3 tip = model.position[Index(end)];
  // The weight moves the goal, not the angles: half weight aims midway between tip and target.
  const Vec3 goal = tip + (target - tip) * weight;
  const TwoBoneSolution s = SolveTwoBone(root, mid, tip, goal, pole);
  TurnBone(skeleton, pose, model, upper, FromTo(mid - root, s.mid - root));
  // The first turn has already carried the lower joint and the end, so both are read again; the
  // old positions would give a wrong second turn.
  const Vec3 new_mid = model.position[Index(lower)];
  TurnBone(skeleton, pose, model, lower, FromTo(model.position[Index(end)] - new_mid, s.tip - new_mid));
}

void ApplyLookAt(const Skeleton& skeleton, Pose& pose, ModelPose& model, const LookAtSettings& look,
                 Vec3 target) {
  if (look.weight <= 0 || !IsFinite(target)) return;
  const Vec3 eye_offset{0, kEyeHeight * skeleton.height(), 0};
  auto eye = [&] {
    return model.position[Index(Bone::Head)] + model.rotation[Index(Bone::Head)] * eye_offset;
  };
  auto facing = [&] { return model.rotation[Index(Bone::Head)] * kForward; };

  const Vec3 eye0 = eye(), forward0 = facing();
  const float distance = Distance(target, eye0);
  if (distance < kEpsilon) return;
  // Clamp: 0 lets the head turn all the way round, 1 not at all.
  const float max_angle = 180 * (1 - look.clamp);
  const float angle = Angle(forward0, target - eye0);
  float fraction = look.weight;
  // With clamp 0.5 the limit is 90 degrees; a target at 120 scales the fraction by 0.75, so full
  // weight aims 90 degrees off.
  if (angle > max_angle) fraction *= max_angle / angle;
  const Quat aim = glm::slerp(kIdentity, FromTo(forward0, target - eye0), fraction);
  const Vec3 goal = eye0 + (aim * forward0) * distance;

  // Each bone takes its share of the turn still left, from the hips up, so
  // the body leans in a little and the head finishes the look.
  const struct {
    Bone bone;
    float share;
  } chain[] = {{Bone::Spine, look.body * 0.4f},
               {Bone::Chest, look.body * 0.5f},
               {Bone::Neck, look.head * 0.5f},
               {Bone::Head, look.head}};
  // Facing and eye are measured afresh for each link. With body 0.5 and head 1, a 90 degree turn
  // leaves about 72, 54, 27 and then 0 degrees.
  for (const auto& link : chain) {
    if (link.share <= 0) continue;
    const Quat left = FromTo(facing(), goal - eye());
    TurnBone(skeleton, pose, model, link.bone, glm::slerp(kIdentity, left, link.share));
  }
}

FullBodyIK::FullBodyIK() {
  effectors_[static_cast<int>(Effector::LeftHand)].pole = kElbowPoleL;
  effectors_[static_cast<int>(Effector::RightHand)].pole = kElbowPoleR;
  effectors_[static_cast<int>(Effector::LeftFoot)].pole = kKneePole;
  effectors_[static_cast<int>(Effector::RightFoot)].pole = kKneePole;
}

void FullBodyIK::Solve(Animator& animator) {
  static constexpr struct {
    Effector effector;
    Bone upper, lower, end;
  } kLimbs[] = {{Effector::LeftHand, Bone::UpperArmL, Bone::LowerArmL, Bone::HandL},
                {Effector::RightHand, Bone::UpperArmR, Bone::LowerArmR, Bone::HandR},
                {Effector::LeftFoot, Bone::UpperLegL, Bone::LowerLegL, Bone::FootL},
                {Effector::RightFoot, Bone::UpperLegR, Bone::LowerLegR, Bone::FootR}};
  const Transform& body = animator.transform();
  const Quat to_model = glm::inverse(body.rotation());
  Pose& pose = animator.pose();
  ModelPose& model = animator.model_pose();
  for (const auto& limb : kLimbs) {
    const IKEffector& e = effectors_[static_cast<int>(limb.effector)];
    Object* target = e.target.get();
    if (!target) continue;
    // Position goes first: bending the limb also turns its end bone, and the rotation step starts
    // from that result.
    if (e.position_weight > 0)
      SolveLimb(animator.skeleton(), pose, model, limb.upper, limb.lower, limb.end,
                body.InverseTransformPoint(target->transform().position()), e.position_weight, e.pole);
    if (e.rotation_weight > 0) {
      const Quat wanted = to_model * target->transform().rotation();
      const Quat now = model.rotation[Index(limb.end)];
      pose[limb.end] = LocalFromModel(model, limb.end, glm::slerp(now, wanted, Clamp01(e.rotation_weight)));
      animator.skeleton().SolveBelow(pose, limb.end, model);
    }
  }
}

}  // namespace engine

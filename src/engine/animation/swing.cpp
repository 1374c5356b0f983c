#include "engine/animation/swing.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ik.h"

namespace engine {
namespace {

// The w of a turn by the most a bone may swing, a little over so that a turn
// right at the limit is still measured.
const float kLimitW = std::cos(glm::radians(SwingBones::kMaxDegrees) / 2) + 1e-6f;

}  // namespace

void SwingBones::Reset() {
  lag_.fill(Vec3{0});
  rate_.fill(Vec3{0});
}

void SwingBones::Step(const Skeleton& skeleton, float dt, Vec3 velocity, Pose& pose, ModelPose& model) {
  if (dt <= 0 || !IsFinite(velocity)) return;
  // Long frames would make the spring explode: step it in small slices.
  constexpr float kSlice = 1 / 120.0f;
  const Vec3 target = -velocity * (kDrag * skeleton.height());
  for (float left = std::min(dt, 0.1f); left > 1e-6f; left -= kSlice) {
    const float h = std::min(left, kSlice);
    for (int i = 0; i < kCount; ++i) {
      rate_[i] += (kStiffness * (target - lag_[i]) - kDamping * rate_[i]) * h;
      lag_[i] += rate_[i] * h;
    }
  }
  for (int i = 0; i < kCount; ++i) {
    const Bone bone = static_cast<Bone>(kFirst + i);
    // A lock or a skirt panel hangs down from its root, a tenth of the height
    // long. (Its root lies up and behind the head, but turning the bone so
    // that direction trails would throw the hanging part forward.)
    const Vec3 along = model.rotation[Index(bone)] * Vec3{0, -0.1f * skeleton.height(), 0};
    Vec3 lag = lag_[i] - along * (glm::dot(lag_[i], along) / glm::dot(along, along));
    Quat turn = FromTo(along, along + lag);
    // The shortest turn's w falls as its angle grows, so only a turn near
    // the limit or past it needs its angle worked out.
    if (turn.w < kLimitW)
      if (const float angle = glm::degrees(glm::angle(turn)); angle > kMaxDegrees)
        turn = glm::slerp(kIdentity, turn, kMaxDegrees / angle);
    const Quat swung = glm::normalize(turn * model.rotation[Index(bone)]);
    pose[bone] = LocalFromModel(model, bone, swung);
    // Nothing hangs from a lock or a panel, so turning it moves no other bone.
    model.rotation[Index(bone)] = swung;
  }
}

}  // namespace engine

#pragma once
// Runs every body's animation in the frame's animation stage: clocks and clip
// events for everyone, always; the pose, the inverse-kinematics pass and the
// bone objects only for bodies that are seen or flagged to animate always.

#include <array>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

class Animator;

class AnimationSystem final : public System {
 public:
  void Animate(Game& game, float dt) override;

  // Animators register themselves when enabled; add the system before the scene is built.
  void Register(Animator& animator);

  // Bodies whose pose was worked out in the last frame.
  int posed_last_frame() const { return posed_last_frame_; }

  // Metres from the main camera beyond which a seen body is posed only every
  // second, and every fourth, frame: a crowd far off moves no less for it, and
  // the bodies take turns so that each frame poses a like share. Bodies that
  // animate always are posed every frame wherever they are.
  std::array<float, 2> slower_pose_distances{14, 30};

 private:
  // How many frames apart `animator` is posed, seen from `camera` (none: every frame).
  int PoseInterval(const Animator& animator, const Vec3* camera) const;

  std::vector<Ref<Animator>> animators_;
  int posed_last_frame_ = 0;
};

}  // namespace engine

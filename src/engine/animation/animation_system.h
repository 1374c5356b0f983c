#pragma once
// Runs every body's animation in the frame's animation stage: clocks and clip
// events for everyone, always; the pose, the inverse-kinematics pass and the
// bone objects only for bodies that are seen or flagged to animate always.

#include <vector>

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

 private:
  std::vector<Ref<Animator>> animators_;
  int posed_last_frame_ = 0;
};

}  // namespace engine

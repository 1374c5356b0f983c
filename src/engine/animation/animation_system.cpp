#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
  const bool known = std::any_of(animators_.begin(), animators_.end(),
                                 [&](const Ref<Animator>& r) { return r.get() == &animator; });
  if (!known) animators_.emplace_back(&animator);
}

int AnimationSystem::PoseInterval(const Animator& animator, const Vec3* camera) const {
  if (!camera || animator.culling == CullingMode::AlwaysAnimate) return 1;
  const float metres = Distance(*camera, animator.transform().position());
  return metres > slower_pose_distances[1] ? 4 : metres > slower_pose_distances[0] ? 2 : 1;
}

void AnimationSystem::Animate(Game& game, float dt) {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  // Events may create or destroy bodies: a body made now waits for the next
  // frame, and each is checked to be still there. By index, as the list may grow.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i].get(); a && a->IsActiveAndEnabled()) a->Advance(dt);
  posed_last_frame_ = 0;
  const render::Camera* camera = render::RenderSystem::MainCamera(game);
  const Vec3 eye = camera ? camera->transform().position() : Vec3{0};
  const unsigned long long frame = game.time().frame;
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->IsActiveAndEnabled() || !a->NeedsPose()) continue;
    // A body not yet posed, or not posed last time it was due, is posed at once.
    const auto interval = static_cast<unsigned long long>(PoseInterval(*a, camera ? &eye : nullptr));
    const auto posed = a->posed_frame();
    if (interval > 1 && posed && frame - *posed < interval && (frame + i) % interval != 0) continue;
    a->Evaluate();
    a->RunIK();
    a->Publish();
    ++posed_last_frame_;
  }
}

}  // namespace engine

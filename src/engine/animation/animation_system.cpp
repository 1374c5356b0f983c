#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
  const bool known = std::any_of(animators_.begin(), animators_.end(),
                                 [&](const Ref<Animator>& r) { return r.get() == &animator; });
  if (!known) animators_.emplace_back(&animator);
}

void AnimationSystem::Animate(Game&, float dt) {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  // Events may create or destroy bodies: walk a copy, and check each is still there.
  const std::vector<Ref<Animator>> all = animators_;
  for (const Ref<Animator>& a : all)
    if (a && a->IsActiveAndEnabled()) a->Advance(dt);
  posed_last_frame_ = 0;
  for (const Ref<Animator>& a : all) {
    if (!a || !a->IsActiveAndEnabled() || !a->NeedsPose()) continue;
    a->Evaluate();
    a->RunIK();
    a->Publish();
    ++posed_last_frame_;
  }
}

}  // namespace engine

#include "player/animation/player_animator.h"

#include "engine/animation/base_clips.h"
#include "engine/animation/controller.h"

std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddBool("ground", true);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("idle", engine::HumanClip("idle"));
    base.AddState("walk", engine::HumanClip("walk"));
    base.AddTransition("idle", "walk").When("speed", engine::Test::Greater, 0.1f).Blend(0.2f);
    base.AddTransition("walk", "idle").When("speed", engine::Test::Less, 0.1f).Blend(0.2f);
    return c;
  }();
  return controller;
}

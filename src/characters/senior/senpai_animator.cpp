#include "characters/senior/senpai_animator.h"

#include "characters/anim/npc_animator.h"
#include "characters/senior/senpai_ai.h"
#include "engine/animation/controller.h"
#include "player/talk/talk_clips.h"
#include "player/talk/talk_options.h"

std::shared_ptr<const engine::AnimatorController> SenpaiController() {
  static const auto controller = [] {
    using engine::Test;
    constexpr float kBlendIn = 0.2f, kBlendOut = 0.25f;
    auto c = std::make_shared<engine::AnimatorController>(*npc_animator::StudentController());
    engine::Layer& base = c->layer(0);
    // The same peck as the player's: its "AnimKiss" events bring the player
    // close and put the senior's collider off and on again.
    base.AddState("kiss", TalkGestureClip(TalkAction::Kiss));
    base.AddAnyTransition("kiss")
        .When("AisatsuTrigger")
        .When("AisatsuNo", Test::Equals, static_cast<float>(SenpaiAI::kGestureKiss))
        .Blend(kBlendIn);
    base.AddTransition("kiss", "idle").ExitTime(0.95f).Blend(kBlendOut);
    return c;
  }();
  return controller;
}

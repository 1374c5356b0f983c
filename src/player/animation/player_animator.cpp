#include "player/animation/player_animator.h"

#include <algorithm>

#include "engine/animation/base_clips.h"
#include "engine/animation/controller.h"
#include "engine/animation/skeleton.h"
#include "player/animation/weapon_clips.h"
#include "player/reach/reach_clips.h"
#include "player/talk/talk_clips.h"

namespace {

constexpr float kRunFrom = 0.6f;  // stick deflection where walking turns into running
constexpr float kMove = 0.1f;
constexpr float kSlowest = 0.3f;  // a slow shuffle still steps
constexpr float kStill = 0.05f;

// A state of the base layer: its name, its clip, and whether the movement
// sets its rate. Adding a clip to the player is one line here.
struct StateRow {
  const char* name;
  const char* clip;
  bool paced;
};
constexpr StateRow kStates[] = {
    {"idle", "idle", false}, {"walk", "walk", true},  {"run", "run", true},
    {"jump", "jump", false}, {"fall", "fall", false}, {"crouch", "crouch_walk", true},
    {"swim", "swim", true},  {"sit", "sit", false},   {"bed", "lie_down", false},
};

}  // namespace

std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController() {
  using engine::Test;
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddFloat("angle");
    c->AddFloat("rate", 1);
    c->AddBool("ground", true);
    for (const char* flag : {"bSit", "bBed", "bPickUp", "bPush", "bDokidoki", "bAttackFlag", "bSwim"})
      c->AddBool(flag);
    c->AddInt("WeponNo");
    c->AddInt("ActionNo", -1);  // the player's talk gesture; -1 on everyone else's body
    for (const char* trigger : {"JumpTrigger", "CrouchTrigger", "SlashTrigger", "NageruTrigger"})
      c->AddTrigger(trigger);

    auto& base = c->AddLayer("Base Layer");
    base.ik_pass = true;  // the head look
    for (const StateRow& row : kStates) {
      auto& state = base.AddState(row.name, engine::HumanClip(row.clip));
      if (row.paced) state.speed_parameter = "rate";
    }
    base.SetDefault("idle");

    base.AddTransition("idle", "walk").When("speed", Test::Greater, kMove).Blend(0.2f);
    base.AddTransition("walk", "idle").When("speed", Test::Less, kMove).Blend(0.2f);
    base.AddTransition("walk", "run").When("speed", Test::Greater, kRunFrom).Blend(0.25f);
    base.AddTransition("run", "walk").When("speed", Test::Less, kRunFrom).Blend(0.25f);
    base.AddTransition("run", "idle").When("speed", Test::Less, kMove).Blend(0.25f);

    for (const char* from : {"idle", "walk", "run", "crouch"}) {
      base.AddTransition(from, "jump").When("JumpTrigger").Blend(0.1f);
      base.AddTransition(from, "swim").When("bSwim").Blend(0.4f);
    }
    for (const char* from : {"idle", "walk", "run"}) {
      base.AddTransition(from, "fall").WhenNot("ground").Blend(0.3f);
      base.AddTransition(from, "crouch").When("CrouchTrigger").Blend(0.2f);
    }
    base.AddTransition("fall", "jump").When("JumpTrigger").Blend(0.1f);  // an air jump
    base.AddTransition("jump", "fall").ExitTime(0.95f).WhenNot("ground").Blend(0.3f);
    base.AddTransition("jump", "idle").ExitTime(0.4f).When("ground").Blend(0.2f);
    base.AddTransition("fall", "idle").When("ground").Blend(0.15f);
    base.AddTransition("crouch", "idle").When("CrouchTrigger").Blend(0.2f);
    base.AddTransition("swim", "idle").WhenNot("bSwim").Blend(0.4f);
    // Jumped or fallen into the water, the body swims once it is in.
    for (const char* from : {"jump", "fall"}) base.AddTransition(from, "swim").When("bSwim").Blend(0.4f);

    AddReachStates(*c, base);  // seats, beds, picking up and throwing
    AddWeaponStates(base);     // taking, riding and every attack
    AddTalkGestures(*c, base);
    return c;
  }();
  return controller;
}

float PlayerLocomotionRate(std::string_view state, float ground_speed) {
  for (const StateRow& row : kStates)
    if (row.paced && state == row.name) {
      const auto clip = engine::HumanClip(row.clip);
      if (ground_speed < kStill) return 0;  // a crouch held still keeps its pose
      return clip ? std::max(kSlowest,
                             engine::PlaybackRateFor(*clip, ground_speed, engine::Skeleton::kDefaultHeight))
                  : 1.f;
    }
  return 1;
}

#include "player/reach/reach_clips.h"

#include <memory>

#include "engine/animation/base_clips.h"
#include "engine/animation/controller.h"

namespace {

using engine::Bone;
using engine::Clip;
using engine::Loop;

// Getting onto a seat or a bed: the shared pose, held, which the blend from
// standing eases into. The start key frame puts the body on the seat, the end
// one says it has settled.
std::shared_ptr<const Clip> Settle(const char* name, const char* event, float seconds,
                                   std::initializer_list<engine::BoneKey> pose, engine::Vec3 hips) {
  auto c = std::make_shared<Clip>(name, seconds, Loop::No);
  c->Key(0, pose, hips).Event(0, event, "start").Event(seconds, event, "end");
  return c;
}

std::shared_ptr<const Clip> SitDown() {
  return Settle("sit_down", "AnimationSit", 0.5f,
                {{Bone::UpperLegL, {-88, 0, -4}},
                 {Bone::UpperLegR, {-88, 0, 4}},
                 {Bone::LowerLegL, {86, 0, 0}},
                 {Bone::LowerLegR, {86, 0, 0}},
                 {Bone::UpperArmL, {-28, 0, -8}},
                 {Bone::UpperArmR, {-28, 0, 8}},
                 {Bone::LowerArmL, {-52, 0, 0}},
                 {Bone::LowerArmR, {-52, 0, 0}},
                 {Bone::Spine, {4, 0, 0}}},
                {0, -0.2f, -0.02f});
}

std::shared_ptr<const Clip> LieDown() {
  return Settle("lie_down_start", "AnimationBed", 0.6f,
                {{Bone::Hips, {-90, 0, 0}},
                 {Bone::Neck, {12, 0, 0}},
                 {Bone::Head, {8, 0, 0}},
                 {Bone::UpperArmL, {0, 0, -12}},
                 {Bone::UpperArmR, {0, 0, 12}},
                 {Bone::FootL, {25, 0, -5}},
                 {Bone::FootR, {25, 0, 5}}},
                {0, -0.42f, -0.05f});
}

// A held body swung up over the head and let go behind: the release is at the top.
std::shared_ptr<const Clip> Throw() {
  auto c = std::make_shared<Clip>("nageru", 0.9f, Loop::No);
  c->Key(0.0f, {{Bone::UpperArmL, {-80, 0, 0}},
                {Bone::UpperArmR, {-80, 0, 0}},
                {Bone::LowerArmL, {-10, 0, 0}},
                {Bone::LowerArmR, {-10, 0, 0}},
                {Bone::Spine, {10, 0, 0}}})
      .Key(0.3f, {{Bone::UpperArmL, {-175, 0, -5}},
                  {Bone::UpperArmR, {-175, 0, 5}},
                  {Bone::LowerArmL, {-15, 0, 0}},
                  {Bone::LowerArmR, {-15, 0, 0}},
                  {Bone::Spine, {-18, 0, 0}},
                  {Bone::Chest, {-10, 0, 0}}})
      .Key(0.9f, {{Bone::UpperArmL, {-20, 0, -8}},
                  {Bone::UpperArmR, {-20, 0, 8}},
                  {Bone::LowerArmL, {-10, 0, 0}},
                  {Bone::LowerArmR, {-10, 0, 0}},
                  {Bone::Spine, {0, 0, 0}},
                  {Bone::Chest, {0, 0, 0}}})
      .Event(0.02f, "AnimNageru", "start")
      .Event(0.32f, "AnimNageru", "end");
  return c;
}

}  // namespace

void AddReachStates(engine::AnimatorController& controller, engine::Layer& base) {
  using engine::Test;
  controller.AddBool("bPool");  // in a pool volume; the swim follows the controller's own flag
  base.AddState("sit_down", SitDown());
  base.AddState("bed_down", LieDown());
  base.AddState("nageru", Throw());

  // A seat or a bed is taken standing still; walking off clears the bool.
  base.AddTransition("idle", "sit_down").When("bSit").Blend(0.3f);
  base.AddTransition("sit_down", "sit").ExitTime(1).Blend(0.05f);
  base.AddTransition("idle", "bed_down").When("bBed").Blend(0.4f);
  base.AddTransition("bed_down", "bed").ExitTime(1).Blend(0.05f);
  for (const char* state : {"sit_down", "sit"}) base.AddTransition(state, "idle").WhenNot("bSit").Blend(0.3f);
  for (const char* state : {"bed_down", "bed"}) base.AddTransition(state, "idle").WhenNot("bBed").Blend(0.4f);

  // The pick-up itself is the weapons' clip.
  for (const char* from : {"idle", "walk", "run"}) {
    base.AddTransition(from, "nageru").When("NageruTrigger").Blend(0.1f);
  }
  base.AddTransition("nageru", "idle").ExitTime(1).Blend(0.2f);
}

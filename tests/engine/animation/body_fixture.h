/*
 * Gives each test a fresh game with an animation system and a bare body, to which the test adds
 * its own animator and components before stepping time with Run. SmallController joins its states
 * by parameters whose start values leave the body in idle until a test changes one. The idle clip
 * can be swapped, so one graph serves tests of events, reaching and looking alike.
 */
#pragma once
// A game with the animation system and one body on a small controller:
// idle <-> sit on "bSit", a "jump" trigger that returns by exit time, a fall
// from any state while not "ground", and a clip whose events are counted.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/scene/game.h"

namespace engine::testing {

// Counts every clip event that reaches the body, by "operation:argument".
class EventCounter final : public Component {
 public:
  // Reading a key that never came inserts it with a count of 0. An event without an argument keeps
  // the colon, as in "Begin:".
  std::map<std::string, int> seen;

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override {
    ++seen[std::string(name) + ":" + std::string(argument)];
    return true;
  }
};

inline std::shared_ptr<AnimatorController> SmallController(std::shared_ptr<const Clip> idle_clip = nullptr) {
  if (!idle_clip)
    idle_clip = std::make_shared<Clip>(std::move(Clip("idle", 1.0f, Loop::Yes)
                                                     .Key(0, {{Bone::Head, {0, 0, 0}}})
                                                     .Key(0.5f, {{Bone::Head, {10, 0, 0}}})));
  auto sit = std::make_shared<Clip>(Clip("sit", 1.0f, Loop::Yes).Key(0, {{Bone::Head, {0, 90, 0}}}));
  auto jump = std::make_shared<Clip>(
      std::move(Clip("jump", 0.5f, Loop::No).Key(0, {{Bone::Spine, {20, 0, 0}}}).Event(0.5f, "Landed")));
  auto fall = std::make_shared<Clip>(Clip("fall", 1.0f, Loop::Yes).Key(0, {{Bone::Spine, {-10, 0, 0}}}));

  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("speed");
  // The start value -1 is not the 1 that leads to "wave", just as "ground" starts true so that the
  // any-state rule into "fall" holds off.
  c->AddInt("ActionNo", -1);
  c->AddBool("bSit");
  c->AddBool("ground", true);
  c->AddTrigger("jump");
  Layer& base = c->AddLayer("Base Layer");
  base.ik_pass = true;
  base.AddState("idle", idle_clip);
  base.AddState("sit", sit);
  base.AddState("jump", jump);
  base.AddState("fall", fall);
  // "wave" and "run" play the sit clip too, so the state tells them apart, not the pose.
  base.AddState("wave", sit);
  base.AddState("run", sit);
  base.AddTransition("idle", "sit").When("bSit").Blend(0.5f);
  base.AddTransition("sit", "idle").WhenNot("bSit").Blend(0.5f);
  base.AddTransition("idle", "jump").When("jump").Blend(0);
  base.AddTransition("jump", "idle").ExitTime(1).Blend(0);
  base.AddTransition("idle", "wave").When("ActionNo", Test::Equals, 1).Blend(0);
  base.AddTransition("idle", "run").When("speed", Test::Greater, 0.5f).Blend(0);
  base.AddTransition("fall", "idle").When("ground").Blend(0);
  base.AddAnyTransition("fall").WhenNot("ground").Blend(0);
  return c;
}

struct BodyFixture : ::testing::Test {
  Game game;
  // Members are built in the order written, so game must stay above the two that are made from it.
  AnimationSystem& system = game.AddSystem(std::make_unique<AnimationSystem>());
  Object& body = game.Create("Body");

  Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller = SmallController(),
                         float height = Skeleton::kDefaultHeight) {
    return body.AddComponent<Animator>(std::move(controller), height);
  }
  void Run(int frames, float fps = 60) {
    for (int i = 0; i < frames; ++i) game.Frame(1 / fps);
  }
};

}  // namespace engine::testing

#include "characters/anim/npc_animator.h"

#include <initializer_list>
#include <string>

#include "characters/anim/npc_clips.h"
#include "engine/animation/base_clips.h"
#include "engine/animation/controller.h"

namespace npc_animator {
namespace {

using engine::Condition;
using engine::Layer;
using engine::Test;

constexpr float kBlend = 0.25f;
constexpr float kSettle = 0.35f;  // into and out of a seat or a held pose
constexpr float kCameraHoldCycles = 4;

Condition Negated(const Condition& c) {
  switch (c.test) {
    case Test::If:
      return {c.parameter, Test::IfNot, c.threshold};
    case Test::IfNot:
      return {c.parameter, Test::If, c.threshold};
    case Test::Greater:
      return {c.parameter, Test::Less, c.threshold};
    case Test::Less:
      return {c.parameter, Test::Greater, c.threshold};
    case Test::Equals:
      return {c.parameter, Test::NotEqual, c.threshold};
    case Test::NotEqual:
      return {c.parameter, Test::Equals, c.threshold};
  }
  return c;
}

Condition Is(const char* parameter, int value) {
  return {parameter, Test::Equals, static_cast<float>(value)};
}
Condition Set(const char* parameter) { return {parameter, Test::If, 0}; }
Condition Unset(const char* parameter) { return {parameter, Test::IfNot, 0}; }
Condition Still() { return {"speed", Test::Less, kMove}; }

// Standing, walking and running, paced by "speed" so the feet keep up with the agent.
Layer& Locomotion(engine::AnimatorController& c) {
  c.AddFloat("speed");
  auto& base = c.AddLayer("Base Layer");
  base.ik_pass = true;  // the head looks at what startles or threatens
  const auto& human = engine::HumanClips();
  base.AddState("idle", human.idle).random_phase = true;
  base.AddState("walk", human.walk, 1 / human.walk->ground_speed()).speed_parameter = "speed";
  base.AddState("run", human.run, 1 / human.run->ground_speed()).speed_parameter = "speed";
  base.AddTransition("idle", "walk").When("speed", Test::Greater, kMove).Blend(0.2f);
  base.AddTransition("idle", "run").When("speed", Test::Greater, kRunFrom).Blend(0.2f);
  base.AddTransition("walk", "idle").When("speed", Test::Less, kMove).Blend(0.2f);
  base.AddTransition("walk", "run").When("speed", Test::Greater, kRunFrom).Blend(kBlend);
  base.AddTransition("run", "walk").When("speed", Test::Less, kRunFrom).Blend(kBlend);
  base.AddTransition("run", "idle").When("speed", Test::Less, kMove).Blend(kBlend);
  return base;
}

// A state entered from standing while every condition holds, and left back to
// standing as soon as one does not. Held states are entered only from idle, so
// a greeting or a strike is never cut short by the pose it interrupted.
void Held(Layer& base, const std::string& name, npc_clips::ClipPtr clip,
          std::initializer_list<Condition> when, float blend = kSettle) {
  base.AddState(name, std::move(clip));
  // The way in is finished before the ways out are added: adding moves the transitions.
  auto& in = base.AddTransition("idle", name).Blend(blend);
  for (const Condition& c : when) in.When(c.parameter, c.test, c.threshold);
  for (const Condition& c : when) {
    const Condition out = Negated(c);
    base.AddTransition(name, "idle").When(out.parameter, out.test, out.threshold).Blend(blend);
  }
}

// A movement played once from whatever was going on, then back to standing.
engine::Transition& Once(Layer& base, const std::string& name, npc_clips::ClipPtr clip,
                         std::initializer_list<Condition> when, float blend = 0.15f) {
  base.AddState(name, std::move(clip));
  base.AddTransition(name, "idle").ExitTime(0.95f).Blend(kBlend);
  auto& in = base.AddAnyTransition(name).Blend(blend);
  for (const Condition& c : when) in.When(c.parameter, c.test, c.threshold);
  return in;
}

// The clubs whose strikes differ from a plain slap.
constexpr int kFootballClub = 1, kBasketClub = 4, kKarateClub = 9;

void StudentParameters(engine::AnimatorController& c) {
  for (const char* flag : {"sit", "shock", "bTalk", "bClub", "bSwim", "bEat"}) c.AddBool(flag);
  for (const char* number : {"SitNo", "ClubNo", "TalkNo", "AisatsuNo", "CameraNo"}) c.AddInt(number);
  for (const char* trigger : {"SitTrigger", "SlashTrigger", "AisatsuTrigger", "CameraTrigger", "TalkTrigger",
                              "KickTrigger", "SparTrigger"})
    c.AddTrigger(trigger);
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> StudentController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    Layer& base = Locomotion(*c);
    StudentParameters(*c);
    namespace clips = npc_clips;

    // Strikes, by the club that plays: the first that matches is taken.
    Once(base, "tackle", clips::Tackle(), {Set("SlashTrigger"), Is("ClubNo", kFootballClub)});
    Once(base, "steal", clips::Steal(), {Set("SlashTrigger"), Is("ClubNo", kBasketClub)});
    Once(base, "punch", clips::Punch(), {Set("SlashTrigger"), Is("ClubNo", kKarateClub)});
    Once(base, "strike", clips::Strike(), {Set("SlashTrigger")});
    for (int n = 0; n < clips::kGreetings; ++n) {
      const std::string name = "greet" + std::to_string(n);
      Once(base, name, clips::Greeting(n), {Set("AisatsuTrigger"), Is("AisatsuNo", n)}, 0.2f);
      base.AddTransition(name, "idle").When("speed", Test::Greater, kMove).Blend(kBlend);
    }
    // A pose for the camera is held a while, and given up when the student walks off.
    for (int n = 0; n < clips::kCameraPoses; ++n) {
      const std::string name = "camera" + std::to_string(n);
      base.AddState(name, clips::CameraPose(n));
      base.AddAnyTransition(name)
          .When("CameraTrigger")
          .When("CameraNo", Test::Equals, static_cast<float>(n))
          .Blend(kSettle);
      base.AddTransition(name, "idle").ExitTime(kCameraHoldCycles).Blend(kSettle);
      base.AddTransition(name, "idle").When("speed", Test::Greater, kMove).Blend(kBlend);
    }

    // The members' own play at their club.
    Once(base, "kick", clips::Kick(), {Set("KickTrigger")});
    Once(base, "spar", clips::SparringPunch(), {Set("SparTrigger")}, 0.1f);

    Held(base, "shock", clips::Shock(), {Set("shock"), Still()}, 0.15f);
    Held(base, "swim", engine::HumanClips().swim, {Set("bSwim")}, 0.4f);
    for (int n = 0; n < clips::kClubs; ++n)
      Held(base, "club" + std::to_string(n), clips::ClubActivity(n),
           {Set("bClub"), Is("ClubNo", n), Unset("bSwim"), Still()});
    Held(base, "eat", clips::Eat(), {Set("sit"), Set("bEat"), Unset("bClub")});
    for (int n = 0; n < clips::kSits; ++n)
      Held(base, "sit" + std::to_string(n), clips::Sit(n), {Set("sit"), Unset("bClub"), Is("SitNo", n)});
    for (int n = 0; n < clips::kChats; ++n)
      Held(base, "chat" + std::to_string(n), clips::Chat(n),
           {Set("bTalk"), Is("TalkNo", n), Unset("sit"), Still()});
    return c;
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> TeacherController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    Layer& base = Locomotion(*c);
    c->AddBool("sit");
    c->AddBool("bTeach");
    for (const char* trigger : {"SitTrigger", "SlashTrigger", "ohayou", "byebye", "PhoneTrigger"})
      c->AddTrigger(trigger);
    namespace clips = npc_clips;

    Once(base, "strike", clips::TeacherStrike(), {Set("SlashTrigger")});
    Once(base, "phone", clips::Phone(), {Set("PhoneTrigger")}, 0.3f);
    Once(base, "bow", clips::Bow(), {Set("ohayou")}, 0.2f);
    Once(base, "wave", clips::Wave(), {Set("byebye")}, 0.2f);
    Held(base, "sit", clips::Sit(0), {Set("sit")});
    Held(base, "lecture", clips::Lecture(), {Set("bTeach"), Still()});
    return c;
  }();
  return controller;
}

}  // namespace npc_animator

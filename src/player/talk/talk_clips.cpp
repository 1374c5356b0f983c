/*
 * Builds five one-shot gesture clips from key frames and wires them into an animator controller.
 * Gestures ties each clip to its action and state name, and both the lookup by action and the
 * wiring read that one table. AddTalkGestures leads from the moving states into a gesture on a
 * shared trigger, chosen by "ActionNo" for the player and by "AisatsuNo" for everyone else, and
 * back to idle when the clip runs out. The clips carry events at the moment the pose is reached,
 * so changing a key time means moving its event too.
 */
#include "player/talk/talk_clips.h"

#include <array>

#include "engine/animation/controller.h"
#include "player/talk/talk_options.h"

namespace {

using engine::Bone;
using engine::Clip;
using engine::Loop;
using engine::Vec3;

// In seconds of cross-fade: into a gesture, and the slightly longer way back to idle.
constexpr float kBlendIn = 0.2f, kBlendOut = 0.3f;
// Matches no TalkAction value, so the transitions of the player and of other people cannot both
// fit one trigger.
constexpr int kNotThePlayer = -1;

// The right arm at rest, as the idle holds it, for a gesture to return to.
constexpr Vec3 kArmDown{4, -4, 11};

// The forearm goes to -85 at 0.55 and again at 1.05, with -20 between them, which makes the two
// pulls. The event sits on the first pull, so the partner reacts before the gesture is over.
Clip Beckon() {
  // The arm reaches out, then the forearm draws in twice: "this way".
  Clip c("talk_follow_me", 1.5f, Loop::No);
  c.Key(0, {{Bone::UpperArmR, kArmDown}, {Bone::LowerArmR, {-16, 0, 0}}, {Bone::Head, {0, 0, 0}}})
      .Key(0.3f,
           {{Bone::UpperArmR, {-70, 0, 14}}, {Bone::LowerArmR, {-10, 0, 0}}, {Bone::HandR, {-20, 0, 0}}})
      .Key(0.55f, {{Bone::LowerArmR, {-85, 0, 0}}, {Bone::HandR, {30, 0, 0}}, {Bone::Head, {-4, -12, 0}}})
      .Key(0.8f, {{Bone::LowerArmR, {-20, 0, 0}}, {Bone::HandR, {-10, 0, 0}}})
      .Key(1.05f, {{Bone::LowerArmR, {-85, 0, 0}}, {Bone::HandR, {30, 0, 0}}})
      .Key(1.5f, {{Bone::UpperArmR, kArmDown},
                  {Bone::LowerArmR, {-16, 0, 0}},
                  {Bone::HandR, {0, 0, 0}},
                  {Bone::Head, {0, 0, 0}}})
      .Event(0.55f, "FollowMeAnimation");
  return c;
}

// The spine is deepest at 0.35, where the event fires, and has eased from 14 to 6 by 0.85.
// Meanwhile the hand swings -25, 25, -25, 20, so the wave outlasts the bow. The last key brings
// back the starting pose for the blend to idle.
Clip BowAndWave() {
  // A small bow from the waist while the right hand waves at shoulder height.
  Clip c("talk_greeting", 1.6f, Loop::No);
  c.Key(0, {{Bone::Spine, {0, 0, 0}},
            {Bone::Head, {0, 0, 0}},
            {Bone::UpperArmR, kArmDown},
            {Bone::LowerArmR, {-16, 0, 0}}})
      .Key(0.35f, {{Bone::Spine, {14, 0, 0}},
                   {Bone::Head, {12, 0, 0}},
                   {Bone::UpperArmR, {-40, 0, 40}},
                   {Bone::LowerArmR, {-100, 0, 0}},
                   {Bone::HandR, {0, 0, -25}}})
      .Key(0.6f, {{Bone::HandR, {0, 0, 25}}})
      .Key(0.85f, {{Bone::HandR, {0, 0, -25}}, {Bone::Spine, {6, 0, 0}}, {Bone::Head, {2, 0, 0}}})
      .Key(1.1f, {{Bone::HandR, {0, 0, 20}}})
      .Key(1.6f, {{Bone::Spine, {0, 0, 0}},
                  {Bone::Head, {0, 0, 0}},
                  {Bone::UpperArmR, kArmDown},
                  {Bone::LowerArmR, {-16, 0, 0}},
                  {Bone::HandR, {0, 0, 0}}})
      .Event(0.35f, "OhayouAnimation");
  return c;
}

// The swing comes from the upper arm's third angle, going 150, 125, 155, 125, while the chest tips
// the other way by a few degrees to carry the weight. The event fires at 0.35, when the arm is
// first up.
Clip WaveOverhead() {
  // The whole arm up and swinging side to side over the head.
  Clip c("talk_goodbye", 1.8f, Loop::No);
  c.Key(0, {{Bone::UpperArmR, kArmDown}, {Bone::LowerArmR, {-16, 0, 0}}, {Bone::Chest, {0, 0, 0}}})
      .Key(0.35f,
           {{Bone::UpperArmR, {-10, 0, 150}}, {Bone::LowerArmR, {-25, 0, 0}}, {Bone::Chest, {0, 0, -3}}})
      .Key(0.6f, {{Bone::UpperArmR, {-10, 0, 125}}, {Bone::Chest, {0, 0, 2}}})
      .Key(0.85f, {{Bone::UpperArmR, {-10, 0, 155}}, {Bone::Chest, {0, 0, -3}}})
      .Key(1.1f, {{Bone::UpperArmR, {-10, 0, 125}}, {Bone::Chest, {0, 0, 2}}})
      .Key(1.8f, {{Bone::UpperArmR, kArmDown}, {Bone::LowerArmR, {-16, 0, 0}}, {Bone::Chest, {0, 0, 0}}})
      .Event(0.35f, "ByeByeAnimation");
  return c;
}

// From 0.3 to 0.9 the arm and hand drift by just 3 degrees, which reads as a held pose without
// freezing it. The event fires as the hold begins.
Clip RaisedPalm() {
  // The arm straight out in front, the palm up and facing out, held: "wait there".
  Clip c("talk_stop", 1.4f, Loop::No);
  c.Key(0, {{Bone::UpperArmR, kArmDown},
            {Bone::LowerArmR, {-16, 0, 0}},
            {Bone::HandR, {0, 0, 0}},
            {Bone::Head, {0, 0, 0}}})
      .Key(0.3f, {{Bone::UpperArmR, {-85, 0, 8}},
                  {Bone::LowerArmR, {-8, 0, 0}},
                  {Bone::HandR, {-75, 0, 0}},
                  {Bone::Head, {4, 0, 0}}})
      .Key(0.9f, {{Bone::UpperArmR, {-82, 0, 8}}, {Bone::HandR, {-72, 0, 0}}})
      .Key(1.4f, {{Bone::UpperArmR, kArmDown},
                  {Bone::LowerArmR, {-16, 0, 0}},
                  {Bone::HandR, {0, 0, 0}},
                  {Bone::Head, {0, 0, 0}}})
      .Event(0.3f, "StopAnimation");
  return c;
}

Clip Peck() {
  // Up on the toes, hands behind the back, a quick lean with the head turned
  // to the cheek, and back.
  Clip c("talk_kiss", 1.6f, Loop::No);
  c.Key(0, {{Bone::Spine, {0, 0, 0}},
            {Bone::Head, {0, 0, 0}},
            {Bone::UpperArmL, {4, 4, -11}},
            {Bone::UpperArmR, kArmDown},
            {Bone::FootL, {0, 0, 0}},
            {Bone::FootR, {0, 0, 0}}})
      .Key(0.4f, {{Bone::UpperArmL, {30, 0, -8}},
                  {Bone::UpperArmR, {30, 0, 8}},
                  {Bone::LowerArmL, {-60, 0, 0}},
                  {Bone::LowerArmR, {-60, 0, 0}}})
      .Key(0.7f,
           {{Bone::Spine, {12, 0, 0}},
            {Bone::Head, {6, 25, 12}},
            {Bone::FootL, {-18, 0, 0}},
            {Bone::FootR, {-18, 0, 0}}},
           Vec3{0, 0.02f, 0.03f})
      .Key(1.0f, {{Bone::Spine, {10, 0, 0}}, {Bone::Head, {4, 20, 10}}})
      .Key(1.6f,
           {{Bone::Spine, {0, 0, 0}},
            {Bone::Head, {0, 0, 0}},
            {Bone::UpperArmL, {4, 4, -11}},
            {Bone::UpperArmR, kArmDown},
            {Bone::LowerArmL, {-16, 0, 0}},
            {Bone::LowerArmR, {-16, 0, 0}},
            {Bone::FootL, {0, 0, 0}},
            {Bone::FootR, {0, 0, 0}}},
           Vec3{0, 0, 0})
      .Event(0.4f, "AnimKiss", "start")
      .Event(1.5f, "AnimKiss", "end");
  return c;
}

// One row of the table. The state name is a plain pointer, so it must be a string literal or
// otherwise outlive the table.
struct Gesture {
  TalkAction action;
  const char* state;
  std::shared_ptr<const Clip> clip;
};

// Built at the first call and kept, so all controllers share the same clips. Rows are found by
// action and not by position, because the action numbers have a gap: Stop is 3 and Kiss is 5.
const std::array<Gesture, 5>& Gestures() {
  static const std::array<Gesture, 5> gestures = {{
      {TalkAction::FollowMe, "talk_follow_me", std::make_shared<Clip>(Beckon())},
      {TalkAction::Greeting, "talk_greeting", std::make_shared<Clip>(BowAndWave())},
      {TalkAction::Goodbye, "talk_goodbye", std::make_shared<Clip>(WaveOverhead())},
      {TalkAction::Stop, "talk_stop", std::make_shared<Clip>(RaisedPalm())},
      {TalkAction::Kiss, "talk_kiss", std::make_shared<Clip>(Peck())},
  }};
  return gestures;
}

// What another person's "AisatsuNo" shows: 0 greeting, 1 goodbye, 2 follow, 3 kiss.
constexpr std::array<TalkAction, 4> kAnswers = {TalkAction::Greeting, TalkAction::Goodbye,
                                                TalkAction::Greeting, TalkAction::Kiss};

// Null for an action without a row. Each action in kAnswers needs a row, since AddTalkGestures
// passes the result on unchecked.
const char* StateOf(TalkAction action) {
  for (const Gesture& g : Gestures())
    if (g.action == action) return g.state;
  return nullptr;
}

}  // namespace

// The clip is shared and const: a caller may keep it but not alter it. An action without a gesture
// gives null.
std::shared_ptr<const Clip> TalkGestureClip(TalkAction action) {
  for (const Gesture& g : Gestures())
    if (g.action == action) return g.clip;
  return nullptr;
}

// The base layer is expected to have "idle", "walk" and "run", and the controller to have
// "ActionNo", which is not added here. Call it once per controller, since the states and
// transitions are added without a check for earlier ones.
void AddTalkGestures(engine::AnimatorController& controller, engine::Layer& base) {
  using engine::Test;
  // The controller may have declared these two already for other uses; then its own are kept.
  if (!controller.FindParameter("AisatsuTrigger")) controller.AddTrigger("AisatsuTrigger");
  if (!controller.FindParameter("AisatsuNo")) controller.AddInt("AisatsuNo");
  // The states come first so that the transitions below have something to lead to. The way back to
  // idle goes by exit time and needs no trigger.
  for (const Gesture& g : Gestures()) {
    base.AddState(g.state, g.clip);
    base.AddTransition(g.state, "idle").ExitTime(0.95f).Blend(kBlendOut);
  }
  // Three starting states with five player gestures and four answers give 27 transitions. None is
  // added from one gesture to another, so a gesture plays out to idle first.
  for (const char* from : {"idle", "walk", "run"}) {
    for (const Gesture& g : Gestures())
      base.AddTransition(from, g.state)
          .When("AisatsuTrigger")
          .When("ActionNo", Test::Equals, static_cast<float>(g.action))
          .Blend(kBlendIn);
    // The index is the "AisatsuNo" value: 1 leads to "talk_goodbye" and 3 to "talk_kiss", while 0
    // and 2 both lead to "talk_greeting".
    for (size_t no = 0; no < kAnswers.size(); ++no)
      base.AddTransition(from, StateOf(kAnswers[no]))
          .When("AisatsuTrigger")
          .When("ActionNo", Test::Equals, kNotThePlayer)
          .When("AisatsuNo", Test::Equals, static_cast<float>(no))
          .Blend(kBlendIn);
  }
}

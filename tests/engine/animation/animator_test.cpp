/*
 * Sets parameters on a small state machine, steps it sixty frames to the second and checks which
 * state it is in, how far the clip has run and how the bones stand. A parameter or a jump by Play
 * takes effect on the state when the next frame runs, so tests set values first, then run, then
 * look. Frame counts are chosen to land inside or just past a blend or clip, so a change to a
 * duration in the controller moves them too.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/body_fixture.h"
#include "engine/platform/log.h"

namespace engine::testing {
namespace {

using AnimatorStates = BodyFixture;

TEST_F(AnimatorStates, ABoolMovesTheStateAndBlendsOverItsDuration) {
  Animator& anim = MakeAnimator();
  Run(1);
  EXPECT_TRUE(anim.GetCurrentState().IsName("Base Layer.idle"));

  anim.SetBool("bSit", true);
  Run(15);  // a quarter second into a half-second blend
  EXPECT_TRUE(anim.IsInTransition());
  EXPECT_TRUE(anim.GetCurrentState().IsName("Base Layer.idle"));  // still the state being left
  EXPECT_TRUE(anim.GetNextState()->IsName("Base Layer.sit"));
  // The tolerance of 0.05 allows for one frame either way, as a frame is a thirtieth of this
  // blend.
  EXPECT_NEAR(anim.TransitionProgress(), 0.5f, 0.05f);
  // Halfway through, the head has turned part of the way to the sitting pose's 90 degrees.
  const float yaw = ToEuler(anim.model_pose().rotation[Index(Bone::Head)]).y;
  EXPECT_GT(yaw, 20);
  EXPECT_LT(yaw, 70);

  // Together with the fifteen above this makes 31 frames, one more than the half-second blend
  // needs.
  Run(16);
  EXPECT_FALSE(anim.IsInTransition());
  const AnimatorStateInfo state = anim.GetCurrentState();
  EXPECT_TRUE(state.IsName("Base Layer.sit"));
  // A state answers to its bare name as well as to the name with its layer in front.
  EXPECT_TRUE(state.IsName("sit"));
  EXPECT_FALSE(state.IsName("Base Layer.idle"));
  EXPECT_NEAR(ToEuler(anim.model_pose().rotation[Index(Bone::Head)]).y, 90, 0.5f);
}

TEST_F(AnimatorStates, ATriggerIsUsedUpByTheTransitionThatTestedIt) {
  Animator& anim = MakeAnimator();
  anim.SetTrigger("jump");
  Run(1);
  EXPECT_TRUE(anim.GetCurrentState().IsName("Base Layer.jump"));
  // The jump returns to idle by its exit time and does not start again.
  Run(40);
  EXPECT_TRUE(anim.GetCurrentState().IsName("Base Layer.idle"));
  // If the trigger were still set, the return to idle would have started another jump, which these
  // frames give time to show.
  Run(30);
  EXPECT_TRUE(anim.GetCurrentState().IsName("Base Layer.idle"));

  anim.SetTrigger("jump");
  // Set and taken back before a frame runs, the trigger starts nothing.
  anim.ResetTrigger("jump");
  Run(5);
  EXPECT_TRUE(anim.GetCurrentState().IsName("Base Layer.idle"));
}

TEST_F(AnimatorStates, ExitTimeHoldsTheStateUntilTheClipHasPlayed) {
  Animator& anim = MakeAnimator();
  anim.SetTrigger("jump");
  Run(1);
  Run(25);  // 0.43 s of a 0.5 s clip
  EXPECT_TRUE(anim.GetCurrentState().IsName("jump"));
  // The frame that enters the jump already counts: 1 + 25 frames are 0.433 s, or 0.867 of the
  // clip.
  EXPECT_NEAR(anim.GetCurrentState().normalized_time, 26 / 60.f / 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(anim.GetCurrentState().length, 0.5f);
  // 32 frames are 0.533 s, just past the end of the clip.
  Run(6);
  EXPECT_TRUE(anim.GetCurrentState().IsName("idle"));
}

TEST_F(AnimatorStates, NumericConditionsCompareWithTheirThreshold) {
  const struct {
    const char* what;
    void (*set)(Animator&);
    const char* expected;
  } cases[] = {
      {"int equal", [](Animator& a) { a.SetInteger("ActionNo", 1); }, "wave"},
      {"int other", [](Animator& a) { a.SetInteger("ActionNo", 2); }, "idle"},
      {"float above", [](Animator& a) { a.SetFloat("speed", 0.6f); }, "run"},
      {"float at the threshold", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "idle"},
  };
  for (const auto& c : cases) {
    // A game for each case keeps a parameter set in one from deciding the next.
    Game game;
    game.AddSystem(std::make_unique<AnimationSystem>());
    Animator& anim = game.Create("Body").AddComponent<Animator>(SmallController());
    c.set(anim);
    game.Frame(1 / 60.f);
    EXPECT_TRUE(anim.GetCurrentState().IsName(c.expected)) << c.what;
  }
}

TEST_F(AnimatorStates, AnAnyStateTransitionInterruptsButDoesNotRestartItself) {
  Animator& anim = MakeAnimator();
  anim.SetBool("bSit", true);
  // Outlasts the half-second blend, so the fall interrupts a settled sitting state.
  Run(40);
  ASSERT_TRUE(anim.GetCurrentState().IsName("sit"));
  anim.SetBool("ground", false);
  Run(1);
  EXPECT_TRUE(anim.GetCurrentState().IsName("fall"));
  Run(30);
  EXPECT_TRUE(anim.GetCurrentState().IsName("fall"));
  // After 31 frames the fall is about halfway through. Its condition still holds on each of them,
  // so restarting would have kept the time near 0.
  EXPECT_NEAR(anim.GetCurrentState().normalized_time, 0.5f, 0.02f);  // kept running, not restarted
  anim.SetBool("ground", true);
  Run(1);
  EXPECT_TRUE(anim.GetCurrentState().IsName("idle"));
}

TEST_F(AnimatorStates, PlayAndSpeedDriveTheClock) {
  Animator& anim = MakeAnimator();
  anim.Play("Base Layer.fall", 0, 0.25f);
  // With the ground flag set, the fall would give way to idle, so it has to be cleared before the
  // first frame.
  anim.SetBool("ground", false);
  anim.speed = 2;
  Run(15);
  EXPECT_TRUE(anim.GetCurrentState().IsName("fall"));
  // Fifteen frames at double speed play 0.5 s, which added to the start at 0.25 gives 0.75.
  EXPECT_NEAR(anim.GetCurrentState().normalized_time, 0.75f, 0.01f);
}

// Nothing changes between these frames but the state, or a value set and put
// back: the transitions are tried against what holds now all the same.
TEST_F(AnimatorStates, TransitionsAreTriedAfreshOnAStateJumpedToAndAValuePutBack) {
  Animator& anim = MakeAnimator();
  Run(5);
  EXPECT_TRUE(anim.GetCurrentState().IsName("idle"));
  anim.Play("sit");  // bSit is not set, so the sitting pose gives way to standing at once
  Run(1);
  EXPECT_TRUE(anim.IsInTransition());
  EXPECT_TRUE(anim.GetNextState()->IsName("idle"));
  // Lets the blend to idle finish, so that the next part starts from a settled state.
  Run(40);
  EXPECT_FALSE(anim.IsInTransition());

  anim.SetBool("bSit", true);
  anim.SetBool("bSit", false);
  Run(3);
  EXPECT_TRUE(anim.GetCurrentState().IsName("idle"));
  anim.SetTrigger("jump");
  // Stays below the threshold of 0.5 and returns to 0, so it starts no run; the trigger set before
  // it must still be waiting when the frame comes.
  anim.SetFloat("speed", 0.2f);
  anim.SetFloat("speed", 0);
  Run(1);
  EXPECT_TRUE(anim.GetCurrentState().IsName("jump"));
}

TEST_F(AnimatorStates, AMissingParameterIsLoggedAndReadsAsUnset) {
  Animator& anim = MakeAnimator();
  ClearRecentLogLines();
  anim.SetBool("bFly", true);
  // A wrong type counts as a missing parameter, so the flag keeps its value and the name is
  // logged.
  anim.SetFloat("bSit", 1);  // a bool is not a float
  EXPECT_FALSE(anim.GetBool("bFly"));
  EXPECT_FALSE(anim.GetBool("bSit"));
  EXPECT_TRUE(LoggedSince("Animator: no parameter bFly of that type"));
  EXPECT_TRUE(LoggedSince("Animator: no parameter bSit of that type"));
  // This parameter starts at -1, not 0, in the controller.
  EXPECT_EQ(anim.GetInteger("ActionNo"), -1);
}

TEST_F(AnimatorStates, AnUpperLayerPosesOnlyItsBonesByItsWeight) {
  auto c = SmallController(std::make_shared<Clip>(
      Clip("legs", 1.0f, Loop::Yes).Key(0, {{Bone::UpperLegL, {-30, 0, 0}}, {Bone::UpperArmR, {10, 0, 0}}})));
  Layer& arms = c->AddLayer("Arms");
  // The wave clip also keys the leg at 0, and the mask has to keep that from reaching the pose.
  arms.mask = {Bone::UpperArmR};
  arms.weight = 0.5f;
  arms.AddState("wave", std::make_shared<Clip>(
                            Clip("wave", 1.0f, Loop::Yes)
                                .Key(0, {{Bone::UpperArmR, {-150, 0, 0}}, {Bone::UpperLegL, {0, 0, 0}}})));
  Animator& anim = MakeAnimator(c);
  Run(1);
  // Angles are read back from 0 to 360, so -30 shows as 330 and the arm's 10 + 0.5 * (-150 - 10) =
  // -70 as 290.
  EXPECT_NEAR(ToEuler(anim.pose()[Bone::UpperLegL]).x, 330, 0.1f);       // the base layer's -30 stands
  EXPECT_NEAR(ToEuler(anim.pose()[Bone::UpperArmR]).x, 360 - 70, 0.1f);  // halfway from 10 to -150
  EXPECT_TRUE(anim.GetCurrentState(1).IsName("Arms.wave"));
}

}  // namespace
}  // namespace engine::testing

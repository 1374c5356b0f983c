#include "engine/animation/ik.h"

#include <gtest/gtest.h>

#include "engine/animation/body_fixture.h"

namespace engine::testing {
namespace {

TEST(TwoBoneSolve, ReachesATargetWithinReachBendingTowardThePole) {
  const Vec3 root{0, 0, 0}, mid{0, -1, 0}, tip{0, -2, 0};
  const Vec3 targets[] = {{0, -1.5f, 0}, {1, -1, 0.5f}, {0.3f, 0.2f, 1.2f}, {-1.9f, 0, 0}};
  for (const Vec3 target : targets) {
    const TwoBoneSolution s = SolveTwoBone(root, mid, tip, target, {0, 0, 1});
    EXPECT_TRUE(s.reached);
    EXPECT_LT(Distance(s.tip, target), 1e-4f);
    EXPECT_NEAR(Distance(root, s.mid), 1, 1e-4f);
    EXPECT_NEAR(Distance(s.mid, s.tip), 1, 1e-4f);
    // The joint bends to the pole's side of the line from root to target.
    const Vec3 dir = Normalized(target);
    const Vec3 off = s.mid - dir * glm::dot(s.mid, dir);
    EXPECT_GE(glm::dot(off, Vec3{0, 0, 1} - dir * dir.z), -1e-4f);
  }
}

TEST(TwoBoneSolve, StretchesTowardWhatItCannotReachWithoutBreaking) {
  const Vec3 root{0, 0, 0}, mid{0, -1, 0}, tip{0, -2, 0};
  const struct {
    Vec3 target, pole;
  } cases[] = {
      {{5, -5, 0}, {0, 0, 1}},   // too far
      {{0, -9, 0}, {0, 0, -1}},  // too far, straight along the limb
      {{0, 0, 3}, {0, 0, 1}},    // too far, along the pole itself
  };
  for (const auto& c : cases) {
    const TwoBoneSolution s = SolveTwoBone(root, mid, tip, c.target, c.pole);
    EXPECT_FALSE(s.reached);
    ASSERT_TRUE(IsFinite(s.mid) && IsFinite(s.tip));
    EXPECT_NEAR(Distance(root, s.mid), 1, 1e-4f);
    EXPECT_NEAR(Distance(s.mid, s.tip), 1, 1e-4f);
    EXPECT_LT(Angle(s.tip - root, c.target - root), 0.1f);  // straight toward it
  }
  // A target on the root leaves the limb as it was.
  const TwoBoneSolution none = SolveTwoBone(root, mid, tip, root, {0, 0, 1});
  EXPECT_EQ(none.tip, tip);
}

std::shared_ptr<AnimatorController> StandingStill() {
  return SmallController(std::make_shared<Clip>("still", 1.0f, Loop::Yes));
}

TEST_F(BodyFixture, AHandEffectorPutsTheHandOnItsTargetInTheWorld) {
  body.transform().SetPose({3, 0, -2}, FromEuler(0, 70, 0));
  Animator& anim = MakeAnimator(StandingStill());
  auto& solver = body.AddComponent<FullBodyIK>();
  Object& grip = game.Create("Grip");
  grip.transform().SetPose(body.transform().TransformPoint({0.25f, 0.95f, 0.3f}), FromEuler(0, 0, -90));
  solver.right_hand().target = &grip;
  solver.right_hand().position_weight = 1;
  solver.right_hand().rotation_weight = 1;
  Run(1);
  EXPECT_LT(Distance(anim.BonePosition(Bone::HandR), grip.transform().position()), 1e-3f);
  EXPECT_LT(Angle(anim.BoneRotation(Bone::HandR) * kUp, grip.transform().up()), 0.5f);
  // The other hand is left to the clip.
  EXPECT_GT(Distance(anim.BonePosition(Bone::HandL), grip.transform().position()), 0.3f);

  // Half the weight goes half the way.
  solver.right_hand().position_weight = 0;
  Run(1);
  const Vec3 free = anim.BonePosition(Bone::HandR);
  solver.right_hand().position_weight = 0.5f;
  Run(1);
  const Vec3 half = anim.BonePosition(Bone::HandR);
  EXPECT_LT(Distance(half, (free + grip.transform().position()) * 0.5f), 0.02f);
}

// Looks at a point every inverse-kinematics pass, as the head-look component does.
class Gaze final : public Component, public AnimatorIK {
 public:
  Vec3 point{0};
  float weight = 1, body = 0, head = 1, clamp = 0.5f;

 private:
  void OnAnimatorIK(Animator& animator, int) override {
    animator.SetLookAtWeight(weight, body, head, 0, clamp);
    animator.SetLookAtPosition(point);
  }
};

TEST_F(BodyFixture, LookAtTurnsTheHeadTowardAPointWithinItsClamp) {
  Animator& anim = MakeAnimator(StandingStill());
  auto& gaze = body.AddComponent<Gaze>();
  gaze.weight = 0;
  auto eye = [&] {
    return anim.BonePosition(Bone::Head) + anim.BoneRotation(Bone::Head) * Vec3{0, 0.144f, 0};
  };
  Run(1);
  const Vec3 eye0 = eye();
  const Vec3 rest_forward = anim.BoneRotation(Bone::Head) * kForward;

  // 50 degrees to the right and a little down: within reach, so the head looks straight at it.
  gaze.point = eye0 + Vec3{std::sin(50 * kDeg2Rad), -0.1f, std::cos(50 * kDeg2Rad)} * 3.0f;
  gaze.body = 0.3f;
  gaze.weight = 1;
  Run(1);
  const Vec3 head_forward = anim.BoneRotation(Bone::Head) * kForward;
  EXPECT_LT(Angle(head_forward, gaze.point - eye()), 2);
  // The spine took a share of the turn.
  EXPECT_GT(Angle(anim.BoneRotation(Bone::Chest) * kForward, kForward), 3);

  // Behind the shoulder: a clamp of 0.5 stops the turn at a quarter.
  gaze.point = eye0 + Vec3{-1, 0, -1.2f};
  gaze.body = 0;
  Run(1);
  const float turned = Angle(anim.BoneRotation(Bone::Head) * kForward, rest_forward);
  EXPECT_NEAR(turned, 90, 3);

  // Nobody asking in this pass: the look is gone.
  gaze.SetEnabled(false);
  Run(1);
  EXPECT_LT(Angle(anim.BoneRotation(Bone::Head) * kForward, rest_forward), 0.5f);
}

TEST_F(BodyFixture, ALookAddedOrDestroyedAfterThePosingBeganIsHeardOrNotFromTheNextPose) {
  Animator& anim = MakeAnimator(StandingStill());
  Run(2);
  const Vec3 rest_forward = anim.BoneRotation(Bone::Head) * kForward;
  auto& gaze = body.AddComponent<Gaze>();
  gaze.point = anim.BonePosition(Bone::Head) + Vec3{2, 0, 1};
  Run(1);
  EXPECT_GT(Angle(anim.BoneRotation(Bone::Head) * kForward, rest_forward), 30);
  game.Destroy(gaze);
  Run(2);
  EXPECT_LT(Angle(anim.BoneRotation(Bone::Head) * kForward, rest_forward), 0.5f);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks the skeleton both on its own and inside a running game. The plain tests solve a Pose into
 * a ModelPose and compare bone positions with the rest pose, or look bones up by name. The tests
 * on BodyFixture run whole frames, then compare scene objects and hair with the bones the Animator
 * reports. In these checks y is up, +z is ahead and the left side lies at negative x.
 */
#include "engine/animation/skeleton.h"

#include <gtest/gtest.h>

#include "engine/animation/body_fixture.h"

namespace engine::testing {
namespace {

TEST(Skeleton, RestPoseStandsOnTheGroundAtItsHeightWithAHeadAFifthOfIt) {
  for (const float height : {1.6f, 1.7f}) {
    const Skeleton s(height);
    const ModelPose rest = s.Solve(Pose{});
    // A head bone at 0.8 of the height leaves the top fifth for the head: 1.28 for a height of
    // 1.6, 1.36 for 1.7.
    EXPECT_NEAR(rest.position[Index(Bone::Head)].y, 0.8f * height, 1e-4f) << height;
    EXPECT_NEAR(rest.position[Index(Bone::ToesL)].y, 0.005f * height, 1e-4f);
    EXPECT_GT(rest.position[Index(Bone::ToesR)].z, rest.position[Index(Bone::FootR)].z);  // toes ahead
    EXPECT_LT(rest.position[Index(Bone::HandL)].x, 0);                                    // left is -X
    EXPECT_GT(rest.position[Index(Bone::HandR)].x, 0);
    EXPECT_LT(rest.position[Index(Bone::HandR)].y, rest.position[Index(Bone::Hips)].y);
    // Solving a default Pose must give back the stored rest positions themselves, so these are
    // compared with no tolerance.
    for (int b = 0; b < kBoneCount; ++b)
      EXPECT_EQ(rest.position[b], s.RestPosition(static_cast<Bone>(b))) << BoneName(static_cast<Bone>(b));
  }
  EXPECT_LE(kBoneCount, 40);
}

TEST(Skeleton, NamesAndAttachmentNamesFindTheirBones) {
  // The round trip also shows that no two bones share a name, since a shared name could lead back
  // to only one of them.
  for (int b = 0; b < kBoneCount; ++b)
    EXPECT_EQ(BoneByName(BoneName(static_cast<Bone>(b))), static_cast<Bone>(b));
  EXPECT_EQ(AttachmentBone("Head"), Bone::Head);
  EXPECT_EQ(AttachmentBone("RightHand"), Bone::HandR);
  EXPECT_EQ(AttachmentBone("LeftHand"), Bone::HandL);
  EXPECT_EQ(AttachmentBone("rightFoot_trigger"), Bone::FootR);
  EXPECT_EQ(AttachmentBone("leftFoot_trigger"), Bone::FootL);
  EXPECT_EQ(AttachmentBone("UpperArmL"), Bone::UpperArmL);
  // An unknown name yields an empty optional, not some default bone.
  EXPECT_EQ(AttachmentBone("Hat"), std::nullopt);
}

TEST(Skeleton, TurningABoneCarriesEverythingBelowIt) {
  const Skeleton s;
  Pose pose;
  // At rest the arm hangs down. Turning -90 degrees about x takes (0, -1, 0) to (0, 0, 1).
  pose[Bone::UpperArmR] = FromEuler(-90, 0, 0);  // the right arm straight forward
  const ModelPose m = s.Solve(pose);
  const Vec3 shoulder = m.position[Index(Bone::UpperArmR)];
  const Vec3 hand = m.position[Index(Bone::HandR)];
  EXPECT_NEAR(hand.y, shoulder.y, 1e-4f);
  // A rotation keeps lengths, so the whole rest distance from shoulder to hand now lies along z.
  EXPECT_NEAR(hand.z - shoulder.z, Distance(s.RestPosition(Bone::HandR), s.RestPosition(Bone::UpperArmR)),
              1e-4f);
  // The left hand is not below the turned bone and must stay exactly where it was.
  EXPECT_EQ(m.position[Index(Bone::HandL)], s.RestPosition(Bone::HandL));
}

TEST_F(BodyFixture, BoneObjectsFollowTheirBonesEveryFrame) {
  // With the body moved and turned, an object placed by model coordinates alone would miss its
  // bone.
  body.transform().SetPose({10, 0, 4}, FromEuler(0, 180, 0));
  // Nested as a body template nests them: the hand under an arm group, a held
  // racket under the hand.
  Object& arm = game.Create("ArmGroup", &body);
  Object& hand = game.Create("RightHand", &arm);
  Object& racket = game.Create("Racket", &hand);
  racket.transform().SetLocalPosition({0, -0.1f, 0});
  Object& head = game.Create("Head", &body);
  Object& foot = game.Create("leftFoot_trigger", &body);
  Object& elbow = game.Create("LowerArmL", &body);
  Animator& anim = MakeAnimator();

  // The first pass checks at (10, 0, 4), the second after the move to (-3, 1, 7) that ends the
  // first.
  for (int step = 0; step < 2; ++step) {
    Run(20);
    EXPECT_LT(Distance(hand.transform().position(), anim.BonePosition(Bone::HandR)), 1e-4f);
    EXPECT_LT(Distance(head.transform().position(), anim.BonePosition(Bone::Head)), 1e-4f);
    EXPECT_LT(Distance(foot.transform().position(), anim.BonePosition(Bone::FootL)), 1e-4f);
    EXPECT_LT(Distance(elbow.transform().position(), anim.BonePosition(Bone::LowerArmL)), 1e-4f);
    EXPECT_LT(Angle(head.transform().forward(), anim.BoneRotation(Bone::Head) * kForward), 0.1f);
    EXPECT_LT(Distance(racket.transform().position(), hand.transform().TransformPoint({0, -0.1f, 0})), 1e-4f);
    EXPECT_EQ(anim.BoneObject(Bone::HandR), &hand);
    // The body walks on; its bone objects come along.
    body.transform().SetPosition({-3, 1, 7});
  }
  // The body stands at y = 1 and the head bone 1.28 above it, so about 2.28.
  EXPECT_NEAR(head.transform().position().y, 1 + 0.8f * 1.6f, 0.1f);
}

TEST_F(BodyFixture, HairTrailsBehindARunAndSettlesWhenTheBodyStops) {
  Animator& anim = MakeAnimator(SmallController(std::make_shared<Clip>("still", 1.0f, Loop::Yes)));
  // The way the locks hang from their root.
  auto hair_direction = [&] { return anim.model_pose().rotation[Index(Bone::HairBack)] * Vec3{0, -1, 0}; };
  Run(1);
  const Vec3 rest = hair_direction();
  for (int i = 0; i < 30; ++i) {
    // Thirty steps of 0.1 cover 3 units, which at 60 frames a second is a run of 6 units a second.
    body.transform().Translate({0, 0, 6 / 60.f});
    Run(1);
  }
  const Vec3 running = hair_direction();
  EXPECT_GT(Angle(running, rest), 5);
  EXPECT_LT(running.z, rest.z);  // it streams back, against the run
  EXPECT_LE(Angle(running, rest), SwingBones::kMaxDegrees + 0.5f);

  Run(180);
  EXPECT_LT(Angle(hair_direction(), rest), 1);

  // A warp across the town is not felt.
  body.transform().Translate({0, 0, 200});
  Run(1);
  EXPECT_LT(Angle(hair_direction(), rest), 1);
}

}  // namespace
}  // namespace engine::testing

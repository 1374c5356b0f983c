/*
 * Ragdolls are dropped, thrown, dragged and put to rest, then judged by where their parts are and
 * how fast they move. A test sets up its scene, builds the doll at a starting pose and steps the
 * world before measuring, since the parts move as the world is stepped. Two helpers boil the whole
 * doll down to one number, its lowest point or its fastest part. Distances between bones show
 * whether the joints held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/ragdoll_joint.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

class RagdollTest : public PhysicsTest {
 protected:
  Ragdoll& Doll(Vec3 at, Quat turn = kIdentity) {
    Object& root = game.Create("Doll");
    // The root is posed before Build, so the parts are made at that pose. A turn of -90 about X
    // starts the doll lying down.
    root.transform().SetPose(at, turn);
    return Ragdoll::Build(root, {});
  }

  // The lowest point of any part's shape.
  static float Lowest(const Ragdoll& doll) {
    float low = 1e9f;
    for (const auto& part : doll.parts()) {
      const auto* shape = part->object().GetComponent<Collider>();
      const ScaledShape s = shape->Scaled();
      const Quat turn = part->transform().rotation();
      // How far the shape reaches below its centre. For a ball this is the radius whichever way it
      // is turned.
      float below = s.radius;
      // A box reaches down by each half extent times how far that axis points up or down: upright
      // it is half_extents.y, rolled onto its side half_extents.x. A capsule adds to its radius
      // only the tilted part of its core, so upright it gives height / 2 and lying flat just the
      // radius.
      if (s.kind == ShapeKind::Box)
        below = std::abs((turn * kRight).y) * s.half_extents.x + std::abs((turn * kUp).y) * s.half_extents.y +
                std::abs((turn * kForward).y) * s.half_extents.z;
      else if (s.kind == ShapeKind::Capsule)
        below += std::abs((turn * kUp).y) * (s.height / 2 - s.radius);
      // Measured from the collider's own centre, which can be offset from the part's origin.
      low = std::min(low, shape->WorldCenter().y - below);
    }
    return low;
  }
  static float Fastest(const Ragdoll& doll) {
    float fastest = 0;
    // Only linear speed counts, so a part spinning on the spot reads as still.
    for (const auto& part : doll.parts()) fastest = std::max(fastest, Length(part->velocity()));
    return fastest;
  }
};

TEST_F(RagdollTest, FallsAndComesToRestOnTheFloorInOnePiece) {
  Floor();
  Ragdoll& doll = Doll({0, 1.2f, 0});
  const Vec3 hips_start = doll.hips()->transform().position();
  Step(300);
  EXPECT_GT(Lowest(doll), -0.03f) << "no part sinks into the floor";
  EXPECT_LT(Fastest(doll), 0.3f) << "it lies still";
  const Vec3 hips = doll.hips()->transform().position();
  EXPECT_LT(hips.y, 0.4f) << "it fell over";
  // Heights are set to 0 on both sides, so the fall itself does not count as drift.
  EXPECT_LT(Distance({hips.x, 0, hips.z}, {hips_start.x, 0, hips_start.z}), 1.5f) << "nothing flung it away";
  // Arms lie along the body towards the feet, legs straight out from the hips.
  const Vec3 down_the_body = Normalized(hips - doll.bone(Bone::Chest)->transform().position());
  for (Bone hand : {Bone::HandL, Bone::HandR}) {
    const Vec3 shoulder =
        doll.bone(hand == Bone::HandL ? Bone::UpperArmL : Bone::UpperArmR)->transform().position();
    // The projection is positive when the hand lies towards the feet from its shoulder and
    // negative when the arm points past the head.
    EXPECT_GT(glm::dot(doll.bone(hand)->transform().position() - shoulder, down_the_body), 0.1f)
        << BoneName(hand) << " went over the head";
  }
  const float head_to_hips = Distance(doll.bone(Bone::Head)->transform().position(), hips);
  // The terms add up to 0.31 * 1.6 = 0.496, so 0.376 to 0.616 passes, which leaves room for a bent
  // spine.
  EXPECT_NEAR(head_to_hips, 0.07f * 1.6f + 0.09f * 1.6f + 0.11f * 1.6f + 0.04f * 1.6f, 0.12f)
      << "the joints hold the spine together";
}

TEST_F(RagdollTest, LimbsStayJoinedWhenThrownAgainstAWall) {
  constexpr float kThrow = 10;  // the player's throw
  Floor();
  Box("Wall", {4, 1.5f, 0}, {0.3f, 3, 6}, Layers::kInnerWalls);
  Ragdoll& doll = Doll({0, 1, 0}, FromEuler(-90, 0, 0));
  doll.AddVelocity({kThrow, 3, 0});
  Step(250);
  EXPECT_GT(Lowest(doll), -0.05f);
  // The wall spans x from 3.85 to 4.15, so no part's origin may get as far as its middle.
  for (const auto& part : doll.parts()) EXPECT_LT(part->transform().position().x, 4) << "the wall stops it";
  const Vec3 hand = doll.bone(Bone::HandL)->transform().position();
  const Vec3 elbow = doll.bone(Bone::LowerArmL)->transform().position();
  // Held to a millimetre, unlike the knee below, where a joint between two bodies may give a
  // little.
  EXPECT_NEAR(Distance(hand, elbow), 0.145f * 1.6f, 1e-3f) << "a hand goes with its forearm";
  const auto* knee = doll.bone(Bone::LowerLegL)->GetComponent<RigidBody>();
  const auto* hip = doll.bone(Bone::UpperLegL)->GetComponent<RigidBody>();
  // The place in the thigh's own space where the knee belongs, 0.344 below its origin. Its
  // distance from the lower leg is the gap the joint has let open.
  const Vec3 thigh_end = hip->transform().TransformPoint({0, -0.215f * 1.6f, 0});
  EXPECT_LT(Distance(thigh_end, knee->transform().position()), 0.06f) << "the knee joint held";
}

TEST_F(RagdollTest, ComesToRestOnStairs) {
  // Five steps of 0.2 by 0.35, rising along +Z.
  Floor();
  for (int i = 0; i < 5; ++i) {
    const float top = 0.2f + 0.2f * i;
    // Each step is a solid block from the floor up, covering z from 0.35 * i to 0.35 * (i + 1).
    Box("Step", {0, top / 2, 0.175f + 0.35f * i}, {3, top, 0.35f}, Layers::kInnerWalls);
  }
  Ragdoll& doll = Doll({0, 1.8f, 0.9f}, FromEuler(-90, 0, 0));
  Step(400);
  EXPECT_LT(Fastest(doll), 0.3f);
  for (const auto& part : doll.parts()) {
    const Vec3 p = part->transform().position();
    // The top of the stair under this part.
    const int under = std::clamp(static_cast<int>(std::floor(p.z / 0.35f)), -1, 4);
    // In front of the stairs z is negative, under is -1 and the floor counts. A part at z = 0.9
    // gets under = 2 and a tread of 0.6.
    const float tread = under < 0 ? 0 : 0.2f + 0.2f * under;
    EXPECT_GT(p.y, tread - 0.02f) << part->object().name() << " sank into the stairs";
  }
}

TEST_F(RagdollTest, PosesItsAnimatorFromTheBones) {
  Object& root = game.Create("Doll");
  Object& body = game.Create("Body", &root);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Base Layer").AddState("idle", nullptr);
  auto& animator = body.AddComponent<Animator>(controller);
  Ragdoll& doll = Ragdoll::Build(root, {});
  doll.animator = &animator;
  Floor();
  root.transform().SetPosition({0, 1, 0});
  Step(100);
  // The test does not disable the animator itself, so this has to come from the doll it was handed
  // to.
  EXPECT_FALSE(animator.enabled()) << "the clips stop";
  const Vec3 head = animator.BonePosition(Bone::Head);
  EXPECT_LT(Distance(head, doll.bone(Bone::Head)->transform().position()), 1e-4f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(RagdollTest, NoPartIsEverFasterThanAThrownThing) {
  // Jammed between two solids a part can be handed any speed; a blow too.
  Ragdoll& doll = Doll({0, 5, 0});
  // With no gravity and no floor, nothing in the scene slows the doll before its speed is compared
  // with the cap.
  world.SetGravity({0, 0, 0});
  doll.AddVelocity({200, 0, 0});
  Step(2);
  EXPECT_LE(Fastest(doll), Ragdoll::kMaxSpeed + 1e-3f);
}

TEST_F(RagdollTest, RestsAsKinematicAndWakesWithItsPose) {
  Floor();
  Ragdoll& doll = Doll({0, 0.4f, 0}, FromEuler(-90, 0, 0));
  Step(200);
  const Vec3 lying = doll.bone(Bone::Head)->transform().position();
  doll.SetKinematic(true);
  // A changed pull must not stir a kinematic doll, while parts still being simulated could shift
  // under it.
  world.SetGravity({0, -30, 0});
  Step(50);
  EXPECT_LT(Distance(doll.bone(Bone::Head)->transform().position(), lying), 1e-4f) << "at rest it lies still";
  doll.SetKinematic(false);
  // Given after the switch back, so it reaches bodies that move again. Five steps at this speed,
  // less the pull of 30, lift the head by about 0.3.
  doll.AddVelocity({0, 5, 0});
  Step(5);
  EXPECT_GT(doll.bone(Bone::Head)->transform().position().y, lying.y + 0.1f) << "awake it moves again";
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(RagdollTest, DraggedAtAFullWalkUpAStairSlopeItFollowsInOnePiece) {
  // A slope rising 0.5 per unit along +Z, as the school's flights are felt.
  Floor();
  const float pitch = std::atan2(1.f, 2.f);
  // The length covers a run of 8 and a rise of 4, as 64 + 16 = 80. Lowering the centre by about
  // half the thickness puts the top face, not the middle, near height z / 2.
  auto& slope =
      Box("Slope", {0, 2 - 0.15f * std::cos(pitch), 4}, {3, 0.3f, std::sqrt(80.f)}, Layers::kInnerWalls);
  // FromEuler takes degrees while the pitch is in radians. The minus sign lifts the +Z end.
  slope.transform().SetRotation(FromEuler(-pitch * 57.29578f, 0, 0));
  Ragdoll& doll = Doll({0, 0.3f, -1.5f}, FromEuler(-90, 0, 0));
  Step(50);

  // The hand that holds it walks at 6 units a second, 1.1 above the slope.
  Object& hand = game.Create("Hand");
  const Vec3 grip = doll.bone(Bone::Chest)->transform().position();
  // The hand goes to the chest before the joint is made, so the joint keeps no offset between
  // them.
  hand.transform().SetPosition(grip);
  auto& holder = hand.AddComponent<RigidBody>();
  holder.SetKinematic(true);
  auto& grab = doll.bone(Bone::Chest)->AddComponent<FixedJoint>();
  grab.Connect(&holder);
  const auto surface = [](float z) { return std::clamp(z * 0.5f, 0.f, 4.f); };
  for (int i = 0; i < 70; ++i) {
    Vec3 p = hand.transform().position() + Vec3(0, 0, 6 * Time::kPhysicsStep);
    // The first pass lifts the hand from the lying chest to carrying height at once, so the joint
    // also has to survive that jerk.
    p.y = surface(p.z) + 1.1f;
    hand.transform().SetPosition(p);
    Step();
    for (const auto& part : doll.parts()) {
      const Vec3 at = part->transform().position();
      // Checked within the loop, so a part that dips in and comes out again is still caught.
      ASSERT_GT(at.y, surface(at.z) - 0.1f) << part->object().name() << " went into the slope at step " << i;
    }
  }
  EXPECT_LT(Distance(doll.bone(Bone::Chest)->transform().position(), hand.transform().position()), 0.3f);
  EXPECT_LT(Distance(doll.bone(Bone::Head)->transform().position(), doll.hips()->transform().position()),
            0.7f)
      << "it stays in one piece";
}

}  // namespace
}  // namespace engine::testing

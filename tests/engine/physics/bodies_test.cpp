/*
 * Drives rigid bodies through fixed physics steps and compares what the simulation holds with what
 * the object's transform shows. The tests change a body through its fields, its transform or calls
 * such as Warp and AddForce, then step the world and read the result back. A step is 0.02 s, so
 * Step(50) is one second; many of the expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include "engine/physics/contact.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, ABoxFallsAndComesToRestOnTheFloor) {
  Floor();
  RigidBody& crate = BodyWithBox("Crate", {0, 3, 0});
  Step(25);
  EXPECT_LT(crate.transform().position().y, 2.5f) << "the object follows its falling body";
  Step(200);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate.velocity().y, 0, 0.05f);
  EXPECT_NEAR(glm::dot(crate.transform().up(), kUp), 1, 1e-3f) << "it lands flat and stays upright";
}

TEST_F(PhysicsTest, DrawingBlendsBetweenTheLastTwoStepsButNotAcrossAWarp) {
  world.SetGravity({0, 0, 0});
  RigidBody& ball = BodyWithSphere("Ball", {0, 0, 0}, 0.5f);
  ball.SetVelocity({5, 0, 0});
  Step(3);
  // At 5 m/s a step moves the ball 0.1 m, and a blend of 0.5 lies halfway along that.
  EXPECT_NEAR(ball.position().x - ball.previous_position().x, 5 * Time::kPhysicsStep, 1e-3f);
  EXPECT_NEAR(ball.BlendedPosition(0.5f).x, (ball.position().x + ball.previous_position().x) / 2, 1e-5f);
  EXPECT_EQ(ball.transform().position(), ball.position());

  ball.Warp({20, 0, 0});
  // With both positions equal there is nothing to blend, so the ball is not drawn sweeping across
  // the 20 m.
  EXPECT_EQ(ball.previous_position(), ball.position());
  Step();
  EXPECT_NEAR(ball.transform().position().x, 20 + 5 * Time::kPhysicsStep, 1e-3f) << "the warp kept its speed";
}

TEST_F(PhysicsTest, WritingTheTransformMovesTheBodyThere) {
  world.SetGravity({0, 0, 0});
  RigidBody& ball = BodyWithSphere("Ball", {0, 0, 0}, 0.5f);
  Step();
  ball.transform().SetPosition({3, 1, 0});
  Step();
  EXPECT_NEAR(Distance(ball.position(), {3, 1, 0}), 0, 1e-4f);
  EXPECT_EQ(ball.previous_position(), Vec3(0)) << "a written move is blended when drawn";
}

TEST_F(PhysicsTest, ABodyUnderAnotherBodyIsSimulatedOnItsOwn) {
  // A ragdoll's arm hangs under its spine in the hierarchy but falls as itself.
  RigidBody& arm = BodyWithBox("Arm", {3, 10, 0});  // made first, so placed first each step
  RigidBody& spine = BodyWithBox("Spine", {0, 10, 0});
  arm.object().SetParent(&spine.object());
  spine.SetAngularVelocity({0, 0, 1});
  Step(25);
  // Carried along by its parent, the arm would have turned 0.5 rad in 25 steps, rising by about
  // 1.4 m and moving in to x 2.6.
  EXPECT_NEAR(arm.transform().position().y, spine.transform().position().y, 1e-3f);
  EXPECT_NEAR(arm.transform().position().x, 3, 1e-3f) << "the spine's turn does not swing the arm";
  EXPECT_EQ(arm.transform().position(), arm.position());
}

TEST_F(PhysicsTest, ABodysCapsuleTakesANewPoseAtTheNextStep) {
  Object& walker = game.Create("Walker");
  auto& capsule = walker.AddComponent<CapsuleCollider>();
  capsule.center = {0, 1, 0};
  capsule.radius = 0.3f;
  capsule.height = 2;
  walker.AddComponent<RigidBody>().use_gravity = false;
  auto hits_at = [&](float height) { return world.Raycast({-2, height, 0}, kRight, 4).has_value(); };
  Step();
  EXPECT_TRUE(hits_at(1.8f));
  // Standing, the capsule reaches from 0 to 2; crouching, from 0.3 to 1.1. A ray at 1.8 therefore
  // tells the two apart, and one at 0.7 shows that the capsule has not vanished.
  capsule.center = {0, 0.7f, 0};  // crouching
  capsule.height = 0.8f;
  Step();
  EXPECT_FALSE(hits_at(1.8f));
  EXPECT_TRUE(hits_at(0.7f));
  EXPECT_NEAR(walker.transform().position().y, 0, 1e-4f) << "the body keeps its place as its shape changes";
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
  world.SetGravity({0, 0, 0});
  const struct {
    ForceMode mode;
    float expected_speed;  // after one step, for 6 units on a 2 kg body
  } cases[] = {
      {ForceMode::VelocityChange, 6},
      {ForceMode::Impulse, 3},
      {ForceMode::Force, 3 * Time::kPhysicsStep},
  };
  for (const auto& c : cases) {
    RigidBody& ball = BodyWithSphere("Ball", {0, 0, 0}, 0.5f);
    ball.mass = 2;
    Step();
    ball.AddForce({6, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(ball.velocity().x, c.expected_speed, 1e-3f) << static_cast<int>(c.mode);
    // The next ball is made at the same origin, so this one has to be out of the world first or
    // the two would push each other apart.
    game.Destroy(ball.object());
    Step();
  }
}

TEST_F(PhysicsTest, SettingsTakeEffect) {
  world.SetGravity({0, -10, 0});
  RigidBody& floating = BodyWithSphere("Balloon", {0, 0, 0}, 0.5f);
  floating.use_gravity = false;
  RigidBody& braked = BodyWithSphere("Puck", {5, 0, 0}, 0.5f);
  braked.use_gravity = false;
  braked.drag = 5;
  braked.SetVelocity({10, 0, 0});
  RigidBody& stiff = BodyWithSphere("Top", {-5, 0, 0}, 0.5f);
  stiff.use_gravity = false;
  stiff.freeze_rotation = true;
  Step();
  // Unfrozen, this spin would turn the body 3 rad in the second that follows, and its forward
  // would point almost backwards.
  stiff.SetAngularVelocity({0, 3, 0});
  Step(50);
  EXPECT_NEAR(floating.transform().position().y, 0, 1e-4f);
  // Drag 5 over one second leaves 10 * e^-5, about 0.07 m/s; the tolerance leaves room for damping
  // applied step by step.
  EXPECT_NEAR(braked.velocity().x, 10 * std::exp(-5.f), 0.02f);
  EXPECT_NEAR(glm::dot(stiff.transform().forward(), kForward), 1, 1e-4f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndPushesOthersAway) {
  world.SetGravity({0, 0, 0});
  RigidBody& paddle = BodyWithBox("Paddle", {0, 0, 0}, {1, 2, 2});
  paddle.SetKinematic(true);
  RigidBody& ball = BodyWithSphere("Ball", {1.2f, 0, 0}, 0.5f);
  Step();
  // The paddle's face starts 0.2 short of the ball and moves 1 m in all. It ends at x 1.5, so a
  // ball of radius 0.5 must be near 2 or beyond.
  for (int i = 0; i < 20; ++i) {
    paddle.MovePosition(paddle.transform().position() + Vec3(0.05f, 0, 0));
    Step();
  }
  EXPECT_NEAR(paddle.position().x, 1, 1e-4f);
  EXPECT_GT(ball.transform().position().x, 1.9f) << "the ball is pushed ahead of the paddle";
  EXPECT_GT(ball.velocity().x, 0);
}

TEST_F(PhysicsTest, AResterFallsAsleepAndWakesWhenPushed) {
  Floor();
  RigidBody& crate = BodyWithBox("Crate", {0, 0.5f, 0});
  Step(200);
  EXPECT_TRUE(crate.IsSleeping());
  crate.AddForce({0, 3, 0}, ForceMode::VelocityChange);
  // Asked before any step has run: the push itself has to wake the crate.
  EXPECT_FALSE(crate.IsSleeping());
  Step(5);
  EXPECT_GT(crate.transform().position().y, 0.55f);
}

}  // namespace
}  // namespace engine::testing

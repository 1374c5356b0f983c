/*
 * Fixed joints are loaded in a world without gravity, so the forces, moves and spins that the
 * tests apply are what strains them. A break shows up in two ways: the puller on the same object
 * counts the callback, and a Ref taken before stepping turns false once the joint is gone. A joint
 * that is not connected to another body holds its own body where it stands.
 */
#include <gtest/gtest.h>

#include "engine/physics/fixed_joint.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Pulls its body sideways every step and notes a joint breaking.
class Puller final : public Component, public JointListener {
 public:
  explicit Puller(float newtons) : newtons_(newtons) {}
  int breaks = 0;
  float break_force = 0;

 private:
  void OnPhysicsStep(float) override { GetBody().AddForce({newtons_, 0, 0}, ForceMode::Force); }
  RigidBody& GetBody() { return *object().GetComponent<RigidBody>(); }
  void OnJointBreak(float force) override {
    ++breaks;
    break_force = force;
  }
  float newtons_;
};

class JointTest : public PhysicsTest {
 protected:
  JointTest() { world.SetGravity({0, 0, 0}); }
};

TEST_F(JointTest, AJointHoldsBelowItsBreakForceAndBreaksAbove) {
  constexpr float kBreakForce = 45;
  const struct {
    float pull;
    bool breaks;
  } cases[] = {{20, false}, {40, false}, {55, true}, {200, true}};
  for (const auto& c : cases) {
    RigidBody& held = BodyWithBox("Held", {0, 0, 0});
    auto& joint = held.object().AddComponent<FixedJoint>();
    joint.break_force = kBreakForce;
    auto& puller = held.object().AddComponent<Puller>(c.pull);
    // After a break the plain reference would dangle, but the Ref can still be asked.
    Ref<FixedJoint> watch(&joint);
    Step(50);
    EXPECT_EQ(puller.breaks, c.breaks ? 1 : 0) << c.pull;
    EXPECT_EQ(static_cast<bool>(watch), !c.breaks) << "a broken joint goes away, " << c.pull;
    if (c.breaks) {
      EXPECT_GT(puller.break_force, kBreakForce);
      EXPECT_GT(held.transform().position().x, 0.5f) << "once free, the pull carries it off";
    } else {
      EXPECT_NEAR(held.transform().position().x, 0, 0.02f) << c.pull;
    }
    // The next case puts its body at the origin too, and two boxes there would push each other
    // apart.
    game.Destroy(held.object());
    Step();
  }
}

TEST_F(JointTest, AGrabbedBodyIsPulledAfterTheBodyItHangsOn) {
  // The hand meets the crate, the joint is made, the hand returns: the crate follows.
  RigidBody& hand = BodyWithBox("Hand", {0, 0, 0}, Vec3(0.2f));
  hand.SetKinematic(true);
  RigidBody& crate = BodyWithBox("Crate", {2, 0, 0});
  Step();
  // The joint is made while both positions coincide, so the offset it keeps is zero and the crate
  // must later cross 2 units to reach the hand.
  hand.transform().SetPosition(crate.transform().position());
  auto& joint = crate.object().AddComponent<FixedJoint>();
  joint.Connect(&hand);
  hand.transform().SetPosition({0, 0, 0});
  Step(60);
  EXPECT_NEAR(Distance(crate.transform().position(), hand.transform().position()), 0, 0.05f);
  // 40 steps of 0.05 carry the hand to z = 2.
  for (int i = 0; i < 40; ++i) {
    hand.MovePosition(hand.transform().position() + Vec3(0, 0, 0.05f));
    Step();
  }
  EXPECT_NEAR(crate.transform().position().z, 2, 0.1f);
}

TEST_F(JointTest, ATwistAboveTheBreakTorqueBreaksIt) {
  RigidBody& wheel = BodyWithBox("Wheel", {0, 0, 0});
  auto& joint = wheel.object().AddComponent<FixedJoint>();
  joint.break_torque = 10;
  Ref<FixedJoint> watch(&joint);
  Step();
  for (int i = 0; i < 10; ++i) {
    // Set again before each step, because the joint takes away spin it has already resisted.
    wheel.SetAngularVelocity({0, 0.5f, 0});
    Step();
  }
  EXPECT_TRUE(watch) << "a slow twist holds";
  for (int i = 0; i < 10; ++i) {
    wheel.SetAngularVelocity({0, 40, 0});
    Step();
  }
  EXPECT_FALSE(watch);
}

}  // namespace
}  // namespace engine::testing

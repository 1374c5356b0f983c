/*
 * Walks a capsule through walls, steps, beams and hedges laid out for each test and checks where
 * it ends up. Each step asks MoveCapsule how far the capsule gets, writes that position to the
 * transform and only then steps the world. There is no rigid body on the walker, so nothing else
 * moves it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

constexpr float kRadius = 0.4f;

// A walker standing on the floor at the origin, its capsule's foot on the ground.
class CapsuleMoveTest : public PhysicsTest {
 protected:
  CapsuleMoveTest() {
    Floor();
    Object& walker = game.Create("Walker");
    walker.SetLayer(Layers::kPeople);
    capsule = &walker.AddComponent<CapsuleCollider>();
    // Half the height, which puts the foot at the object's own position: at().y is the height of
    // the ground stood on.
    capsule->center = {0, 1, 0};
    capsule->radius = kRadius;
    capsule->height = 2;
  }
  // One physics step of walking at `speed` along `direction`.
  void Walk(Vec3 direction, float speed) {
    const Vec3 reached =
        world.MoveCapsule(*capsule, Normalized(direction) * speed * Time::kPhysicsStep, kGround);
    capsule->transform().SetPosition(reached);
    Step();
  }
  Vec3 at() const { return capsule->transform().position(); }

  // The walker's own layer is not among these, nor is the one that hedges stand on.
  const LayerMask kGround{"InnerWalls", "Terrain", "Furniture", "OutdoorFixtures"};
  CapsuleCollider* capsule = nullptr;
};

TEST_F(CapsuleMoveTest, NeverPassesAThinWallAtAnySpeedOrAngle) {
  constexpr float kWallX = 3, kThickness = 0.3f;
  Box("Wall", {kWallX, 1.5f, 0}, {kThickness, 3, 200}, Layers::kInnerWalls);
  // The wall's near face less the radius: 3 - 0.15 - 0.4 = 2.45. At 30 u/s a step is 0.6 long,
  // twice the wall's thickness, so checking only where a step ends could miss the wall.
  const float limit = kWallX - kThickness / 2 - kRadius;
  for (float speed : {6.f, 10.f, 16.f, 30.f}) {
    for (float degrees : {0.f, 30.f, 60.f, 85.f}) {
      capsule->transform().SetPosition({0, 0, 0});
      const Vec3 direction{std::cos(degrees * kDeg2Rad), 0, std::sin(degrees * kDeg2Rad)};
      float furthest = 0;
      for (int i = 0; i < 40; ++i) {  // not far enough along to walk round the wall's end
        Walk(direction, speed);
        furthest = std::max(furthest, at().x);
      }
      EXPECT_LE(furthest, limit + 1e-3f) << speed << " u/s at " << degrees << " degrees";
      // Only head on is every speed sure to reach the wall: at 60 degrees the slowest walk covers
      // 4.8 m and gets to x 2.4, short of the limit.
      if (degrees == 0) {
        EXPECT_GT(furthest, limit - 0.05f) << "it walks right up to the wall";
      }
    }
  }
}

TEST_F(CapsuleMoveTest, SlidesAlongAWallItWalksInto) {
  Box("Wall", {1, 1.5f, 0}, {0.3f, 3, 40}, Layers::kInnerWalls);
  for (int i = 0; i < 50; ++i) Walk({1, 0, 1}, 6);
  EXPECT_NEAR(at().x, 1 - 0.15f - kRadius, 0.05f);
  // The part along the wall is kept: 6 / sqrt(2) per second for a second.
  EXPECT_GT(at().z, 0.9f * 6 / std::sqrt(2.f));
  EXPECT_NEAR(at().y, 0, 0.03f);
}

TEST_F(CapsuleMoveTest, ClimbsAStairStepButNotAHigherLedge) {
  const struct {
    float rise;
    bool climbs;
  } cases[] = {{0.2f, true}, {0.5f, false}};
  for (const auto& c : cases) {
    // The near face stands at x 2 and the top at the rise, whatever its height.
    auto& step = Box("Step", {4, c.rise / 2, 0}, {4, c.rise, 10}, Layers::kInnerWalls);
    Step();
    capsule->transform().SetPosition({0, 0, 0});
    float highest_rise_per_step = 0;
    for (int i = 0; i < 40; ++i) {
      const float before = at().y;
      Walk(kRight, 6);
      highest_rise_per_step = std::max(highest_rise_per_step, at().y - before);
    }
    if (c.climbs) {
      EXPECT_GT(at().x, 3);
      EXPECT_NEAR(at().y, c.rise, 0.03f);
      // The climb may take the whole 0.2 at once but must not throw the walker above it.
      EXPECT_LT(highest_rise_per_step, 0.26f);
    } else {
      EXPECT_NEAR(at().x, 2 - kRadius, 0.05f) << "the ledge stops it";
      EXPECT_NEAR(at().y, 0, 0.03f);
    }
    // The next ledge stands in the same place, so this one has to go first.
    game.Destroy(step.object());
    Step();
  }
}

TEST_F(CapsuleMoveTest, ACrouchedCapsulePassesUnderABeamThatStopsAStandingOne) {
  Box("Beam", {2, 1.6f, 0}, {0.4f, 0.4f, 10}, Layers::kFurniture);
  for (int i = 0; i < 30; ++i) Walk(kRight, 6);
  EXPECT_LT(at().x, 2);
  capsule->transform().SetPosition({0, 0, 0});
  capsule->center = {0, 0.7f, 0};
  // The height is less than twice the radius, but even a full ball of 0.4 around 0.7 ends at 1.1,
  // well under the beam's lower edge at 1.4.
  capsule->height = 0.5f;
  for (int i = 0; i < 30; ++i) Walk(kRight, 6);
  EXPECT_GT(at().x, 3);
}

TEST_F(CapsuleMoveTest, WhatTheMaskLeavesOutDoesNotBlock) {
  Box("Hedge", {2, 1, 0}, {0.5f, 2, 10}, Layers::kScreens);
  for (int i = 0; i < 40; ++i) Walk(kRight, 6);
  // Forty steps of 0.12 make 4.8 m when nothing is in the way; a hedge that blocked would hold the
  // walker before x 2.
  EXPECT_GT(at().x, 4);
}

}  // namespace
}  // namespace engine::testing

#include "content/world/town/site.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

// What a body lying on a flight of steps rests on, felt straight down from
// above: never below the tread drawn there (it would lie inside the steps),
// never more than one rise above it, and the landing at the top.
TEST(Site, AFlightIsFeltAlongItsTreadsFromFootToLanding) {
  for (const float yaw : {0.f, 180.f}) {
    engine::Game game;
    auto& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    constexpr float kRise = 4, kRun = 8, kStep = 0.2f;  // twenty steps of 0.2 by 0.4
    const Vec3 centre{10, 1, -5};
    {
      content::town::Site site(game, "Hall");
      site.Slope(centre, {3, kRise, kRun}, yaw, engine::Vec4{1}, engine::Layers::kInnerWalls, true);
    }
    game.Frame(1 / 60.f);
    physics.SyncTransforms();
    const float along = yaw == 0 ? 1.f : -1.f;  // the flight rises along +Z, turned by the yaw
    for (float d = 0.01f; d < kRun; d += 0.05f) {
      const Vec3 from = centre + Vec3{0.4f, kRise + 2, along * (d - kRun * 0.5f)};
      const auto hit = physics.Raycast(from, {0, -1, 0}, 10, engine::LayerMask::All());
      ASSERT_TRUE(hit) << d;
      const float tread = centre.y + kStep * (std::floor(d / (kRun / 20)) + 1);
      EXPECT_GE(hit->point.y, tread - 1e-3f) << "yaw " << yaw << ", " << d << " along the flight";
      EXPECT_LE(hit->point.y, tread + kStep + 1e-3f) << "yaw " << yaw << ", " << d << " along the flight";
    }
    const auto landing = physics.Raycast(centre + Vec3{0, kRise + 2, along * (kRun * 0.5f - 0.05f)},
                                         {0, -1, 0}, 10, engine::LayerMask::All());
    ASSERT_TRUE(landing);
    EXPECT_NEAR(landing->point.y, centre.y + kRise, 1e-3f) << "the top tread is level with the landing";
  }
}

}  // namespace

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/animation/animation_system.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/files.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float kGround = 0.68f;

// The surface the build baked is the world's own, bake for bake, and people
// can walk from where the game starts to the yard and out of the gate.
TEST(WorldSurface, TheBuildsBakeIsTheWorldsOwnAndJoinsTheFixedPlaces) {
  engine::Game game;
  game.AddSystem(std::make_unique<engine::ui::UiSystem>(game));
  game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  game.AddSystem(std::make_unique<engine::AnimationSystem>());
  game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
  auto& navigation = game.AddSystem(std::make_unique<engine::NavigationSystem>());
  content::RegisterScenes(game);
  game.LoadSceneNow("world");
  const auto bytes = engine::BakeNavMesh(engine::CollectNavInput(game));
  ASSERT_FALSE(bytes.empty());

  const char* assets = std::getenv("WENDALOO_ASSETS");
  ASSERT_TRUE(assets);
  const auto baked = engine::ReadFile(std::filesystem::path(assets) / "nav" / "world.nav");
  ASSERT_TRUE(baked) << "the build bakes the world's surface";
  EXPECT_TRUE(*baked == bytes) << "and it is what the world bakes to now";

  auto mesh = engine::NavMesh::FromBytes(bytes);
  ASSERT_TRUE(mesh);
  ASSERT_TRUE(navigation.mesh()) << "loaded when the scene started";
  EXPECT_EQ(navigation.mesh()->polygon_count(), mesh->polygon_count());
  const engine::Vec3 start{-65, kGround, -18};
  engine::Vec3 on_surface{0};
  ASSERT_TRUE(mesh->NearestPoint(start, &on_surface));
  EXPECT_NEAR(on_surface.y, kGround, 0.2f);
  for (engine::Vec3 place : {engine::Vec3{-52.15f, kGround, 8.28f}, engine::Vec3{-42, kGround, 46}})
    EXPECT_TRUE(mesh->FindPath(start, place).complete) << place.x << ", " << place.z;

  // The street is reached through the front gate, and round by the back gate while it is shut.
  const engine::Vec3 street{-42, kGround, 46};
  const float through_gate = mesh->FindPath(start, street).length;
  mesh->SetGatesOpen(false);
  const engine::NavPath round = mesh->FindPath(start, street);
  EXPECT_TRUE(round.complete);
  EXPECT_GT(round.length, through_gate + 20);
}

}  // namespace

/*
 * Loads the real world scene and tests the surface people walk on. The first test bakes the
 * surface again from the loaded scene and compares it with the file in the assets, then looks for
 * ways between fixed places with the gates open and shut. The second takes the surface that the
 * navigation system loaded with the scene and tries it against the spots held by PositionMgr and a
 * few fixed places. Systems are added and scenes registered before the world is loaded, as the
 * surface is picked up when the scene starts.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/position_mgr.h"
#include "content/scenes.h"
#include "content/world/town/town.h"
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

// Height of the ground at the fixed places below, except the two given heights above 6.
constexpr float kGround = 0.68f;

// The world as the game loads it, with its baked surface.
struct World {
  engine::Game game;
  engine::NavigationSystem* navigation = nullptr;
  World() {
    game.AddSystem(std::make_unique<engine::ui::UiSystem>(game));
    game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
    // Added before the scene is loaded, so that the mesh is there when the constructor returns.
    navigation = &game.AddSystem(std::make_unique<engine::NavigationSystem>());
    content::RegisterScenes(game);
    game.LoadSceneNow("world");
  }
};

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

  // The variable must name the assets folder; without it the test fails rather than being skipped.
  const char* assets = std::getenv("WENDALOO_ASSETS");
  ASSERT_TRUE(assets);
  const auto baked = engine::ReadFile(std::filesystem::path(assets) / "nav" / "world.nav");
  ASSERT_TRUE(baked) << "the build bakes the world's surface";
  // Every byte has to match, so a change to the world's geometry that alters the bake fails here
  // until the asset is baked again. Comparing inside EXPECT_TRUE keeps a mismatch from printing
  // both buffers.
  EXPECT_TRUE(*baked == bytes) << "and it is what the world bakes to now";

  // A mesh of the test's own, so shutting the gates on it leaves the navigation system's mesh as
  // it was.
  auto mesh = engine::NavMesh::FromBytes(bytes);
  ASSERT_TRUE(mesh);
  ASSERT_TRUE(navigation.mesh()) << "loaded when the scene started";
  EXPECT_EQ(navigation.mesh()->polygon_count(), mesh->polygon_count());
  const engine::Vec3 start{-65, kGround, -18};
  engine::Vec3 on_surface{0};
  ASSERT_TRUE(mesh->NearestPoint(start, &on_surface));
  // The nearest point can lie on another level, so its height is checked as well.
  EXPECT_NEAR(on_surface.y, kGround, 0.2f);
  for (engine::Vec3 place : {engine::Vec3{-52.15f, kGround, 8.28f}, engine::Vec3{-42, kGround, 46}})
    EXPECT_TRUE(mesh->FindPath(start, place).complete) << place.x << ", " << place.z;

  // The street is reached through the front gate, and round by the back gate while it is shut.
  const engine::Vec3 street{-42, kGround, 46};
  // Measured before the gates are shut, to have a length to compare the way round with.
  const float through_gate = mesh->FindPath(start, street).length;
  mesh->SetGatesOpen(false);
  const engine::NavPath round = mesh->FindPath(start, street);
  EXPECT_TRUE(round.complete);
  // Just being complete would not show that the gate was closed to the path; the way has to be
  // clearly longer too.
  EXPECT_GT(round.length, through_gate + 20);
}

// Everyone who uses a spot must be able to walk there: each spot lies on the baked
// surface and has a complete way to the school's door.
TEST(WorldSurface, EverySpotLiesOnTheSurfaceWithAWayToTheSchoolDoor) {
  World world;
  const engine::NavMesh* mesh = world.navigation->mesh();
  ASSERT_TRUE(mesh);
  const engine::Object* holder = world.game.Find("PositionMgr");
  ASSERT_TRUE(holder);
  PositionMgr& s = *holder->GetComponent<PositionMgr>();
  // Pointers to the manager's own lists, which have to stay in place while the test reads them.
  std::vector<const PositionMgr::List*> lists = {
      &s.SeatObjList,     &s.EatObjList,    &s.SenseiPositionObjList, &s.SenseiEatObjList,
      &s.SenseiChairList, &s.AppearObjList, &s.SenpaiObjList,         &s.WarpPosObjList};
  for (int club = 0; club < PositionMgr::kClubs; ++club) lists.push_back(s.ClubList(club));
  for (int c = 0; c < PositionMgr::kClasses; ++c) lists.push_back(s.MorningList(c));
  std::vector<std::pair<std::string, engine::Vec3>> places;
  // A list may hold empty entries, and these are skipped.
  for (const PositionMgr::List* list : lists)
    for (const auto& spot : *list)
      if (spot) places.emplace_back(spot->name(), spot->transform().position());
  if (const engine::Object* post = s.GetPoliceObj())
    places.emplace_back("police post", post->transform().position());
  for (engine::Vec3 fixed : {engine::Vec3{-65, kGround, -18}, engine::Vec3{-52.15f, kGround, 8.28f},
                             engine::Vec3{-42, kGround, 46}, engine::Vec3{40.6f, kGround, -183.4f},
                             engine::Vec3{-145.6f, kGround, -182.8f}, engine::Vec3{-134.75f, kGround, 89.6f},
                             engine::Vec3{-16.7f, 6.21f, 108.8f}, engine::Vec3{51.6f, 6.28f, 89.3f}})
    places.emplace_back("fixed place", fixed);
  // Guards against lists that were never filled, which would let the loop below pass with little
  // to check.
  ASSERT_GT(places.size(), 400u);

  engine::Vec3 door{0};
  // The door is moved onto the surface first, because every path below starts from it.
  ASSERT_TRUE(mesh->NearestPoint(content::town::kSchoolDoor, &door));
  for (const auto& [name, at] : places) {
    engine::Vec3 on{0};
    ASSERT_TRUE(mesh->NearestPoint(at, &on)) << name;
    // The sideways and the vertical miss are judged apart. A spot 0.6 off in x, 0.3 in z and 0.7
    // in height passes, since hypot(0.6, 0.3) is about 0.67 and both stay under 0.75.
    const engine::Vec3 off = on - at;
    EXPECT_LT(std::hypot(off.x, off.z), 0.75f) << name << " lies beside the surface";
    EXPECT_LT(std::abs(off.y), 0.75f) << name << " lies above or below the surface";
    EXPECT_TRUE(mesh->FindPath(door, at).complete) << name << " has no way to the school's door";
  }
}

}  // namespace

// The town's spots and fixed places, checked against the town's own solids.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/position_mgr.h"
#include "content/world/town/town.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.6f;

struct Town {
  engine::Game game;
  engine::PhysicsWorld& world = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  PositionMgr* spots = nullptr;

  Town() {
    game.RegisterScene("town", [this](engine::Game& g) {
      spots = &g.Create("PositionMgr").AddComponent<PositionMgr>();
      content::town::BuildTown(g, *spots);
    });
    game.LoadSceneNow("town");
    world.SyncTransforms();
  }

  const engine::LayerMask solids = engine::LayerMask::Of(engine::Layers::kTerrain) |
                                   engine::LayerMask::Of(engine::Layers::kInnerWalls) |
                                   engine::LayerMask::Of(engine::Layers::kFurniture) |
                                   engine::LayerMask::Of(engine::Layers::kOutdoorFixtures);

  // Room for a standing capsule, and ground just under its feet.
  std::string Problem(Vec3 at) const {
    const Vec3 low = at + Vec3{0, kCapsuleRadius + 0.05f, 0},
               high = at + Vec3{0, kCapsuleHeight - kCapsuleRadius, 0};
    if (world.CheckCapsule(low, high, kCapsuleRadius, solids, engine::QueryTriggers::Ignore))
      return "no room";
    auto ground =
        world.Raycast(at + Vec3{0, 0.4f, 0}, {0, -1, 0}, 0.6f, solids, engine::QueryTriggers::Ignore);
    if (!ground) return "no ground";
    return {};
  }
};

Town& SharedTown() {
  static Town town;
  return town;
}

TEST(Town, EverySpotHasRoomAndGround) {
  Town& t = SharedTown();
  PositionMgr& s = *t.spots;
  std::vector<const PositionMgr::List*> lists = {
      &s.SeatObjList,     &s.EatObjList,     &s.SenseiPositionObjList, &s.SenseiEatObjList,
      &s.SenseiChairList, &s.WarpPosObjList, &s.AppearObjList,         &s.SenpaiObjList};
  for (int club = 0; club < PositionMgr::kClubs; ++club) lists.push_back(s.ClubList(club));
  for (int c = 0; c < PositionMgr::kClasses; ++c) lists.push_back(s.MorningList(c));
  int checked = 0;
  for (const PositionMgr::List* list : lists)
    for (const auto& spot : *list) {
      ASSERT_TRUE(spot);
      const std::string problem = t.Problem(spot->transform().position());
      EXPECT_TRUE(problem.empty()) << spot->name() << ": " << problem;
      ++checked;
    }
  ASSERT_TRUE(s.GetPoliceObj());
  EXPECT_TRUE(t.Problem(s.GetPoliceObj()->transform().position()).empty());
  EXPECT_GT(checked, 400);
}

TEST(Town, ListsGiveEveryoneASpotOfTheirOwn) {
  PositionMgr& s = *SharedTown().spots;
  EXPECT_EQ(s.SeatObjList.size(), 101u);
  EXPECT_GE(s.EatObjList.size(), 101u);
  EXPECT_GE(s.AppearObjList.size(), 107u) << "no two people share a home spot";
  EXPECT_EQ(s.SenseiPositionObjList.size(), 6u);
  EXPECT_EQ(s.SenseiEatObjList.size(), 6u);
  EXPECT_EQ(s.SenseiChairList.size(), 6u);
  EXPECT_EQ(s.SenpaiObjList.size(), 4u);
  for (int club = 0; club < PositionMgr::kClubs; ++club) EXPECT_GE(s.ClubList(club)->size(), 9u) << club;
  for (int c = 0; c < PositionMgr::kClasses; ++c) EXPECT_GE(s.MorningList(c)->size(), 17u) << c;
}

TEST(Town, FixedPlacesAreOpenGround) {
  const Town& t = SharedTown();
  const Vec3 places[] = {{-65, 0.68f, -18},       {-52.15f, 0.68f, 8.28f},   {-42, 0.68f, 46},
                         {40.6f, 0.68f, -183.4f}, {-145.6f, 0.68f, -182.8f}, {-134.75f, 0.68f, 89.6f},
                         {-16.7f, 6.21f, 108.8f}, {51.6f, 6.28f, 89.3f}};
  const Vec3 clear[] = {{0, 0, 0}, {4, 0, 0}, {-4, 0, 0}, {0, 0, 4}, {0, 0, -4}};
  for (const Vec3& p : places)
    for (const Vec3& d : clear)
      EXPECT_TRUE(t.Problem(p + d).empty()) << p.x << "," << p.z << " + " << d.x << "," << d.z;
  for (float x = -52; x <= -47; x += 1)
    for (float z = -6; z <= 22; z += 2) EXPECT_TRUE(t.Problem({x, 0.68f, z}).empty()) << x << "," << z;
}

TEST(Town, ClassmatesChatWithinReachOfTheirSeats) {
  PositionMgr& s = *SharedTown().spots;
  for (int seat = 0; seat < 101; ++seat) {
    const Vec3 at = s.GetSeatObj(seat)->transform().position();
    const Vec3 row = s.MorningPosObj(seat / 17, seat % 17)->transform().position();
    EXPECT_LT(glm::length(at - row), 20) << seat;
  }
}

}  // namespace

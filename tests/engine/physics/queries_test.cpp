/*
 * Layer masks and the world's spatial queries are checked in one small corridor. Its three objects
 * sit on different layers and one is a trigger, so the name a query returns shows whether
 * distance, mask and trigger switch were all respected. The fixture steps once before any query,
 * and a test that changes a collider afterwards calls Step or SyncTransforms before it asks again.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

TEST(LayerMask, IsBuiltFromTheGameLayerNames) {
  EXPECT_EQ(LayerMask("InnerWalls", "Terrain", "Furniture", "OutdoorFixtures").bits(),
            (1u << 13) | (1u << 17) | (1u << 20) | (1u << 23));
  EXPECT_EQ(LayerMask("PlayerLook", "Screens").bits(), (1u << 26) | (1u << 19));
  EXPECT_EQ(LayerMask("NoSuchLayer", "").bits(), 0u) << "a layer without a name adds no bit";
  EXPECT_EQ(Layers::FromName("People"), 15);
  EXPECT_EQ(Layers::Name(27), "CorpseLook");
  EXPECT_EQ(Layers::Name(31), "");
}

// A corridor along +X: a furniture crate at 3, a trigger curtain at 5, a wall at 8.
class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    Box("Crate", {3, 0, 0}, Vec3(1), Layers::kFurniture);
    Box("Curtain", {5, 0, 0}, {0.2f, 3, 3}, Layers::kScreens).is_trigger = true;
    Box("Wall", {8, 0, 0}, {1, 4, 4}, Layers::kTerrain);
    Step();
  }
  // A miss becomes the word "nothing", so hits and misses can be compared as plain strings. From
  // the starting points used here, 20 units reach past the wall.
  std::string FirstHit(Vec3 origin, LayerMask mask, QueryTriggers triggers = QueryTriggers::Collide) {
    auto hit = world.Raycast(origin, kRight, 20, mask, triggers);
    return hit ? hit->object->name() : "nothing";
  }
};

TEST_F(QueryTest, ARayHitsTheNearestColliderItsMaskAndTriggerSwitchAllow) {
  // The crate is nearest. Leaving out its layer brings up the curtain, and ignoring triggers as
  // well brings up the wall behind it.
  const struct {
    LayerMask mask;
    QueryTriggers triggers;
    const char* first;
  } cases[] = {
      {LayerMask::All(), QueryTriggers::Collide, "Crate"},
      {LayerMask("Screens", "Terrain"), QueryTriggers::Collide, "Curtain"},
      {LayerMask("Screens", "Terrain"), QueryTriggers::Ignore, "Wall"},
      {LayerMask("People"), QueryTriggers::Collide, "nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstHit({0, 0, 0}, c.mask, c.triggers), c.first) << c.first;
}

TEST_F(QueryTest, ARayReportsWhereAndHowFarItHit) {
  // The direction has length 2, yet the distance must come back in world units: the wall's near
  // face is at 8 - 0.5 = 7.5, not 3.75.
  auto hit = world.Raycast({0, 0, 0}, {2, 0, 0}, 20, LayerMask("Terrain"));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
  EXPECT_NEAR(Distance(hit->point, {7.5f, 0, 0}), 0, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
  EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kRight, 7, LayerMask("Terrain"))) << "too short to reach the wall";
}

TEST_F(QueryTest, ARayIgnoresTheColliderItStartsInside) {
  EXPECT_EQ(FirstHit({3, 0, 0}, LayerMask("Furniture", "Terrain"), QueryTriggers::Ignore), "Wall");
  // No mask and no trigger switch are given, so the curtain counts too, and the hits are expected
  // nearest first.
  const auto all = world.RaycastAll({3, 0, 0}, kRight, 20);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object->name(), "Curtain");
  EXPECT_EQ(all[1].object->name(), "Wall");
}

TEST_F(QueryTest, ASphereCastStopsWhereTheSphereFirstTouches) {
  // The crate's top is at 0.5. The ray passes 0.3 above it, while the sphere reaches down to 0.8 -
  // 0.5 = 0.3.
  auto hit = world.SphereCast({0, 0.8f, 0}, 0.5f, kRight, 20, LayerMask("Furniture", "Terrain"));
  ASSERT_TRUE(hit) << "a ray at this height passes over the crate; the sphere does not";
  EXPECT_EQ(hit->object->name(), "Crate");
  EXPECT_FALSE(world.Raycast({0, 0.8f, 0}, kRight, 7, LayerMask("Furniture")));
}

TEST_F(QueryTest, OverlapsFindWhatTheShapeTouches) {
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    // Names are sorted below, so the order in which the world finds colliders does not matter.
    for (Collider* c : found) out.push_back(c->object().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere spans x from 2.8 to 5.2, past the crate's face at 3.5 and the curtain's at 4.9.
  // With radius 0.3 it ends at 3.7 and 4.3, between the two.
  EXPECT_EQ(names(world.OverlapSphere({4, 0, 0}, 1.2f)), (std::vector<std::string>{"Crate", "Curtain"}));
  EXPECT_EQ(names(world.OverlapSphere({4, 0, 0}, 1.2f, LayerMask::All(), QueryTriggers::Ignore)),
            std::vector<std::string>{"Crate"});
  EXPECT_EQ(names(world.OverlapSphere({4, 0, 0}, 0.3f)), std::vector<std::string>{});
  // The capsule's axis is 1 unit from the wall's face at 7.5, so radius 1.1 touches and 0.9 does
  // not.
  EXPECT_TRUE(world.CheckCapsule({6.5f, -1, 0}, {6.5f, 1, 0}, 1.1f, LayerMask("Terrain")));
  EXPECT_FALSE(world.CheckCapsule({6.5f, -1, 0}, {6.5f, 1, 0}, 0.9f, LayerMask("Terrain")));
  EXPECT_FALSE(world.CheckCapsule({6.5f, -1, 0}, {6.5f, 1, 0}, 1.1f, LayerMask("Furniture")));
}

TEST_F(QueryTest, QueriesSeeACollidersShapeAsItIsChanged) {
  auto& crate = *game.Find("Crate")->GetComponent<BoxCollider>();
  // With its centre raised by 1, the crate now spans heights -1 to 3.
  crate.size = {1, 4, 1};
  crate.center = {0, 1, 0};
  Step();
  EXPECT_EQ(FirstHit({0, 2.5f, 0}, LayerMask("Furniture")), "Crate");
  // Size and centre both shrink to a quarter, leaving heights -0.25 to 0.75, so the ray at 2.5
  // misses and the one at 0.5 hits.
  crate.transform().SetLocalScale({1, 0.25f, 1});
  world.SyncTransforms();
  EXPECT_EQ(FirstHit({0, 2.5f, 0}, LayerMask("Furniture")), "nothing") << "it follows its object's scale";
  EXPECT_EQ(FirstHit({0, 0.5f, 0}, LayerMask("Furniture")), "Crate");
}

}  // namespace
}  // namespace engine::testing

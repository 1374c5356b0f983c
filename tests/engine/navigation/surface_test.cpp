/*
 * Bakes small yards into a navigation surface and checks what agents and path queries find on it:
 * gates that shut and reopen a way, destinations and warps off the surface, and which colliders of
 * a scene go into the bake. The gate tests list their boxes by hand, while the bake tests go from
 * scene objects through CollectNavInput and BakeNavMesh to NavMesh::FromBytes. A gate's box has to
 * be in the input before the bake; the tests then open and shut it without baking again.
 */
#include "engine/navigation/nav_gate.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "nav_fixture.h"

namespace engine::test {
namespace {

// A yard split by a wall with the gate straight ahead and a side door far off.
struct GatedYard : Yard {
  NavGate* gate = nullptr;
  GatedYard(bool side_door = true) {
    NavBakeInput input;
    input.solids.push_back(Floor({0, 0, 0}, {40, 30}));
    std::vector<float> doors = {0};
    if (side_door) doors.push_back(15);
    WallWithDoors(input, 0, -20, 20, doors, 2);
    // The doorway runs from x -1 to 1 and the gate's box from -1.2 to 1.2, so it overlaps the wall
    // at both sides and leaves no gap to slip through when shut.
    input.gates.push_back({{0, 1, 0}, kIdentity, {1.2f, 1, 0.6f}});
    Bake(input);
    Object& o = game.Create("Gate");
    gate = &o.AddComponent<NavGate>();
  }
};

TEST(NavGate, ShuttingTheGateSendsWalkersRoundAndOpeningItLetsThemThrough) {
  GatedYard yard;
  NavMeshAgent& walker = yard.Agent({0, 0, -8}, 3);
  ASSERT_TRUE(walker.SetDestination({0, 0, 8}));
  const float straight = yard.navigation.mesh()->FindPath({0, 0, -8}, {0, 0, 8}).length;
  EXPECT_NEAR(straight, 16, 0.5f);

  // At speed 3 the walker covers at most 3 of the 8 m to the gate, so it is still on the near side
  // when the gate shuts.
  yard.Run(1);  // on its way to the gate
  yard.gate->SetOpen(false);
  EXPECT_TRUE(walker.HasPath()) << "the side door is still open";
  // Through the middle of the side door each leg is sqrt(15² + 8²) = 17, so the way round is about
  // 34 against 16 straight ahead.
  EXPECT_GT(yard.navigation.mesh()->FindPath({0, 0, -8}, {0, 0, 8}).length, 30);
  float closest_to_gate = 100;
  for (float t = 0; t < 30 && !walker.arrived(); t += 1 / 30.f) {
    walker.SetDestination({0, 0, 8});
    yard.game.Frame(1 / 30.f);
    const Vec3 p = walker.transform().position();
    // Only positions near the wall's line count. The gate would give an x below 1, the side door
    // one between 14 and 16. The 100 it starts from would pass unchanged, which is why arrival is
    // checked too.
    if (std::abs(p.z) < 0.5f) closest_to_gate = std::min(closest_to_gate, std::abs(p.x));
  }
  EXPECT_TRUE(walker.arrived());
  EXPECT_GT(closest_to_gate, 10) << "it went through the side door";

  yard.gate->SetOpen(true);
  EXPECT_NEAR(yard.navigation.mesh()->FindPath({0, 0, -8}, {0, 0, 8}).length, straight, 0.01f);
}

TEST(NavGate, WithTheOnlyWayShutThereIsNoPath) {
  GatedYard yard(false);
  // Speed 0 keeps the walker in place, so what HasPath answers depends on the gate alone. No frame
  // runs between shutting the gate and asking, so the answer has to change at once.
  NavMeshAgent& walker = yard.Agent({0, 0, -8}, 0);
  EXPECT_TRUE(walker.SetDestination({0, 0, 8}));
  EXPECT_TRUE(walker.HasPath());
  yard.gate->SetOpen(false);
  EXPECT_FALSE(walker.HasPath());
  EXPECT_FALSE(yard.navigation.mesh()->FindPath({0, 0, -8}, {0, 0, 8}).complete);
}

TEST(NavGate, ASlidingLeafOpensTheWayOnceItHasSlidAside) {
  GatedYard yard(false);
  Object& leaf = yard.gate->object();
  // The distance from where the leaf was built decides: moved by 2 it still counts as shut, moved
  // by 4 it is past the 3 and open. Frames run after each move before the path is asked for again.
  yard.gate->open_when_moved = 3;
  yard.Run(0.1f);
  NavMeshAgent& walker = yard.Agent({0, 0, -8}, 0);
  walker.SetDestination({0, 0, 8});
  EXPECT_FALSE(walker.HasPath()) << "shut where it was built";
  leaf.transform().SetPosition({2, 0, 0});
  yard.Run(0.1f);
  EXPECT_FALSE(walker.HasPath()) << "half open is still shut";
  leaf.transform().SetPosition({4, 0, 0});
  yard.Run(0.1f);
  EXPECT_TRUE(walker.HasPath());
}

TEST(NavSurface, DestinationsAreFoundLessThanHalfAStoreyAboveOrBelow) {
  Yard yard;
  NavBakeInput input;
  input.solids.push_back(Floor({0, 0, 0}, {10, 10}));
  yard.Bake(input);
  const struct {
    float height;
    bool found;
  } cases[] = {{0, true}, {1.2f, true}, {-1.2f, true}, {2.5f, false}, {-2.5f, false}};
  for (const auto& c : cases) {
    // A new agent for each case, so that a path found for an earlier height cannot answer for this
    // one.
    NavMeshAgent& agent = yard.Agent({0, 0, -3});
    EXPECT_EQ(agent.SetDestination({0, c.height, 3}), c.found) << c.height;
    EXPECT_EQ(agent.HasPath(), c.found) << c.height;
  }
  NavMeshAgent& agent = yard.Agent({0, 0, -3});
  // The floor ends at x 5. A warp that finds no surface returns false and leaves the agent exactly
  // where it was; one that succeeds puts it on the surface, here from 0.5 down to about 0.
  EXPECT_FALSE(agent.Warp({30, 0, 0})) << "no surface there";
  EXPECT_EQ(agent.transform().position(), Vec3(0, 0, -3));
  EXPECT_TRUE(agent.Warp({2, 0.5f, 2}));
  EXPECT_NEAR(agent.transform().position().y, 0, 0.2f);
}

// The bake reads the scene's static colliders: ground layers give floors and
// ramps, obstacle layers only block, people and bodies are not part of it.
struct ColliderYard {
  Game game;
  BoxCollider& Box(Vec3 at, Vec3 size, int layer, Vec3 euler = Vec3{0}) {
    Object& o = game.Create("Box");
    o.SetLayer(layer);
    o.transform().SetPose(at, FromEuler(euler));
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  ColliderYard() {
    Box({0, -0.1f, 0}, {20, 0.2f, 20}, Layers::kTerrain);
    Box({0, 1.5f, 0}, {20, 3, 0.3f}, Layers::kScreens);           // a hedge right across
    Box({12, 1, 0}, {2, 0.2f, 8}, Layers::kTerrain, {14, 0, 0});  // a ramp
    Box({0, 1, 5}, {2, 2, 2}, Layers::kPeople);                   // a person: no obstacle
    Object& crate = game.Create("Crate");
    crate.SetLayer(Layers::kFurniture);
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<RigidBody>();
  }
};

TEST(NavBake, TheSameSceneBakesTheSameBytesAndLayersChooseGroundFromObstacles) {
  ColliderYard a, b;
  const NavBakeInput input = CollectNavInput(a.game);
  // Five colliders stand in the yard; the floor, the hedge and the ramp remain.
  EXPECT_EQ(input.solids.size(), 3u) << "the person and the body are left out";
  const auto bytes = BakeNavMesh(input);
  // The second input comes from a game built separately, so the bytes may not depend on addresses
  // or on anything else that differs between two equal scenes.
  EXPECT_EQ(bytes, BakeNavMesh(CollectNavInput(b.game)));

  auto mesh = NavMesh::FromBytes(bytes);
  ASSERT_TRUE(mesh);
  // Hedge and floor are both 20 wide, so there is no end to walk round.
  EXPECT_FALSE(mesh->FindPath({0, 0, -5}, {0, 0, 5}).complete) << "the hedge splits the yard";
  Vec3 on_ramp{0};
  ASSERT_TRUE(mesh->NearestPoint({12, 1.2f, 0}, &on_ramp));
  EXPECT_NEAR(on_ramp.y, 1.1f, 0.2f) << "the tilted box's top is walkable";
  EXPECT_FALSE(NavMesh::FromBytes({1, 2, 3}));
}

TEST(NavBake, PathsGoRoundWaterThoughItsFloorIsSolid) {
  ColliderYard yard;
  Object& pool = yard.game.Create("Pool");
  pool.SetTag(kWaterTag);
  pool.transform().SetPosition({-5, 0.5f, 5});
  auto& volume = pool.AddComponent<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {6, 2, 6};
  const NavBakeInput input = CollectNavInput(yard.game);
  ASSERT_EQ(input.water.size(), 1u);
  auto mesh = NavMesh::FromBytes(BakeNavMesh(input));
  ASSERT_TRUE(mesh);
  Vec3 near{0};
  // The nearest bank is 3 m from the pool's centre, so finding a point on the shore is fine; only
  // one within 2.5 would lie in the water.
  EXPECT_FALSE(mesh->NearestPoint({-5, 0, 5}, &near) && Length(near - Vec3{-5, 0, 5}) < 2.5f)
      << "no ground in the water";
  const NavPath across = mesh->FindPath({-9, 0, 5}, {-1, 0, 5});
  ASSERT_TRUE(across.complete);
  // Straight across is 8 m. Round the corners at z 2 it is at least 2 * sqrt(1 + 9) + 6, about
  // 12.3.
  EXPECT_GT(across.length, 9.f) << "round the pool, not through it";
}

}  // namespace
}  // namespace engine::test

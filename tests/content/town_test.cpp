// The town's spots and fixed places, checked against the town's own solids.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "characters/position_mgr.h"
#include "content/world/town/town.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

// The standing body that Problem tries at a spot. Reach uses the same radius but lifts the
// capsule's lower end for stairs.
constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.6f;

struct Town {
  engine::Game game;
  // Initialised from game, so it has to stay declared after it.
  engine::PhysicsWorld& world = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  PositionMgr* spots = nullptr;

  // The spots pointer is filled inside the scene's builder, so it is null until LoadSceneNow has
  // run.
  Town() {
    game.RegisterScene("town", [this](engine::Game& g) {
      spots = &g.Create("PositionMgr").AddComponent<PositionMgr>();
      content::town::BuildTown(g, *spots);
    });
    game.LoadSceneNow("town");
    // No frame is stepped before the tests ask their questions, so the placed transforms have to
    // be handed to the physics world here.
    world.SyncTransforms();
  }

  // Only these four layers count as solid for Problem and Reach. The pool test adds the default
  // layer for its own rays.
  const engine::LayerMask solids = engine::LayerMask::Of(engine::Layers::kTerrain) |
                                   engine::LayerMask::Of(engine::Layers::kInnerWalls) |
                                   engine::LayerMask::Of(engine::Layers::kFurniture) |
                                   engine::LayerMask::Of(engine::Layers::kOutdoorFixtures);

  // Room for a standing capsule, and ground just under its feet.
  std::string Problem(Vec3 at) const {
    // These are the centres of the capsule's end spheres, 0.35 and 1.3 above the feet. With the
    // radius of 0.3 the body fills 0.05 to 1.6, and the gap at the bottom keeps the floor itself
    // from counting as an obstacle.
    const Vec3 low = at + Vec3{0, kCapsuleRadius + 0.05f, 0},
               high = at + Vec3{0, kCapsuleHeight - kCapsuleRadius, 0};
    if (world.CheckCapsule(low, high, kCapsuleRadius, solids, engine::QueryTriggers::Ignore))
      return "no room";
    // The ray runs from 0.4 above the point to 0.2 below it, so a spot may float by up to 0.2
    // before it counts as having no ground. An empty answer means the spot is good.
    auto ground =
        world.Raycast(at + Vec3{0, 0.4f, 0}, {0, -1, 0}, 0.6f, solids, engine::QueryTriggers::Ignore);
    if (!ground) return "no ground";
    return {};
  }
};

// Every place a walker reaches from the school's door, on a half-unit grid: a step
// goes to a neighbouring cell whose ground is within a stair's rise and where a
// capsule stands free. Closed doors stop nobody; the shut gate does.
class Reach {
 public:
  static constexpr float kCell = 0.5f;
  static constexpr float kRise = 0.45f;

  // Keeps a reference, so the town must outlive the search.
  explicit Reach(const Town& town) : town_(town) {}

  // A breadth-first flood. seen_ holds the cells already looked at and reached_ those where a body
  // fits. The start goes into seen_ alone: it is neither tested for room nor counted as reached.
  void From(Vec3 start) {
    std::deque<Vec3> open{start};
    seen_.insert(Key(start));
    while (!open.empty()) {
      const Vec3 at = open.front();
      open.pop_front();
      // No diagonal steps, so a path cannot slip between two solids that meet at a corner.
      for (Vec3 d : {Vec3{kCell, 0, 0}, Vec3{-kCell, 0, 0}, Vec3{0, 0, kCell}, Vec3{0, 0, -kCell}}) {
        const Vec3 probe = at + d;
        // The ray starts 0.5 above the present ground and ends 0.45 below it. From ground at 0.68
        // it finds a floor between 0.23 and 1.18; a deeper drop gives no hit and ends the path
        // there.
        auto ground = town_.world.Raycast(probe + Vec3{0, kRise + 0.05f, 0}, {0, -1, 0}, 2 * kRise + 0.05f,
                                          town_.solids, engine::QueryTriggers::Ignore);
        if (!ground) continue;
        // The cell takes the height of the ground it found, which is how the search climbs stairs
        // and slopes one step at a time.
        const Vec3 next{probe.x, ground->point.y, probe.z};
        // Marked before the room test, so a blocked cell is not tried again from its other
        // neighbours. The key includes the height, so floors above one another stay separate
        // cells.
        if (!seen_.insert(Key(next)).second) continue;
        // This capsule fills 0.25 to 1.6 above the ground. The raised lower end lets the next
        // tread of a stair pass under it instead of blocking the way.
        if (town_.world.CheckCapsule(next + Vec3{0, 0.55f, 0}, next + Vec3{0, 1.3f, 0}, kCapsuleRadius,
                                     town_.solids, engine::QueryTriggers::Ignore))
          continue;
        reached_.insert(Key(next));
        open.push_back(next);
      }
    }
  }

  // Whether a reached cell lies under or right beside the point.
  bool Reaches(Vec3 p) const {
    // Looks one cell around in x and z and one height step up and down, 27 keys in all. A seat
    // inside furniture therefore counts when someone can stand beside it.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
          if (reached_.count(Key(p + Vec3{dx * kCell, dy * 0.3f, dz * kCell}))) return true;
    return false;
  }

 private:
  // Packs a cell into one number: 13 bits each for x and z, 8 for height in steps of 0.3. The
  // offsets keep the parts positive, which holds within about 2048 units sideways and from about
  // -19 to 57 in height. The point (21, 0.68, 18) becomes x 4138, z 4132, y 66.
  static long long Key(Vec3 p) {
    const long long x = std::lround(p.x / kCell) + 4096, z = std::lround(p.z / kCell) + 4096,
                    y = std::lround(p.y / 0.3f) + 64;
    return (x * 8192 + z) * 256 + y;
  }

  const Town& town_;
  std::unordered_set<long long> seen_, reached_;
};

Town& SharedTown() {
  // Built on first use and shared by the tests below, so a test must not move or remove anything
  // in it.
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
  // Guards the loop above: empty lists would pass it without a single check.
  EXPECT_GT(checked, 400);
}

TEST(Town, EverySpotHasAWayToTheSchoolDoor) {
  Town& t = SharedTown();
  Reach reach(t);
  // One flood answers for the whole test; each Reaches below is only a lookup in its result.
  reach.From(content::town::kSchoolDoor);
  PositionMgr& s = *t.spots;
  std::vector<const PositionMgr::List*> lists = {
      &s.SeatObjList,   &s.EatObjList,    &s.SenseiPositionObjList, &s.SenseiChairList,
      &s.AppearObjList, &s.SenpaiObjList, &s.WarpPosObjList};
  for (int club = 0; club < PositionMgr::kClubs; ++club) lists.push_back(s.ClubList(club));
  for (int c = 0; c < PositionMgr::kClasses; ++c) lists.push_back(s.MorningList(c));
  for (const PositionMgr::List* list : lists)
    for (const auto& spot : *list) EXPECT_TRUE(reach.Reaches(spot->transform().position())) << spot->name();
  for (Vec3 end : {Vec3{40.6f, 0.68f, -183.4f}, Vec3{-145.6f, 0.68f, -182.8f}, Vec3{-134.75f, 0.68f, 89.6f},
                   Vec3{-16.7f, 6.21f, 108.8f}, Vec3{51.6f, 6.28f, 89.3f}})
    EXPECT_TRUE(reach.Reaches(end)) << "road end " << end.x << "," << end.z;
  for (int i = 0; i < 4; ++i) {
    const engine::Object* corpse = t.game.Find(content::town::kCorpseSpot + std::to_string(i));
    ASSERT_TRUE(corpse);
    EXPECT_TRUE(t.Problem(corpse->transform().position()).empty()) << i;
    EXPECT_TRUE(reach.Reaches(corpse->transform().position()))
        << "the player can drag corpse " << i << " out";
  }
  // These two must stay out of reach. Without them a flood that leaked through walls or off the
  // ground would pass everything above.
  EXPECT_FALSE(reach.Reaches({21, 0.68f, 18})) << "nobody walks into a house's walls";
  EXPECT_FALSE(reach.Reaches({-200, 0.68f, 0})) << "nor off the map";
}

TEST(Town, ListsGiveEveryoneASpotOfTheirOwn) {
  PositionMgr& s = *SharedTown().spots;
  EXPECT_EQ(s.SeatObjList.size(), 101u);
  EXPECT_GE(s.EatObjList.size(), 101u);
  // 107 is the 101 seats plus the 6 teacher positions checked here.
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
  // Problem covers only the width of one body, so the point and four others, 4 units out along x
  // and z, are tried to show open space.
  const Vec3 clear[] = {{0, 0, 0}, {4, 0, 0}, {-4, 0, 0}, {0, 0, 4}, {0, 0, -4}};
  for (const Vec3& p : places)
    for (const Vec3& d : clear)
      EXPECT_TRUE(t.Problem(p + d).empty()) << p.x << "," << p.z << " + " << d.x << "," << d.z;
  // A strip of 6 by 15 points, 90 in all.
  for (float x = -52; x <= -47; x += 1)
    for (float z = -6; z <= 22; z += 2) EXPECT_TRUE(t.Problem({x, 0.68f, z}).empty()) << x << "," << z;
}

// A swimmer can climb out at any edge: walking straight from the middle of the
// pool to any point of its rim, the ground never rises by more than a step.
TEST(Town, ThePoolCanBeLeftAtEveryEdge) {
  constexpr float kSample = 0.1f, kStep = 0.25f;
  const Town& t = SharedTown();
  const engine::Object* water = t.game.Find("PoolWater");
  ASSERT_TRUE(water);
  const auto* volume = water->GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(volume);
  // The collider's own centre is used as a world position, which relies on PoolWater standing
  // unmoved, unturned and unscaled.
  const Vec3 mid = volume->center, half = volume->size * 0.5f;
  const float rim = mid.y + half.y;
  const auto feet = t.solids | engine::LayerMask::Of(engine::Layers::kDefault);
  // The ray starts 1 above the rim and ends 1 below the bottom of the water's box. A miss gives a
  // huge negative height, so the next hit shows up as an enormous rise and fails the step limit.
  const auto ground = [&](float x, float z) {
    auto hit =
        t.world.Raycast({x, rim + 1, z}, {0, -1, 0}, 2 * half.y + 2, feet, engine::QueryTriggers::Ignore);
    return hit ? hit->point.y : -1e9f;
  };
  // Seven fractions from -0.9 to 0.9, tried on four sides. The limit of 0.91 leaves room for
  // rounding in the repeated addition, which could otherwise lose the last one.
  for (float f = -0.9f; f <= 0.91f; f += 0.3f) {
    // Just beyond each of the four sides, a fraction f along it.
    const Vec3 edges[] = {{mid.x + f * half.x, 0, mid.z - half.z - 0.5f},
                          {mid.x + f * half.x, 0, mid.z + half.z + 0.5f},
                          {mid.x - half.x - 0.5f, 0, mid.z + f * half.z},
                          {mid.x + half.x + 0.5f, 0, mid.z + f * half.z}};
    for (const Vec3& edge : edges) {
      const Vec3 way = edge - Vec3{mid.x, 0, mid.z};
      const int samples = static_cast<int>(engine::Length(way) / kSample);
      float last = ground(mid.x, mid.z);
      EXPECT_LT(last, rim - 1) << "the middle is deep";
      float worst = 0;
      for (int i = 1; i <= samples; ++i) {
        // Off the steps' seams, where a ray could slip between two boxes a foot cannot.
        const float along = (static_cast<float>(i) - 0.37f) / static_cast<float>(samples);
        // The small shift keeps the walk off the exact centre lines. The last sample stops 0.37 of
        // a step short of the edge point, still on the rim because that point lies 0.5 beyond the
        // water.
        const Vec3 p = Vec3{mid.x + 0.013f, 0, mid.z + 0.017f} + way * along;
        const float y = ground(p.x, p.z);
        // Only rises count; a drop between two samples makes a negative difference and leaves
        // worst alone.
        worst = std::max(worst, y - last);
        last = y;
      }
      EXPECT_LE(worst, kStep) << "toward " << edge.x << ", " << edge.z;
      EXPECT_NEAR(last, rim, 0.05f) << "out on the rim at " << edge.x << ", " << edge.z;
    }
  }
}

TEST(Town, ClassmatesChatWithinReachOfTheirSeats) {
  PositionMgr& s = *SharedTown().spots;
  for (int seat = 0; seat < 101; ++seat) {
    const Vec3 at = s.GetSeatObj(seat)->transform().position();
    // Seats are dealt out to classes in rows of 17: seat 100 is class 5, place 15.
    const Vec3 row = s.MorningPosObj(seat / 17, seat % 17)->transform().position();
    EXPECT_LT(glm::length(at - row), 20) << seat;
  }
}

}  // namespace

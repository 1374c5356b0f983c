// The school grounds: the walled yard with its gate, cherry trees and fountain
// in front; gym, dojo, pool, pitch, courts, garden and incinerator behind.

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "characters/position_mgr.h"
#include "content/props.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "content/world/town/rooms.h"
#include "content/world/town/town.h"
#include "core/clock/gate_script.h"
#include "core/sound/footsteps.h"
#include "engine/navigation/nav_gate.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::render::At;

namespace {

constexpr float kGroundsLeft = -120, kGroundsRight = 10, kGroundsBack = -125, kGroundsFront = 30;
constexpr float kFenceHeight = 2.2f;
constexpr float kBackGateFrom = 63;  // along the east wall from its back corner
constexpr float kGateX = -50, kGateWidth = 8;
constexpr float kGateHeight = 1.0f;  // low enough to jump
// The pool: a basin deeper than the ground rays reach, its water a little below the rim.
constexpr float kPoolLeft = -55, kPoolRight = -30, kPoolBack = -100, kPoolFront = -80;
constexpr float kPoolDepth = 2.6f;
// Steps run round the whole basin, so a swimmer can climb out at any edge.
constexpr float kPoolRiser = 0.2f, kPoolTread = 0.35f;

void Grid(PositionMgr::List& list, engine::Game& game, const std::string& name, Vec3 first, int count,
          int columns, Vec3 spacing, float yaw) {
  for (int i = 0; i < count; ++i)
    list.push_back(&Spot(game, fmt::format("{}{}", name, i),
                         first + Vec3{spacing.x * static_cast<float>(i % columns), 0,
                                      spacing.z * static_cast<float>(i / columns)},
                         yaw));
}

void Fence(Site& site) {
  const float y = kGround;
  const float gate_from = kGateX - kGateWidth * 0.5f - kGroundsLeft;
  Wall(site, {kGroundsLeft, y, kGroundsFront}, {kGroundsRight, y, kGroundsFront}, kFenceHeight, 0.4f,
       {{gate_from, kGateWidth, 0, kFenceHeight}}, colour::kWall, Layers::kTerrain);
  Wall(site, {kGroundsLeft, y, kGroundsBack}, {kGroundsRight, y, kGroundsBack}, kFenceHeight, 0.4f, {},
       colour::kWall, Layers::kTerrain);
  Wall(site, {kGroundsLeft, y, kGroundsBack}, {kGroundsLeft, y, kGroundsFront}, kFenceHeight, 0.4f, {},
       colour::kWall, Layers::kTerrain);
  // The open back gate on the east side, toward the east road.
  Wall(site, {kGroundsRight, y, kGroundsBack}, {kGroundsRight, y, kGroundsFront}, kFenceHeight, 0.4f,
       {{kBackGateFrom, 6, 0, kFenceHeight}}, colour::kWall, Layers::kTerrain);
}

void Gate(Site& site) {
  engine::render::MeshBuilder b;
  b.Colour(colour::kMetal).Box({kGateWidth, 0.12f, 0.15f}, At({0, kGateHeight, 0}));
  b.Colour(colour::kMetal).Box({kGateWidth, 0.12f, 0.15f}, At({0, 0.2f, 0}));
  for (int i = 0; i <= 16; ++i)
    b.Colour(colour::kNavy)
        .Box({0.06f, kGateHeight, 0.06f},
             At({-kGateWidth * 0.5f + 0.5f * static_cast<float>(i), kGateHeight * 0.5f, 0}));
  engine::Object& gate = MakeShape(site.game(), "Gate", b.Build(), {kGateX, kGround, kGroundsFront}, {},
                                   Layers::kOutdoorFixtures);
  auto& solid = gate.AddComponent<engine::BoxCollider>();
  solid.center = {0, kGateHeight * 0.5f, 0};
  solid.size = {kGateWidth, kGateHeight, 0.2f};
  // People walk through the gateway once the leaf has slid half aside.
  auto& way = gate.AddComponent<engine::NavGate>();
  way.center = {0, 1, 0};
  way.size = {kGateWidth, 2, 1.5f};
  way.open_when_moved = kGateWidth * 0.5f;
  engine::Object& open = site.game().Create("GateOpen");
  open.transform().SetPosition({kGateX - kGateWidth - 0.2f, kGround, kGroundsFront - 0.5f});
  auto& script = site.game().Create("GateScript").AddComponent<GateScript>();
  script.GateObj = &gate;
  script.EndPosObj = &open;
}

// The fountain on the forecourt, clear of the path to the door: a square
// basin whose rim stands above the water, and a bowl on a column in the
// middle with its jet. The basin is felt as one block at the water's height.
void Fountain(Site& site, Vec3 at) {
  constexpr float kHalf = 3, kRim = 0.35f, kRimHeight = 0.75f, kWater = 0.58f;
  constexpr float kColumn = 1.35f, kBowl = 0.25f;
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  site.Solid(at - Vec3{kHalf, 0, kHalf}, at + Vec3{kHalf, 0.6f, kHalf}, Layers::kOutdoorFixtures);
  for (float s : {-1.0f, 1.0f}) {
    m.Colour(colour::kStone)
        .Box({2 * kHalf, kRimHeight, kRim}, At(at + Vec3{0, kRimHeight * 0.5f, s * (kHalf - kRim * 0.5f)}));
    m.Colour(colour::kStone)
        .Box({kRim, kRimHeight, 2 * kHalf - 2 * kRim},
             At(at + Vec3{s * (kHalf - kRim * 0.5f), kRimHeight * 0.5f, 0}));
  }
  m.Colour(colour::kWater)
      .Box({2 * (kHalf - kRim), kWater, 2 * (kHalf - kRim)}, At(at + Vec3{0, kWater * 0.5f, 0}));
  m.Colour(colour::kStone).Cylinder(0.4f, 0.28f, kColumn, 8, At(at + Vec3{0, kColumn * 0.5f, 0}));
  m.Colour(colour::kStone).Cylinder(0.45f, 1.1f, kBowl, 10, At(at + Vec3{0, kColumn + kBowl * 0.5f, 0}));
  m.Colour(colour::kWater).Cylinder(0.98f, 0.98f, 0.04f, 10, At(at + Vec3{0, kColumn + kBowl - 0.03f, 0}));
  m.Colour(colour::kWater).Cylinder(0.1f, 0.05f, 0.6f, 6, At(at + Vec3{0, kColumn + kBowl + 0.3f, 0}));
  m.Colour(colour::kWater)
      .Sphere(0.18f, 3, 6, At(at + Vec3{0, kColumn + kBowl + 0.62f, 0}, {}, {1, 0.6f, 1}));
}

// A roof on four posts, open to the yard at the front (-Z), with a back wall
// and a row of stands to lean bicycles on along it. Only the roof and the
// front posts are felt: the walkable surface is baked round those alone.
void BicycleShed(Site& site, Vec3 min, Vec3 max) {
  constexpr float kPost = 0.2f, kStandHeight = 0.7f, kStandsFromBack = 0.7f;
  site.Block({min.x, max.y, min.z}, {max.x, max.y + 0.2f, max.z}, colour::kNavy, Layers::kOutdoorFixtures);
  for (float x : {min.x + 0.1f, max.x - 0.1f - kPost})
    site.Block({x, min.y, min.z + 0.2f}, {x + kPost, max.y, min.z + 0.2f + kPost}, colour::kMetal,
               Layers::kOutdoorFixtures);
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  for (float x : {min.x + 0.2f, max.x - 0.2f})
    m.Colour(colour::kMetal)
        .Box({kPost, max.y - min.y, kPost}, At({x, (min.y + max.y) * 0.5f, max.z - 0.3f}));
  m.Colour(colour::kFrame)
      .Box({max.x - min.x - 0.6f, 1.6f, 0.1f}, At({(min.x + max.x) * 0.5f, min.y + 0.8f, max.z - 0.15f}));
  // The stands: hoops of tube.
  m.Colour(colour::kMetal);
  const float z = max.z - kStandsFromBack;
  for (float x = min.x + 2.4f; x < max.x - 1; x += 2.4f) {
    for (float side : {-0.25f, 0.25f})
      m.Box({0.06f, kStandHeight, 0.06f}, At({x + side, min.y + kStandHeight * 0.5f, z}));
    m.Box({0.56f, 0.06f, 0.06f}, At({x, min.y + kStandHeight, z}));
  }
}

void Yard(Site& site) {
  auto& g = site.Mesh(Layers::kTerrain);
  g.Colour(colour::kPaving)
      .Box({7, 0.02f, kGroundsFront - kBuildingFront},
           At({kGateX, kGround + 0.01f, (kGroundsFront + kBuildingFront) * 0.5f}));
  g.Colour(colour::kPaving).Box({40, 0.02f, 12}, At({-60, kGround + 0.012f, -32}));
  Footsteps::Pave({kGateX - 3.5f, 0, kBuildingFront}, {kGateX + 3.5f, 0, kGroundsFront});
  Footsteps::Pave({-80, 0, -38}, {-40, 0, -26});
  // A walk from the door out over the lawn, turning to meet the path from the gate.
  const Vec3 walk_min{kSchoolDoor.x - 2.5f, 0, -26}, walk_max{kSchoolDoor.x + 2.5f, 0, -4};
  const Vec3 turn_min{walk_max.x, 0, walk_max.z - 4}, turn_max{kGateX - 3.5f, 0, walk_max.z};
  for (const auto& [lo, hi] : {std::pair{walk_min, walk_max}, std::pair{turn_min, turn_max}}) {
    g.Box({hi.x - lo.x, 0.02f, hi.z - lo.z},
          At({(lo.x + hi.x) * 0.5f, kGround + 0.01f, (lo.z + hi.z) * 0.5f}));
    Footsteps::Pave(lo, hi);
  }
  for (float z : {-24.0f, -12.0f, 0.0f, 12.0f}) {
    Tree(site, {-72, kGround, z}, true);
    Tree(site, {-36, kGround, z}, true);
    Lamp(site, {-54.5f, kGround, z + 6});
  }
  for (float x : {-110.0f, -95.0f, -20.0f, -5.0f}) Tree(site, {x, kGround, 15}, false);
  Fountain(site, {-40, kGround, -27});
  for (float z : {-8.0f, 2.0f}) Bench(site, {-44, kGround, z}, -90);
  BicycleShed(site, {-22, kGround, 0}, {-10, kGround + 2.4f, 6});
}

// A hall with a double swinging door on its front (+Z) side.
void Hall(Site& site, Vec3 min, Vec3 max, engine::Vec4 walls, float door_x) {
  const float h = max.y - min.y;
  Wall(site, {min.x, min.y, max.z}, {max.x, min.y, max.z}, h, 0.3f, {{door_x - min.x - 1.5f, 3.0f, 0, 2.6f}},
       walls, Layers::kTerrain);
  Wall(site, {min.x, min.y, min.z}, {max.x, min.y, min.z}, h, 0.3f, {}, walls, Layers::kTerrain);
  Wall(site, {min.x, min.y, min.z}, {min.x, min.y, max.z}, h, 0.3f, {}, walls, Layers::kTerrain);
  Wall(site, {max.x, min.y, min.z}, {max.x, min.y, max.z}, h, 0.3f, {}, walls, Layers::kTerrain);
  site.Block({min.x - 0.3f, max.y, min.z - 0.3f}, {max.x + 0.3f, max.y + 0.4f, max.z + 0.3f}, colour::kRoof,
             Layers::kTerrain);
  site.Mesh(Layers::kInnerWalls)
      .Colour(colour::kFloor)
      .Box({max.x - min.x, 0.02f, max.z - min.z},
           At({(min.x + max.x) * 0.5f, min.y + 0.02f, (min.z + max.z) * 0.5f}));
  Footsteps::Pave(min, max);
  DoubleSwingDoor(site, {door_x, min.y, max.z}, 0, 3.0f);
}

// Rings of steps inside the basin walls, the highest by the rim. Each ring is
// four boxes that only meet at their ends, so no two faces share a plane.
// People's paths keep out of the water all the same: the bake leaves the
// water's volume unwalked.
void PoolSteps(Site& site, float floor) {
  const int rings = static_cast<int>(std::lround(kPoolDepth / kPoolRiser)) - 1;
  for (int k = 1; k <= rings; ++k) {
    const float outer = static_cast<float>(rings - k) * kPoolTread;
    const float top = floor + kPoolRiser * static_cast<float>(k);
    const float x0 = kPoolLeft + outer, x1 = kPoolRight - outer;
    const float z0 = kPoolBack + outer, z1 = kPoolFront - outer;
    const auto step = [&](Vec3 min, Vec3 max) { site.Block(min, max, colour::kTile, Layers::kTerrain); };
    step({x0, floor, z0}, {x1, top, z0 + kPoolTread});
    step({x0, floor, z1 - kPoolTread}, {x1, top, z1});
    step({x0, floor, z0 + kPoolTread}, {x0 + kPoolTread, top, z1 - kPoolTread});
    step({x1 - kPoolTread, floor, z0 + kPoolTread}, {x1, top, z1 - kPoolTread});
  }
}

void Pool(Site& site, PositionMgr& spots) {
  const float floor = kGround - kPoolDepth;
  Footsteps::Pave({kPoolLeft - 0.3f, 0, kPoolBack - 0.3f}, {kPoolRight + 0.3f, 0, kPoolFront + 0.3f});
  site.Block({kPoolLeft, floor - 0.3f, kPoolBack}, {kPoolRight, floor, kPoolFront}, colour::kTile,
             Layers::kTerrain);
  site.Block({kPoolLeft - 0.3f, floor, kPoolBack}, {kPoolLeft, kGround, kPoolFront}, colour::kTile,
             Layers::kTerrain);
  site.Block({kPoolRight, floor, kPoolBack}, {kPoolRight + 0.3f, kGround, kPoolFront}, colour::kTile,
             Layers::kTerrain);
  site.Block({kPoolLeft, floor, kPoolBack - 0.3f}, {kPoolRight, kGround, kPoolBack}, colour::kTile,
             Layers::kTerrain);
  site.Block({kPoolLeft, floor, kPoolFront}, {kPoolRight, kGround, kPoolFront + 0.3f}, colour::kTile,
             Layers::kTerrain);
  PoolSteps(site, floor);
  site.Mesh(Layers::kOutdoorFixtures)
      .Colour(colour::kWater)
      .Box({kPoolRight - kPoolLeft, 0.04f, kPoolFront - kPoolBack},
           At({(kPoolLeft + kPoolRight) * 0.5f, kGround - 0.2f, (kPoolBack + kPoolFront) * 0.5f}));
  engine::Object& water = site.game().Create("PoolWater");
  water.SetTag("Water");
  auto& volume = water.AddComponent<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.center = {(kPoolLeft + kPoolRight) * 0.5f, (floor + kGround) * 0.5f,
                   (kPoolBack + kPoolFront) * 0.5f};
  volume.size = {kPoolRight - kPoolLeft, kPoolDepth, kPoolFront - kPoolBack};
  // Showers and a changing screen on the east side.
  for (int i = 0; i < 3; ++i) {
    const float z = kPoolBack + 3 + 3 * static_cast<float>(i);
    site.Block({kPoolRight + 3, kGround, z}, {kPoolRight + 3.1f, kGround + 2.4f, z + 0.1f}, colour::kMetal,
               Layers::kOutdoorFixtures);
    props::Shower(site, {kPoolRight + 2.75f, kGround + 2.3f, z + 0.05f}, -90);
  }
  site.Block({kPoolRight + 5, kGround, kPoolBack + 12}, {kPoolRight + 5.1f, kGround + 2, kPoolBack + 17},
             colour::kBlossom, Layers::kScreens);
  Grid(spots.SwimClubPositionList, site.game(), "Swim", {kPoolLeft + 2, kGround, kPoolFront + 1.5f}, 9, 9,
       {2.2f, 0, 0}, 180);
}

}  // namespace

void BuildGrounds(engine::Game& game, PositionMgr& spots) {
  Site site(game, "Grounds");
  Fence(site);
  Gate(site);
  Yard(site);
  Pool(site, spots);
  // Gym (volleyball) and dojo (kendo).
  Hall(site, {-112, kGround, -100}, {-86, kGround + 8, -70}, colour::kWall, -99);
  GymFurnishing(site, {-112, kGround, -100}, {-86, kGround + 8, -70}, -99);
  Grid(spots.VolleyClubPositionList, game, "Volley", {-106, kGround, -92}, 9, 3, {3, 0, 3}, 0);
  Hall(site, {-80, kGround, -85}, {-64, kGround + 5, -68}, colour::kWood, -72);
  DojoFurnishing(site, {-80, kGround, -85}, {-64, kGround + 5, -68});
  Grid(spots.KendoClubPositionList, game, "Kendo", {-77, kGround, -82}, 9, 3, {3, 0, 3}, 0);
  // Pitch with goals.
  site.Mesh(Layers::kTerrain).Colour(colour::kLeaf).Box({30, 0.02f, 55}, At({-10, kGround + 0.01f, -92}));
  for (float z : {-118.0f, -66.0f}) {
    site.Block({-13.5f, kGround + 2.2f, z - 0.1f}, {-6.5f, kGround + 2.4f, z + 0.1f}, colour::kStripe,
               Layers::kOutdoorFixtures);
    for (float x : {-13.5f, -6.7f})
      site.Block({x, kGround, z - 0.1f}, {x + 0.2f, kGround + 2.2f, z + 0.1f}, colour::kStripe,
                 Layers::kOutdoorFixtures);
  }
  Grid(spots.SoccerClubPositionList, game, "Soccer", {-18, kGround, -100}, 9, 3, {7, 0, 6}, 0);
  // Courts: basketball and tennis.
  site.Mesh(Layers::kTerrain).Colour(colour::kCourt).Box({24, 0.02f, 14}, At({-42, kGround + 0.01f, -115}));
  Footsteps::Pave({-54, 0, -122}, {-30, 0, -108});
  site.Block({-42.1f, kGround, -121}, {-41.9f, kGround + 1.0f, -109}, colour::kStripe,
             Layers::kOutdoorFixtures);
  Grid(spots.TennisClubPositionList, game, "Tennis", {-51, kGround, -119}, 9, 3, {3, 0, 4}, 90);
  Grid(spots.BasketClubPositionList, game, "Basket", {-39, kGround, -119}, 9, 3, {3, 0, 4}, -90);
  // Garden with its dig spot, and the incinerator by the back wall.
  site.Mesh(Layers::kTerrain).Colour(colour::kSoil).Box({16, 0.03f, 10}, At({-108, kGround + 0.01f, -116}));
  props::DigSpot(site, {-102, kGround, -113});
  Grid(spots.GardenClubPositionList, game, "Garden", {-114, kGround, -120}, 9, 3, {4, 0, 3.5f}, 0);
  props::Incinerator(site, {-76, kGround, -120.5f});
  // Lunch on the roof, on benches in open rows either side of the stairs and tower.
  const float roof = StoreyFloor(2);
  constexpr int kRoofRows = 3, kRoofColumns = 13;
  constexpr Vec3 kRoofSpacing{2.8f, 0, 2.6f};
  constexpr float kBenchHeight = 0.47f, kBenchDepth = 0.45f;
  for (float x0 : {-103.0f, -53.0f}) {
    const Vec3 first{x0, roof, -52.5f};
    Grid(spots.EatObjList, game, fmt::format("RoofEat{}_", static_cast<int>(-x0)), first,
         kRoofRows * kRoofColumns, kRoofColumns, kRoofSpacing, 0);
    const float length = kRoofSpacing.x * kRoofColumns;
    for (int row = 0; row < kRoofRows; ++row)
      site.Mesh(Layers::kFurniture)
          .Colour(colour::kWood)
          .Box({length, kBenchHeight, kBenchDepth},
               At(first + Vec3{kRoofSpacing.x * (kRoofColumns - 1) * 0.5f, kBenchHeight * 0.5f,
                               kRoofSpacing.z * static_cast<float>(row)}));
  }
  // The senior keeps to the yard's edges.
  const Vec3 senpai[] = {
      {-30, kGround, -10}, {-80, kGround, -5}, {-62, StoreyFloor(2), -47}, {-45, kGround, -70}};
  for (int i = 0; i < 4; ++i)
    spots.SenpaiObjList.push_back(&Spot(game, fmt::format("Senpai{}", i), senpai[i], 180));
}

}  // namespace content::town

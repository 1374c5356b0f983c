// The town round the school: the ground and its edge, the ring road with its
// road ends, the shops and the player's home north of the gate, the houses
// where everyone lives, the two hills, and where the town's corpses lie.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/position_mgr.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "content/world/town/town.h"
#include "core/sound/footsteps.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;

namespace {

constexpr float kMapLeft = -175, kMapRight = 75, kMapBack = -205, kMapFront = 130;
// How far the far hills' skirts keep from the walkable map.
constexpr float kSkirtClearance = 2;

// How far a point lies outside the walkable map, across the ground; 0 inside it.
float OutsideMap(Vec3 p) {
  return std::hypot(std::max({kMapLeft - p.x, 0.0f, p.x - kMapRight}),
                    std::max({kMapBack - p.z, 0.0f, p.z - kMapFront}));
}
constexpr float kRoadWidth = 14;
constexpr float kStreetZ = 42;  // the street north of the gate
constexpr float kSouthRoadZ = -140;
constexpr float kWestRoadX = -135, kEastRoadX = 40;
constexpr float kHillA = 6.21f, kHillB = 6.28f;  // plateau heights of the two hill road ends

void Ground(Site& site) {
  // One slab, with the pool's basin left open.
  const float y0 = kGround - 1, y1 = kGround;
  const float pl = -55, pr = -30, pb = -100, pf = -80;
  site.Solid({kMapLeft, y0, kMapBack}, {pl, y1, kMapFront}, Layers::kTerrain);
  site.Solid({pr, y0, kMapBack}, {kMapRight, y1, kMapFront}, Layers::kTerrain);
  site.Solid({pl, y0, kMapBack}, {pr, y1, pb}, Layers::kTerrain);
  site.Solid({pl, y0, pf}, {pr, y1, kMapFront}, Layers::kTerrain);
  auto& m = site.Mesh(Layers::kTerrain).Colour(colour::kGrass);
  m.Box({pl - kMapLeft, 0.02f, kMapFront - kMapBack},
        At({(kMapLeft + pl) * 0.5f, y1 - 0.01f, (kMapBack + kMapFront) * 0.5f}));
  m.Box({kMapRight - pr, 0.02f, kMapFront - kMapBack},
        At({(kMapRight + pr) * 0.5f, y1 - 0.01f, (kMapBack + kMapFront) * 0.5f}));
  m.Box({pr - pl, 0.02f, pb - kMapBack}, At({(pl + pr) * 0.5f, y1 - 0.01f, (kMapBack + pb) * 0.5f}));
  m.Box({pr - pl, 0.02f, kMapFront - pf}, At({(pl + pr) * 0.5f, y1 - 0.01f, (pf + kMapFront) * 0.5f}));
  // Grassy banks all round: nobody walks off the map.
  const float bank = 8;
  site.Block({kMapLeft - 6, kGround, kMapBack - 6}, {kMapRight + 6, kGround + bank, kMapBack}, colour::kHill,
             Layers::kTerrain);
  site.Block({kMapLeft - 6, kGround, kMapFront}, {kMapRight + 6, kGround + bank, kMapFront + 6},
             colour::kHill, Layers::kTerrain);
  site.Block({kMapLeft - 6, kGround, kMapBack}, {kMapLeft, kGround + bank, kMapFront}, colour::kHill,
             Layers::kTerrain);
  site.Block({kMapRight, kGround, kMapBack}, {kMapRight + 6, kGround + bank, kMapFront}, colour::kHill,
             Layers::kTerrain);
  // Far hills close the horizon. Each stands on a ring round the town, pushed
  // out along it until its skirt clears all the ground there is to walk on.
  auto& far = site.Mesh(Layers::kFarScenery);
  for (int i = 0; i < 14; ++i) {
    const float a = static_cast<float>(i) / 14 * 6.2831853f;
    const Vec3 out{std::cos(a) * 260, 0, std::sin(a) * 240};
    const float radius = 70 + 12 * static_cast<float>(i % 3);
    Vec3 at = Vec3{-50, 0, -35} + out;
    while (OutsideMap(at) < radius + kSkirtClearance) at += out * 0.01f;
    far.Colour(i % 2 ? colour::kFarHill : colour::kHill).Sphere(radius, 5, 10, At(at, {}, {1, 0.45f, 1}));
  }
}

// A straight road between two points on one axis, with kerbs, a centre line and lamps.
void Road(Site& site, Vec3 a, Vec3 b) {
  const bool along_x = std::abs(b.x - a.x) > std::abs(b.z - a.z);
  const Vec3 mid = (a + b) * 0.5f;
  const float length = along_x ? std::abs(b.x - a.x) : std::abs(b.z - a.z);
  auto& m = site.Mesh(Layers::kTerrain);
  const Vec3 size = along_x ? Vec3{length, 0.03f, kRoadWidth} : Vec3{kRoadWidth, 0.03f, length};
  m.Colour(colour::kRoad).Box(size, At({mid.x, kGround + 0.015f, mid.z}));
  const float kerbs = kRoadWidth * 0.5f + 0.3f;
  const Vec3 across = along_x ? Vec3{0, 0, kerbs} : Vec3{kerbs, 0, 0};
  Footsteps::Pave(a - across, b + across);
  const Vec3 line = along_x ? Vec3{length, 0.035f, 0.25f} : Vec3{0.25f, 0.035f, length};
  m.Colour(colour::kStripe).Box(line, At({mid.x, kGround + 0.02f, mid.z}));
  for (float s : {-1.0f, 1.0f}) {
    const Vec3 off =
        along_x ? Vec3{0, 0, s * (kRoadWidth * 0.5f + 0.15f)} : Vec3{s * (kRoadWidth * 0.5f + 0.15f), 0, 0};
    const Vec3 kerb = along_x ? Vec3{length, 0.12f, 0.3f} : Vec3{0.3f, 0.12f, length};
    m.Colour(colour::kKerb).Box(kerb, At(Vec3{mid.x, kGround + 0.06f, mid.z} + off));
    for (float t = 15; t < length; t += 30) {
      const float u = t / length;
      Lamp(site, a + (b - a) * u + off * 1.15f + Vec3{0, kGround - a.y, 0});
    }
  }
}

// Zebra stripes across a road at a point.
void Crossing(Site& site, Vec3 at, bool across_x) {
  for (int i = -3; i <= 3; ++i) {
    const Vec3 off =
        across_x ? Vec3{static_cast<float>(i) * 1.6f, 0, 0} : Vec3{0, 0, static_cast<float>(i) * 1.6f};
    const Vec3 size = across_x ? Vec3{0.8f, 0.04f, 4} : Vec3{4, 0.04f, 0.8f};
    site.Mesh(Layers::kTerrain).Colour(colour::kStripe).Box(size, At(at + off + Vec3{0, 0.03f, 0}));
  }
}

struct Shop {
  const char* name;
  float x;
  Vec4 walls, band;
  SignPicture picture;
  Goods goods;
  bool double_door = false;
};

// The row along the street's north side, doors facing the street.
constexpr Shop kShops[] = {
    {"Store", -100, colour::kWall, colour::kRed, SignPicture::Basket, Goods::Packets, true},
    {"DrugStore", -86, colour::kStripe, colour::kLeaf, SignPicture::Cross, Goods::Bottles},
    {"CoffeeShop", -72, colour::kPaving, colour::kTrunk, SignPicture::Cup, Goods::Packets},
    {"HairSalon", -58, colour::kBlossom, colour::kNavy, SignPicture::Scissors, Goods::Bottles},
    {"PolicePost", -36, colour::kStripe, colour::kNavy, SignPicture::Badge, Goods::Books},
};

// A canopy over a shop's door in its own colour, sloping down to the street,
// with a white fringe along its edge.
void Awning(Site& site, Vec3 door, Vec4 band) {
  constexpr float kWidth = 4, kDepth = 1.1f, kSlope = 18, kHeight = 2.95f;
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  const Vec3 mid = door + Vec3{0, kHeight, -kDepth * 0.5f};
  m.Colour(band).Box({kWidth, 0.08f, kDepth + 0.1f}, At(mid, {-kSlope, 0, 0}));
  const float drop = kDepth * 0.5f * std::tan(kSlope * 3.14159265f / 180);
  m.Colour(colour::kStripe)
      .Box({kWidth, 0.18f, 0.06f}, At(door + Vec3{0, kHeight - drop - 0.08f, -kDepth - 0.03f}));
}

void Shops(Site& site, PositionMgr& spots) {
  const float front = kStreetZ + kRoadWidth * 0.5f + 3;
  for (const Shop& s : kShops) {
    const Vec3 lo{s.x - 6, kGround, front}, hi{s.x + 6, kGround + 4.5f, front + 12};
    Wall(site, {lo.x, kGround, lo.z}, {hi.x, kGround, lo.z}, 4.5f, 0.3f, {{4.5f, 3, 0, 2.6f}}, s.walls,
         Layers::kTerrain);
    Wall(site, {lo.x, kGround, hi.z}, {hi.x, kGround, hi.z}, 4.5f, 0.3f, {}, s.walls, Layers::kTerrain);
    Wall(site, {lo.x, kGround, lo.z}, {lo.x, kGround, hi.z}, 4.5f, 0.3f, {}, s.walls, Layers::kTerrain);
    Wall(site, {hi.x, kGround, lo.z}, {hi.x, kGround, hi.z}, 4.5f, 0.3f, {}, s.walls, Layers::kTerrain);
    site.Block({lo.x - 0.4f, hi.y, lo.z - 0.4f}, {hi.x + 0.4f, hi.y + 0.4f, hi.z + 0.4f}, s.band,
               Layers::kTerrain);
    site.Mesh(Layers::kInnerWalls)
        .Colour(colour::kTile)
        .Box({11.6f, 0.02f, 11.6f}, At({s.x, kGround + 0.02f, front + 6}));
    Footsteps::Pave(lo, hi);
    Counter(site, {s.x + 2, kGround, front + 8}, {6, 1.0f, 0.8f}, s.band);
    // Goods along the back wall and on a stand down the middle, facing the customers.
    Shelf(site, {s.x - 3, kGround, front + 11.4f}, 180, 4, s.goods);
    Shelf(site, {s.x - 4.26f, kGround, front + 5.5f}, -90, 3, s.goods);
    Shelf(site, {s.x - 3.74f, kGround, front + 5.5f}, 90, 3, s.goods);
    {
      // The sign and the awning are merged apart, so that they are left undrawn from afar.
      Site front_look(site.game(), s.name);
      Sign(front_look, {s.x, kGround + 3.8f, front - 0.15f}, 180, s.band, 5, s.picture);
      Awning(front_look, {s.x, kGround, front - 0.15f}, s.band);
    }
    WindowRow(site, {lo.x, 0, lo.z - 0.15f}, {lo.x + 4.2f, 0, lo.z - 0.15f}, {0, 0, -1}, kGround + 1.8f, 1);
    (s.double_door ? DoubleSlidingDoor : SlidingDoor)(site, {s.x, kGround, front}, 0, 3);
  }
  spots.PoliceObj = &Spot(site.game(), "PolicePos", {-36, kGround, front + 4}, 180);
  // Car park and helipad further east.
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kRoad)
      .Box({20, 0.03f, 14}, At({5, kGround + 0.015f, front + 7}));
  Footsteps::Pave({-5, kGround, front}, {30, kGround, front + 14});
  for (int i = 0; i < 6; ++i)
    site.Mesh(Layers::kTerrain)
        .Colour(colour::kStripe)
        .Box({0.2f, 0.04f, 5}, At({-3.5f + 3.4f * static_cast<float>(i), kGround + 0.02f, front + 4}));
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kStone)
      .Cylinder(6, 6, 0.1f, 20, At({24, kGround + 0.05f, front + 8}));
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kYellow)
      .Box({1, 0.12f, 5}, At({22, kGround + 0.06f, front + 8}));
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kYellow)
      .Box({1, 0.12f, 5}, At({26, kGround + 0.06f, front + 8}));
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kYellow)
      .Box({4, 0.12f, 1}, At({24, kGround + 0.06f, front + 8}));
}

void PlayerHome(Site& site) {
  const float front = kStreetZ + kRoadWidth * 0.5f + 3;
  const float x = -115;
  Wall(site, {x - 6, kGround, front}, {x + 6, kGround, front}, 4, 0.3f, {{5, 1.8f, 0, 2.6f}},
       colour::kBlossom, Layers::kTerrain);
  Wall(site, {x - 6, kGround, front + 12}, {x + 6, kGround, front + 12}, 4, 0.3f, {}, colour::kBlossom,
       Layers::kTerrain);
  Wall(site, {x - 6, kGround, front}, {x - 6, kGround, front + 12}, 4, 0.3f, {}, colour::kBlossom,
       Layers::kTerrain);
  Wall(site, {x + 6, kGround, front}, {x + 6, kGround, front + 12}, 4, 0.3f, {}, colour::kBlossom,
       Layers::kTerrain);
  site.Block({x - 6.5f, kGround + 4, front - 0.5f}, {x + 6.5f, kGround + 4.4f, front + 12.5f}, colour::kRoof,
             Layers::kTerrain);
  site.Mesh(Layers::kInnerWalls)
      .Colour(colour::kFloor)
      .Box({11.6f, 0.02f, 11.6f}, At({x, kGround + 0.02f, front + 6}));
  Footsteps::Pave({x - 6, kGround, front}, {x + 6, kGround, front + 12});
  Bed(site, {x - 4, kGround, front + 9}, 0, colour::kBlossom);
  props::BedMarker(site.game(), {x - 4, kGround, front + 9});
  props::SeatMarker(site.game(), {x, kGround, front + 5});
  // The fireplace on the east wall.
  site.Block({x + 4.9f, kGround, front + 5}, {x + 5.85f, kGround + 2.4f, front + 8}, colour::kCourt,
             Layers::kFurniture);
  site.Mesh(Layers::kFurniture)
      .Colour(colour::kInk)
      .Box({0.1f, 0.9f, 1.6f}, At({x + 4.88f, kGround + 0.6f, front + 6.5f}));
  props::Fireplace(site, {x + 4.4f, kGround, front + 6.5f}, -90);
  Table(site, {x, kGround, front + 6}, {1.6f, 0.7f, 1.0f}, colour::kWood);
  HouseDoor(site, {x - 0.1f, kGround, front}, 0, 1.8f);
}

void Hill(Site& site, Vec3 plateau_centre, float height, Vec3 half, float ramp_from_z) {
  const Vec3 lo{plateau_centre.x - half.x, kGround, plateau_centre.z - half.z};
  const Vec3 hi{plateau_centre.x + half.x, height, plateau_centre.z + half.z};
  site.Block(lo, hi, colour::kHill, Layers::kTerrain);
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kRoad)
      .Box({half.x * 1.2f, 0.03f, half.z * 1.2f}, At({plateau_centre.x, height + 0.015f, plateau_centre.z}));
  const float run = lo.z - ramp_from_z;
  Footsteps::Pave(plateau_centre - half * 1.2f * 0.5f, plateau_centre + half * 1.2f * 0.5f);
  Footsteps::Pave({plateau_centre.x - kRoadWidth * 0.5f, 0, ramp_from_z},
                  {plateau_centre.x + kRoadWidth * 0.5f, 0, lo.z});
  site.Slope({plateau_centre.x, kGround, ramp_from_z + run * 0.5f}, {kRoadWidth, height - kGround, run}, 0,
             colour::kRoad, Layers::kTerrain);
}

void Homes(Site& site, PositionMgr& spots) {
  // Houses either side of the school, four appear points before each door.
  int n = 0;
  const Vec4 walls[] = {colour::kWall, colour::kBlossom, colour::kPaving, colour::kStripe};
  const Vec4 roofs[] = {colour::kRoof, colour::kNavy, colour::kTrunk, colour::kLeaf};
  auto street = [&](float x, float yaw) {
    for (float z = 18; z > -112; z -= 9) {
      if (x > 0 && z < -50 && z > -70) continue;  // the way from the back gate to the road
      const Vec3 door = House(site, {x, kGround, z}, yaw, {7, 3.6f, 7}, walls[n % 4], roofs[(n / 4) % 4]);
      const Vec3 out = engine::FromEuler(0, yaw, 0) * Vec3{1, 0, 0};
      const Vec3 along{0, 0, 1};
      for (int k = 0; k < 4; ++k)
        spots.AppearObjList.push_back(&Spot(site.game(), fmt::format("Home{}", spots.AppearObjList.size()),
                                            door + out * (0.2f * static_cast<float>(k / 2)) +
                                                along * (static_cast<float>(k % 2) * 1.6f - 0.8f) +
                                                out * (static_cast<float>(k / 2) * 1.2f),
                                            yaw + 180));
      ++n;
    }
  };
  street(21, 0);    // between the east wall and the east road
  street(-155, 0);  // west of the west road
}

// Where the four corpses lie: behind the north hill and by the bank west of it,
// and twice by the east bank, clear of the far hills' skirts. Even in story
// play, where the teachers walk in across the fields from the road ends, every
// route passes them farther off than the teachers' corpse sight reaches, so a
// day stays calm until the player drags one out.
void CorpseSpots(engine::Game& game) {
  const Vec3 hidden[] = {{-17, kGround, 124.5f}, {-50, kGround, 124}, {71, kGround, -24}, {71, kGround, -62}};
  const float yaw[] = {90, 120, 200, 30};
  for (int i = 0; i < 4; ++i) Spot(game, fmt::format("{}{}", kCorpseSpot, i), hidden[i], yaw[i]);
}

}  // namespace

void BuildStreets(engine::Game& game, PositionMgr& spots) {
  Site site(game, "Town");
  Ground(site);
  Road(site, {kWestRoadX - 7, kGround, kStreetZ}, {kEastRoadX + 7, kGround, kStreetZ});
  Road(site, {kWestRoadX, kGround, 97}, {kWestRoadX, kGround, kSouthRoadZ - 42});
  Road(site, {kEastRoadX, kGround, kStreetZ + 7}, {kEastRoadX, kGround, kSouthRoadZ - 50});
  Road(site, {kWestRoadX + 7, kGround, kSouthRoadZ}, {kEastRoadX - 7, kGround, kSouthRoadZ});
  // Turning places at the three road ends on the flat.
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kRoad)
      .Box({16, 0.03f, 16}, At({-145.6f, kGround + 0.016f, -182.8f}));
  Footsteps::Pave({-153.6f, 0, -190.8f}, {-137.6f, 0, -174.8f});
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kRoad)
      .Box({16, 0.03f, 16}, At({40.6f, kGround + 0.016f, -183.4f}));
  Footsteps::Pave({32.6f, 0, -191.4f}, {48.6f, 0, -175.4f});
  Crossing(site, {-50, kGround, kStreetZ}, false);
  Crossing(site, {kEastRoadX, kGround, -57}, true);
  // The spur up to the north hill, and the east road's climb.
  Road(site, {-16.7f, kGround, kStreetZ + 7}, {-16.7f, kGround, 70});
  Hill(site, {-16.7f, 0, 108.8f}, kHillA, {11, 0, 12}, 70);
  Hill(site, {51.6f, 0, 89.3f}, kHillB, {11, 0, 10}, 56);
  Shops(site, spots);
  PlayerHome(site);
  Homes(site, spots);
  for (float x : {-150.0f, -120.0f, -90.0f, 60.0f}) Tree(site, {x, kGround, 120}, false);
  for (float z : {60.0f, 80.0f}) Tree(site, {-150, kGround, z}, false);
  CorpseSpots(game);
}

}  // namespace content::town

// Props out in the grounds and the town: the dig spot, the hoops' goals, the
// bed and seat markers, the areas the player can be in and the flowerbeds
// that are only worth drawing close by.

#include <fmt/format.h>

#include "content/world/props_kit.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "core/props/motion_props.h"
#include "core/props/spot_props.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content::props {

using engine::Layers;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
namespace colour = town::colour;

namespace {

constexpr Vec4 kDarkSoil{0.38f, 0.28f, 0.22f, 1};
constexpr Vec3 kPatch{2.2f, 0, 1.8f};

engine::render::MeshHandle LevelGround() {
  MeshBuilder b;
  b.Colour(colour::kSoil).RoundedBox({kPatch.x, 0.06f, kPatch.z}, 0.03f, 1, At({0, 0.03f, 0}));
  // Rows of seedlings, so the plot reads as a garden bed.
  for (int i = 0; i < 3; ++i)
    b.Colour(colour::kLeaf).Sphere(0.09f, 4, 8, At({-0.6f + 0.6f * static_cast<float>(i), 0.1f, 0.55f}));
  return b.Build();
}

engine::render::MeshHandle DugGround() {
  MeshBuilder b;
  b.Colour(colour::kSoil).RoundedBox({kPatch.x, 0.06f, kPatch.z}, 0.03f, 1, At({0, 0.03f, 0}));
  b.Colour(kDarkSoil).Cylinder(0.55f, 0.45f, 0.02f, 16, At({0, 0.065f, 0}));
  // The soil thrown up beside the hole.
  b.Colour(colour::kSoil).Sphere(0.4f, 6, 12, At({0.85f, 0.06f, -0.2f}, {0, 0, 0}, {1, 0.45f, 0.8f}));
  return b.Build();
}

engine::render::MeshHandle HeapedGround() {
  MeshBuilder b;
  b.Colour(colour::kSoil).RoundedBox({kPatch.x, 0.06f, kPatch.z}, 0.03f, 1, At({0, 0.03f, 0}));
  b.Colour(kDarkSoil).Sphere(0.6f, 6, 14, At({0, 0.06f, 0}, {0, 0, 0}, {1, 0.35f, 0.8f}));
  b.Colour(colour::kWood).Box({0.05f, 0.5f, 0.05f}, At({0.2f, 0.35f, 0.1f}));
  return b.Build();
}

engine::render::MeshHandle FlowerBed(int seed) {
  MeshBuilder b;
  b.Colour(colour::kStone).RoundedBox({3.2f, 0.35f, 1.2f}, 0.06f, 1, At({0, 0.175f, 0}));
  b.Colour(colour::kSoil).Box({3.0f, 0.04f, 1.0f}, At({0, 0.36f, 0}));
  const Vec4 petals[] = {colour::kRed, colour::kYellow, colour::kBlossom, colour::kStripe};
  for (int i = 0; i < 14; ++i) {
    const float x = -1.3f + 0.2f * static_cast<float>(i);
    const float z = (i % 2 == 0 ? -0.22f : 0.24f);
    b.Colour(colour::kLeaf).Cylinder(0.015f, 0.015f, 0.3f, 5, At({x, 0.5f, z}));
    b.Colour(petals[(i + seed) % 4]).Sphere(0.08f, 4, 8, At({x, 0.68f, z}));
    b.Colour(colour::kYellow).Sphere(0.03f, 3, 6, At({x, 0.72f, z}));
  }
  return b.Build();
}

// The areas, by number: the school's building, its yard and back grounds, the
// pool, the gym, the street and the player's home. They do not overlap, so the
// number the player carries is the one area left last.
struct Area {
  int no;
  Vec3 min, max;
};
constexpr Area kAreas[] = {
    {1, {-110, 0, -66}, {-10, 14, -38}},   // the main building
    {2, {-120, 0, -38}, {10, 8, 30}},      // the front yard
    {3, {-57, 0, -102}, {-20, 6, -78}},    // the pool and its showers
    {4, {-112, 0, -100}, {-86, 10, -70}},  // the gym
    {5, {-120, 0, 34}, {60, 8, 50}},       // the street
    {6, {-121, 0, 52}, {-109, 6, 64}},     // home
};

}  // namespace

void DigSpot(town::Site& site, Vec3 at) {
  engine::Game& game = site.game();
  // The patch is felt, a slab flush with the soil on a body held still: the
  // shovel's bare volume meets what is felt or simulated, not another bare volume.
  Object& ground = game.Create("DigSpot");
  ground.SetTag("Dig");
  ground.SetLayer(Layers::kOutdoorFixtures);
  ground.transform().SetPosition(at);
  auto& slab = ground.AddComponent<engine::BoxCollider>();
  slab.size = {kPatch.x, 0.1f, kPatch.z};
  slab.center = {0, 0.01f, 0};
  ground.AddComponent<engine::RigidBody>().SetKinematic(true);
  auto& embed = ground.AddComponent<EmbedObj>();
  const engine::render::MeshHandle looks[] = {LevelGround(), DugGround(), HeapedGround()};
  for (int i = 0; i < 3; ++i) {
    Object& look = Part(ground, fmt::format("Ground{}", i), looks[i], Vec3{0}, Layers::kOutdoorFixtures);
    look.SetActive(i == embed.index);
    embed.ObjList[static_cast<size_t>(i)] = &look;
  }
}

void Goal(engine::Game& game, Vec3 rim) {
  // Just under the ring: a ball that drops through it stops dead and falls.
  Volume(game, "BasketGoal", "", rim - Vec3{0, 0.3f, 0}, {0.4f, 0.28f, 0.4f}).AddComponent<BasketGoal>();
}

void BedMarker(engine::Game& game, Vec3 at) {
  Volume(game, "MyBed", "", at, {1.4f, 1.8f, 2.4f}).AddComponent<MyBed>();
}

void SeatMarker(engine::Game& game, Vec3 at) {
  Volume(game, "MySeat", "", at, {1.0f, 1.6f, 1.0f}).AddComponent<MySeat>();
}

void BuildAreas(engine::Game& game) {
  for (const Area& a : kAreas) {
    const Vec3 size = a.max - a.min;
    Object& area = Volume(game, fmt::format("Location{}", a.no), "Location",
                          {(a.min.x + a.max.x) * 0.5f, a.min.y, (a.min.z + a.max.z) * 0.5f}, size);
    area.AddComponent<Location>().No = a.no;
  }
}

void BuildFlowerBeds(engine::Game& game, Object& player) {
  constexpr Vec3 kBeds[] = {
      {-80, town::kGround, -33.5f}, {-40, town::kGround, -33.5f}, {-88, town::kGround, 24}};
  auto& switcher = game.Create("FlowerBeds").AddComponent<DispMgr>();
  switcher.PlayerObj = &player;
  for (int i = 0; i < 3; ++i) {
    Object& bed = game.Create(fmt::format("FlowerBed{}", i));
    bed.SetLayer(Layers::kOutdoorFixtures);
    bed.transform().SetPosition(kBeds[i]);
    Part(bed, "Flowers", FlowerBed(i), Vec3{0}, Layers::kOutdoorFixtures);
    switcher.ObjectList[static_cast<size_t>(i)] = &bed;
  }
}

}  // namespace content::props

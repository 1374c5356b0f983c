// What makes the two halls behind the school known at a glance: the gym's
// court, net, hoops, wall bars and stage; the dojo's mats, shrine shelf and
// racks of practice swords.

#include "characters/position_mgr.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "content/world/town/rooms.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;

namespace {

constexpr float kLine = 0.1f;        // metres across a painted line
constexpr float kPaint = 0.035f;     // a painted line's height over the hall's floor level
constexpr float kNetBottom = 1.55f;  // low enough to block walkers, high enough to look like a net
constexpr float kNetTop = 2.45f;
constexpr float kHoopHeight = 3.05f;

// The outline of a rectangle painted on the floor.
void Lines(Site& site, Vec3 min, Vec3 max, Vec4 colour) {
  auto& m = site.Mesh(Layers::kInnerWalls).Colour(colour);
  const float y = min.y + kPaint - 0.005f, w = max.x - min.x, d = max.z - min.z;
  const float cx = (min.x + max.x) * 0.5f, cz = (min.z + max.z) * 0.5f;
  m.Box({w, 0.01f, kLine}, At({cx, y, min.z}));
  m.Box({w, 0.01f, kLine}, At({cx, y, max.z}));
  m.Box({kLine, 0.01f, d - kLine}, At({min.x, y, cz}));
  m.Box({kLine, 0.01f, d - kLine}, At({max.x, y, cz}));
}

// A backboard and ring on a wall; `inward` is the unit axis into the hall.
void Hoop(Site& site, Vec3 wall, Vec3 inward) {
  auto& m = site.Mesh(Layers::kFurniture);
  const bool across_x = std::abs(inward.z) > 0.5f;
  const Vec3 board = across_x ? Vec3{1.8f, 1.05f, 0.06f} : Vec3{0.06f, 1.05f, 1.8f};
  m.Colour(colour::kStripe).Box(board, At(wall + inward * 1.2f + Vec3{0, kHoopHeight + 0.45f, 0}));
  m.Colour(colour::kRed)
      .Box(board * Vec3{0.35f, 0.4f, 0.35f} + Vec3{0.02f},
           At(wall + inward * 1.2f + Vec3{0, kHoopHeight + 0.35f, 0}));
  m.Colour(colour::kMetal)
      .Box(across_x ? Vec3{0.08f, 0.08f, 1.2f} : Vec3{1.2f, 0.08f, 0.08f},
           At(wall + inward * 0.6f + Vec3{0, kHoopHeight + 0.6f, 0}));
  m.Colour(colour::kYellow)
      .Cylinder(0.23f, 0.23f, 0.04f, 12, At(wall + inward * 1.45f + Vec3{0, kHoopHeight, 0}));
  props::Goal(site.game(), wall + inward * 1.45f + Vec3{0, kHoopHeight, 0});
}

}  // namespace

void GymFurnishing(Site& site, Vec3 min, Vec3 max, float net_x) {
  const float floor = min.y;
  // The volleyball court, split by the net along Z.
  const Vec3 court_min{net_x - 9, floor, -90.5f}, court_max{net_x + 9, floor, -81.5f};
  Lines(site, court_min, court_max, colour::kStripe);
  Lines(site, {net_x - 0.05f, floor, court_min.z}, {net_x + 0.05f, floor, court_max.z}, colour::kStripe);
  Lines(site, {min.x + 1.5f, floor, min.z + 5}, {max.x - 1.5f, floor, max.z - 2}, colour::kYellow);
  for (float z : {court_min.z - 0.5f, court_max.z + 0.5f})
    site.Block({net_x - 0.08f, floor, z - 0.08f}, {net_x + 0.08f, floor + kNetTop + 0.1f, z + 0.08f},
               colour::kMetal, Layers::kFurniture);
  site.Block({net_x - 0.02f, floor + kNetBottom, court_min.z - 0.4f},
             {net_x + 0.02f, floor + kNetTop, court_max.z + 0.4f}, colour::kInk, Layers::kFurniture);
  site.Mesh(Layers::kFurniture)
      .Colour(colour::kStripe)
      .Box({0.05f, 0.08f, court_max.z - court_min.z + 0.8f},
           At({net_x, floor + kNetTop - 0.04f, (court_min.z + court_max.z) * 0.5f}));
  // Hoops on the side walls, over the basketball lines.
  const float mid_z = (min.z + max.z) * 0.5f + 2;
  Hoop(site, {min.x, floor, mid_z}, {1, 0, 0});
  Hoop(site, {max.x, floor, mid_z}, {-1, 0, 0});
  // A stage along the back wall, with its curtain.
  site.Block({min.x + 3, floor, min.z}, {max.x - 3, floor + 1.1f, min.z + 4}, colour::kWood,
             Layers::kFurniture);
  site.Block({min.x + 3.5f, floor + 1.1f, min.z + 0.05f}, {max.x - 3.5f, max.y - 1.2f, min.z + 0.35f},
             colour::kRed, Layers::kScreens);
  // Wall bars on the west wall.
  auto& bars = site.Mesh(Layers::kFurniture).Colour(colour::kWood);
  for (int i = 0; i < 6; ++i) {
    const float z = max.z - 4 - 1.2f * static_cast<float>(i);
    bars.Box({0.08f, 2.6f, 0.08f}, At({min.x + 0.3f, floor + 1.3f, z}));
    for (int rung = 1; rung <= 8; ++rung)
      bars.Box({0.05f, 0.05f, 1.2f}, At({min.x + 0.3f, floor + 0.3f * static_cast<float>(rung), z + 0.6f}));
  }
  // The score board over the door.
  site.Block({net_x - 2, max.y - 2.6f, max.z - 0.35f}, {net_x + 2, max.y - 1.4f, max.z - 0.2f}, colour::kInk,
             Layers::kFurniture);
}

void DojoFurnishing(Site& site, Vec3 min, Vec3 max) {
  const float floor = min.y;
  // Mats laid in rows: one light field, with the dark seams between them drawn over it.
  constexpr float kMatWidth = 0.9f, kMatLength = 1.8f, kSeam = 0.06f;
  const float x0 = min.x + 1, z0 = min.z + 1;
  const int columns = static_cast<int>((max.x - 1 - x0) / kMatLength);
  const int rows = static_cast<int>((max.z - 1.5f - z0) / kMatWidth);
  const float x1 = x0 + kMatLength * static_cast<float>(columns),
              z1 = z0 + kMatWidth * static_cast<float>(rows);
  auto& mats = site.Mesh(Layers::kInnerWalls);
  mats.Colour(Vec4{0.80f, 0.80f, 0.52f, 1})
      .Box({x1 - x0, 0.01f, z1 - z0}, At({(x0 + x1) * 0.5f, floor + kPaint - 0.005f, (z0 + z1) * 0.5f}));
  mats.Colour(colour::kInk);
  for (int c = 0; c <= columns; ++c)
    mats.Box({kSeam, 0.01f, z1 - z0},
             At({x0 + kMatLength * static_cast<float>(c), floor + kPaint - 0.002f, (z0 + z1) * 0.5f}));
  for (int r = 0; r <= rows; ++r)
    mats.Box({x1 - x0, 0.01f, kSeam},
             At({(x0 + x1) * 0.5f, floor + kPaint - 0.0015f, z0 + kMatWidth * static_cast<float>(r)}));
  // The shrine shelf high on the back wall, with a hanging scroll below it.
  const float mid = (min.x + max.x) * 0.5f;
  site.Block({mid - 1.2f, floor + 2.8f, min.z + 0.15f}, {mid + 1.2f, floor + 3.0f, min.z + 0.7f},
             colour::kWood, Layers::kFurniture);
  site.Block({mid - 0.4f, floor + 3.0f, min.z + 0.2f}, {mid + 0.4f, floor + 3.6f, min.z + 0.6f},
             colour::kTrunk, Layers::kFurniture);
  site.Block({mid - 0.5f, floor + 0.9f, min.z + 0.15f}, {mid + 0.5f, floor + 2.5f, min.z + 0.2f},
             colour::kStripe, Layers::kFurniture);
  site.Mesh(Layers::kFurniture)
      .Colour(colour::kInk)
      .Box({0.12f, 1.0f, 0.02f}, At({mid, floor + 1.7f, min.z + 0.215f}));
  // Racks of practice swords along both side walls.
  auto& racks = site.Mesh(Layers::kFurniture);
  for (float x : {min.x + 0.4f, max.x - 0.4f})
    for (float z : {min.z + 4.0f, min.z + 9.0f}) {
      racks.Colour(colour::kTrunk).Box({0.3f, 0.1f, 2.4f}, At({x, floor + 1.2f, z}));
      racks.Colour(colour::kTrunk).Box({0.3f, 0.1f, 2.4f}, At({x, floor + 0.3f, z}));
      for (int i = 0; i < 7; ++i)
        racks.Colour(colour::kWood)
            .Cylinder(0.025f, 0.025f, 1.3f, 5,
                      At({x, floor + 0.8f, z - 1.05f + 0.35f * static_cast<float>(i)}));
    }
}

}  // namespace content::town

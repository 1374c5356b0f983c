// The main building: two storeys of rooms along a front corridor, a stair hall
// in the middle that climbs to the roof, and the clock tower over the entrance.

#include <string>

#include "characters/position_mgr.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "content/world/town/rooms.h"
#include "content/world/town/town.h"
#include "core/sound/footsteps.h"
#include "engine/physics/layers.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;

namespace {

constexpr int kHallSlot = 4;  // the entrance hall below and the stairs above

// A description of each room slot along the building, storey by storey.
struct RoomSlot {
  int storey;
  int slot;
  RoomKind kind;
  int number;  // a classroom's class
};

constexpr RoomSlot kRooms[] = {
    {0, 0, RoomKind::Cafeteria, 0}, {0, 1, RoomKind::Toilets, 0},   {0, 2, RoomKind::Nurse, 0},
    {0, 3, RoomKind::StaffRoom, 0}, {0, 5, RoomKind::Library, 0},   {0, 6, RoomKind::Computer, 0},
    {0, 7, RoomKind::Science, 0},   {0, 8, RoomKind::Art, 0},       {1, 0, RoomKind::Music, 0},
    {1, 1, RoomKind::Classroom, 0}, {1, 2, RoomKind::Classroom, 1}, {1, 3, RoomKind::Classroom, 2},
    {1, 5, RoomKind::Classroom, 3}, {1, 6, RoomKind::Classroom, 4}, {1, 7, RoomKind::Classroom, 5},
    {1, 8, RoomKind::Toilets, 0},
};

void Slabs(Site& site) {
  const float x0 = kBuildingLeft, x1 = kBuildingRight, zb = kBuildingBack, zf = kBuildingFront;
  for (int storey = 1; storey <= 2; ++storey) {
    const float top = StoreyFloor(storey), bottom = top - kSlab;
    const engine::Vec4 c = storey == 2 ? colour::kRoofTop : colour::kFloor;
    const int layer = storey == 2 ? Layers::kTerrain : Layers::kInnerWalls;
    // The hole over each flight: the lower flight under the first floor, the upper under the roof.
    const float h0 = storey == 1 ? kLowerFlightX : kUpperFlightX, h1 = h0 + kFlightWidth;
    site.Block({x0, bottom, zb}, {h0, top, zf}, c, layer);
    site.Block({h1, bottom, zb}, {x1, top, zf}, c, layer);
    site.Block({h0, bottom, zb}, {h1, top, kFlightTop}, c, layer);
    site.Block({h0, bottom, kFlightFoot}, {h1, top, zf}, c, layer);
  }
  // Ground-floor boards drawn just above the ground.
  site.Mesh(Layers::kInnerWalls)
      .Colour(colour::kFloor)
      .Box({x1 - x0, 0.02f, zf - zb},
           engine::render::At({(x0 + x1) * 0.5f, kGround + 0.02f, (zb + zf) * 0.5f}));
  Footsteps::Pave({x0, 0, zb}, {x1, 0, zf});
}

void Shell(Site& site) {
  const float x0 = kBuildingLeft, x1 = kBuildingRight, zb = kBuildingBack, zf = kBuildingFront;
  for (int storey = 0; storey < 2; ++storey) {
    const float y = StoreyFloor(storey), h = kStoreyHeight - kSlab;
    const float door_from = kSchoolDoor.x - 2 - x0;
    if (storey == 0) {
      Wall(site, {x0, y, zf}, {x1, y, zf}, h, kOuterWall, {{door_from, 4, 0, 2.6f}}, colour::kWall,
           Layers::kTerrain);
      Wall(site, {x0, y, zb}, {x1, y, zb}, h, kOuterWall, {{kSchoolDoor.x - 1 - x0, 2.2f, 0, 2.6f}},
           colour::kWall, Layers::kTerrain);
    } else {
      Wall(site, {x0, y, zf}, {x1, y, zf}, h, kOuterWall, {}, colour::kWall, Layers::kTerrain);
      Wall(site, {x0, y, zb}, {x1, y, zb}, h, kOuterWall, {}, colour::kWall, Layers::kTerrain);
    }
    Wall(site, {x0, y, zb}, {x0, y, zf}, h, kOuterWall, {}, colour::kWall, Layers::kTerrain);
    Wall(site, {x1, y, zb}, {x1, y, zf}, h, kOuterWall, {}, colour::kWall, Layers::kTerrain);
    const float wy = y + 2.0f;
    // The windows pass through the walls, so that they are seen from the
    // corridor and the rooms too; those at the back are two to a room, so that
    // no dividing wall meets one.
    WindowRow(site, {x0, 0, zf + 0.15f}, {x1, 0, zf + 0.15f}, {0, 0, 1}, wy, 15, storey == 0 ? -65.0f : 1e9f,
              storey == 0 ? -55.0f : -1e9f, kOuterWall);
    for (int slot = 0; slot < kSlots; ++slot) {
      if (slot == kHallSlot) continue;
      const float from = x0 + kSlotWidth * static_cast<float>(slot);
      WindowRow(site, {from, 0, zb - 0.15f}, {from + kSlotWidth, 0, zb - 0.15f}, {0, 0, -1}, wy, 2, 1e9f,
                -1e9f, kOuterWall);
    }
  }
  // Split, not double: the senior comes through the front doors too.
  SplitSlidingDoor(site, {kSchoolDoor.x, kGround, zf}, 0, 4);
  SlidingDoor(site, {kSchoolDoor.x, kGround, zb}, 0, 2.2f);
  // A parapet round the roof and a band under it.
  const float roof = StoreyFloor(2);
  for (float z : {zb, zf})
    site.Block({x0, roof, z - 0.15f}, {x1, roof + 1.1f, z + 0.15f}, colour::kWall, Layers::kTerrain);
  for (float x : {x0, x1})
    site.Block({x - 0.15f, roof, zb}, {x + 0.15f, roof + 1.1f, zf}, colour::kWall, Layers::kTerrain);
  // Eaves round the roof's edge, outside the walls so they never share a face with the slab.
  constexpr float kEaves = 0.4f;
  auto& eaves = site.Mesh(Layers::kTerrain).Colour(colour::kRoof);
  const float ey = roof - 0.15f, ew = x1 - x0 + 2 * (kEaves + 0.15f), ed = zf - zb + 0.3f;
  eaves.Box({ew, 0.3f, kEaves}, engine::render::At({(x0 + x1) * 0.5f, ey, zf + 0.15f + kEaves * 0.5f}));
  eaves.Box({ew, 0.3f, kEaves}, engine::render::At({(x0 + x1) * 0.5f, ey, zb - 0.15f - kEaves * 0.5f}));
  eaves.Box({kEaves, 0.3f, ed}, engine::render::At({x0 - 0.15f - kEaves * 0.5f, ey, (zb + zf) * 0.5f}));
  eaves.Box({kEaves, 0.3f, ed}, engine::render::At({x1 + 0.15f + kEaves * 0.5f, ey, (zb + zf) * 0.5f}));
}

// The shoe lockers by the entrance, against the back wall and facing the
// door: a cabinet of small cubbies, each with its little door and name card.
void ShoeLockers(Site& site, Vec3 at, float width) {
  constexpr int kRows = 5, kColumns = 5;
  constexpr float kHeight = 1.8f, kDepth = 0.5f, kFrame = 0.05f;
  site.Block({at.x - width * 0.5f, at.y, at.z}, {at.x + width * 0.5f, at.y + kHeight, at.z + kDepth},
             colour::kMetal, Layers::kFurniture);
  auto& m = site.Mesh(Layers::kFurniture);
  const float w = (width - kFrame) / kColumns - kFrame, h = (kHeight - 0.15f - kFrame) / kRows - kFrame;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const Vec3 centre{at.x - width * 0.5f + kFrame + (w + kFrame) * (static_cast<float>(column) + 0.5f),
                        at.y + 0.15f + kFrame + (h + kFrame) * (static_cast<float>(row) + 0.5f),
                        at.z + kDepth};
      m.Colour(colour::kStripe).Box({w, h, 0.03f}, engine::render::At(centre));
      m.Colour(colour::kBook[(row * 2 + column) % 4])
          .Box({w * 0.4f, h * 0.16f, 0.05f}, engine::render::At(centre + Vec3{0, h * 0.28f, 0}));
    }
}

void StairHall(Site& site) {
  // Lower flight: along -Z from the corridor up to the first-floor landing.
  const float run = kFlightFoot - kFlightTop;
  site.Slope({kLowerFlightX + kFlightWidth * 0.5f, kGround, (kFlightFoot + kFlightTop) * 0.5f},
             {kFlightWidth, kStoreyHeight, run}, 180, colour::kTile, Layers::kInnerWalls, true);
  // Upper flight: from the landing back along +Z onto the roof.
  site.Slope({kUpperFlightX + kFlightWidth * 0.5f, StoreyFloor(1), (kFlightFoot + kFlightTop) * 0.5f},
             {kFlightWidth, kStoreyHeight, run}, 0, colour::kTile, Layers::kInnerWalls, true);
  // Rails beside the holes, so nobody steps off the landing into the well.
  site.Block({kLowerFlightX + kFlightWidth, StoreyFloor(1), kFlightTop},
             {kLowerFlightX + kFlightWidth + 0.1f, StoreyFloor(1) + 1.0f, kFlightFoot}, colour::kMetal,
             Layers::kInnerWalls);
  site.Block({kUpperFlightX - 0.1f, StoreyFloor(2), kFlightTop},
             {kUpperFlightX, StoreyFloor(2) + 1.0f, kFlightFoot}, colour::kMetal, Layers::kTerrain);
  site.Block({kUpperFlightX + kFlightWidth, StoreyFloor(2), kFlightTop},
             {kUpperFlightX + kFlightWidth + 0.1f, StoreyFloor(2) + 1.0f, kFlightFoot}, colour::kMetal,
             Layers::kTerrain);
  site.Block({kUpperFlightX, StoreyFloor(2), kFlightTop - 0.1f},
             {kUpperFlightX + kFlightWidth, StoreyFloor(2) + 1.0f, kFlightTop}, colour::kMetal,
             Layers::kTerrain);
  ShoeLockers(site, {-63.5f, kGround, -53.65f}, 2.5f);
}

void Tower(Site& site, engine::Game& game) {
  const float roof = StoreyFloor(2);
  const Vec3 lo{kSchoolDoor.x - 3, roof, kBuildingFront - 2.5f},
      hi{kSchoolDoor.x + 3, roof + 7, kBuildingFront + 0.6f};
  site.Block(lo, hi, colour::kWall, Layers::kTerrain);
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kRoof)
      .Cylinder(4.6f, 0, 3.2f, 4,
                engine::render::At({kSchoolDoor.x, hi.y + 1.6f, (lo.z + hi.z) * 0.5f}, {0, 45, 0}));
  site.Mesh(Layers::kTerrain)
      .Colour(colour::kRed)
      .Box({6.4f, 0.4f, 3.6f},
           engine::render::At({kSchoolDoor.x, StoreyFloor(1) - 0.6f, kBuildingFront + 0.5f}));
  TowerClock(game, {kSchoolDoor.x, roof + 4.2f, hi.z + 0.02f});
}

}  // namespace

void BuildSchool(engine::Game& game, PositionMgr& spots) {
  Site site(game, "School");
  Slabs(site);
  Shell(site);
  StairHall(site);
  Tower(site, game);
  // The corridor wall of each storey, with a doorway into every room.
  for (int storey = 0; storey < 2; ++storey) {
    const float y = StoreyFloor(storey), h = kStoreyHeight - kSlab;
    Wall(site, {kBuildingLeft, y, kCorridorWall}, {kBuildingRight, y, kCorridorWall}, h, kInnerWall,
         {{kRoomDoorAt, 2.0f},
          {kSlotWidth + kRoomDoorAt, 2.0f},
          {2 * kSlotWidth + kRoomDoorAt, 2.0f},
          {3 * kSlotWidth + kRoomDoorAt, 2.0f},
          {4 * kSlotWidth + 0.2f, kSlotWidth - 0.4f, 0, 3.4f},
          {5 * kSlotWidth + kRoomDoorAt, 2.0f},
          {6 * kSlotWidth + kRoomDoorAt, 2.0f},
          {7 * kSlotWidth + kRoomDoorAt, 2.0f},
          {8 * kSlotWidth + kRoomDoorAt, 2.0f}},
         colour::kInnerWall, Layers::kInnerWalls);
    for (int i = 1; i < kSlots; ++i) {
      const float x = kBuildingLeft + kSlotWidth * static_cast<float>(i);
      Wall(site, {x, y, kBuildingBack}, {x, y, kCorridorWall}, h, kInnerWall, {}, colour::kInnerWall,
           Layers::kInnerWalls);
    }
  }
  // Each room's furniture is merged apart, so that the rooms out of reach are culled.
  for (const RoomSlot& r : kRooms) {
    const Vec3 corner{kBuildingLeft + kSlotWidth * static_cast<float>(r.slot), StoreyFloor(r.storey),
                      kBuildingBack};
    Site room(game, "Room" + std::to_string(r.storey) + std::to_string(r.slot));
    Room(room, r.kind, corner, r.number, spots);
  }
}

}  // namespace content::town

#pragma once
// The main building's measures, and the rooms that fill its slots.

#include "content/world/town/site.h"

class PositionMgr;

namespace content::town {

inline constexpr float kBuildingLeft = -105, kBuildingRight = -15;
inline constexpr float kBuildingBack = -54, kBuildingFront = -38;
inline constexpr float kCorridorWall = -42.5f;  // rooms behind it, the corridor before it
inline constexpr float kSlotWidth = 10;
inline constexpr int kSlots = 9;
inline constexpr float kStoreyHeight = 4;
inline constexpr float kSlab = 0.3f;
inline constexpr float kOuterWall = 0.3f, kInnerWall = 0.2f;
inline constexpr float kRoomDoorAt = 6.5f;  // from a slot's left edge
inline constexpr float kLowerFlightX = -64, kUpperFlightX = -59, kFlightWidth = 3;
inline constexpr float kFlightFoot = -43, kFlightTop = -51;
inline constexpr int kSeatsPerClass = 17;

constexpr float StoreyFloor(int storey) { return kGround + kStoreyHeight * static_cast<float>(storey); }

enum class RoomKind {
  Classroom,
  StaffRoom,
  Nurse,
  Library,
  Computer,
  Science,
  Art,
  Music,
  Cafeteria,
  Toilets
};

// Furnishes the room whose slot starts at `corner` (left, floor, back), hangs
// its door and adds its spots.
void Room(Site& site, RoomKind kind, engine::Vec3 corner, int number, PositionMgr& spots);
// The two halls' insides; `min` and `max` are a hall's corners, `net_x` where the gym's net stands.
void GymFurnishing(Site& site, engine::Vec3 min, engine::Vec3 max, float net_x);
void DojoFurnishing(Site& site, engine::Vec3 min, engine::Vec3 max);
// The analogue clock on the tower, driven by the on-screen clock.
void TowerClock(engine::Game& game, engine::Vec3 at);

}  // namespace content::town

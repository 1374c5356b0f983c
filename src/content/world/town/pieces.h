#pragma once
// The reusable pieces the town is written in: walls with openings, rooms,
// stairs, houses, trees, lamps, furniture and the five kinds of door. Each
// puts its look, its solids and its spots down together.

#include <initializer_list>
#include <string>

#include "content/world/town/site.h"

namespace content::town {

// A gap in a wall: where along the wall it starts, how wide, from and to which height.
struct Opening {
  float from = 0;
  float width = 1.8f;
  float bottom = 0;
  float top = 2.6f;
};

// A straight wall from `a` to `b` on the ground plane (one of x or z the same),
// standing from a.y for `height`, with gaps cut out.
void Wall(Site& site, engine::Vec3 a, engine::Vec3 b, float height, float thickness,
          std::initializer_list<Opening> openings, engine::Vec4 colour, int layer);
// Windows drawn on a wall face that looks along `outward` (a unit axis). With
// `through` the thickness of the wall behind, each pane passes through it and
// is seen from inside as well.
void WindowRow(Site& site, engine::Vec3 a, engine::Vec3 b, engine::Vec3 outward, float y, int count,
               float skip_from = 1e9f, float skip_to = -1e9f, float through = 0);

void Tree(Site& site, engine::Vec3 at, bool blossom);
void Lamp(Site& site, engine::Vec3 at);
// What a signboard shows of the place it names.
enum class SignPicture { None, Basket, Cross, Cup, Scissors, Badge };
// A signboard hung on a wall: `at` is the middle of where its back meets the
// wall, and its face looks along `yaw` (+Z at 0). Boards narrower than 3 are plates.
void Sign(Site& site, engine::Vec3 at, float yaw, engine::Vec4 band, float width = 3,
          SignPicture picture = SignPicture::None);
void Bench(Site& site, engine::Vec3 at, float yaw);
void Desk(Site& site, engine::Vec3 at, float yaw);
void Chair(Site& site, engine::Vec3 at, float yaw);
void Table(Site& site, engine::Vec3 at, engine::Vec3 size, engine::Vec4 top);
// What stands on a shelf's boards.
enum class Goods { Books, Packets, Bottles };
void Shelf(Site& site, engine::Vec3 at, float yaw, float width, Goods goods = Goods::Books);
void Counter(Site& site, engine::Vec3 at, engine::Vec3 size, engine::Vec4 front);
void Blackboard(Site& site, engine::Vec3 at, float yaw, float width);
void Bed(Site& site, engine::Vec3 at, float yaw, engine::Vec4 cover);

// A house of `size` with its front door facing +X (yaw turns it) and a pitched
// roof; the door opens for whoever comes. Returns the point in front of the door.
engine::Vec3 House(Site& site, engine::Vec3 at, float yaw, engine::Vec3 size, engine::Vec4 walls,
                   engine::Vec4 roof);

// Doors. `at` is the middle of the doorway on the floor; the leaves lie across
// the local X axis, which `yaw` turns. None of the leaves is solid.
void SlidingDoor(Site& site, engine::Vec3 at, float yaw, float width);
void DoubleSlidingDoor(Site& site, engine::Vec3 at, float yaw, float width);
// Two sliding leaves that part in the middle like the double door's, each a door
// of its own, so that whoever may open a single door opens the leaf in the way.
void SplitSlidingDoor(Site& site, engine::Vec3 at, float yaw, float width);
void SwingDoor(Site& site, engine::Vec3 at, float yaw, float width);
void DoubleSwingDoor(Site& site, engine::Vec3 at, float yaw, float width);
void HouseDoor(Site& site, engine::Vec3 at, float yaw, float width);

}  // namespace content::town

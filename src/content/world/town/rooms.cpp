/*
 * Furnishes one slot of the main building according to its room kind, and builds the clocks. Room
 * places furniture through Site at offsets from the slot's back left floor corner, and appends the
 * spots it creates to the lists in PositionMgr that belong to that kind. Most kinds then share the
 * sliding door at the end, while two hang a swinging door and return early. The lists only grow
 * here, so the order in which rooms are built is the order of their spots.
 */
#include "content/world/town/rooms.h"
#include "content/world/props_places.h"

#include <string>

#include <fmt/format.h>

#include "characters/position_mgr.h"
#include "characters/spots/student_chair.h"
#include "content/props.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "content/world/town/town.h"
#include "core/clock/clock.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::render::At;

namespace {

constexpr int kClubSpots = 9;  // the largest club has nine members

// A dial facing its local +Z, with two hands that turn clockwise as seen from
// the front; returns the dial. The layer decides how far off it is still drawn.
engine::Object& Dial(engine::Game& game, const std::string& name, Vec3 at, float yaw, float radius, int layer,
                     engine::Object*& minutes, engine::Object*& hours) {
  engine::render::MeshBuilder b;
  // A cylinder stands along Y, so the quarter turn about X points its flat face along Z. The dark
  // disc is 8 percent wider and set further back, which leaves it showing as a rim round the pale
  // face.
  b.Colour(colour::kStripe).Cylinder(radius, radius, 0.08f, 20, At({0, 0, 0}, {90, 0, 0}));
  b.Colour(colour::kInk).Cylinder(radius * 1.08f, radius * 1.08f, 0.06f, 20, At({0, 0, -0.02f}, {90, 0, 0}));
  engine::Object& dial = MakeShape(game, name, b.Build(), at, {0, yaw, 0}, layer);
  dial.GetComponent<engine::render::MeshRenderer>()->cast_shadows = false;
  auto hand = [&](const char* part, float length, float width, float out) -> engine::Object* {
    // Shifting the box by 0.4 of its length puts the pivot near one end: the hand reaches 0.9 of
    // its length outward and 0.1 behind the centre, and turning the object sweeps it round the
    // dial.
    b.Colour(colour::kInk).Box({width, length, 0.03f}, At({0, length * 0.4f, 0}));
    engine::Object& h = MakeShape(game, name + part, b.Build(), {0, 0, 0}, {}, layer);
    h.SetParent(&dial, false);
    h.GetComponent<engine::render::MeshRenderer>()->cast_shadows = false;
    // Set after parenting, so the offset counts from the dial's centre along its own facing. The
    // minute hand lies at 0.07 and the hour hand at 0.06, both clear of the face, whose front is
    // at 0.04.
    h.transform().SetLocalPosition({0, 0, out});
    return &h;
  };
  minutes = hand("_Minutes", radius * 0.85f, radius * 0.08f, 0.07f);
  hours = hand("_Hours", radius * 0.55f, radius * 0.12f, 0.06f);
  return dial;
}

void ClassClock(engine::Game& game, Vec3 at, float yaw, int number) {
  engine::Object *minutes = nullptr, *hours = nullptr;
  auto& clock =
      Dial(game, fmt::format("ClassRoomClock{}", number), at, yaw, 0.3f, Layers::kFurniture, minutes, hours)
          .AddComponent<ClassRoomClock>();
  clock.pointerMinutes = minutes;
  clock.pointerHours = hours;
}

// Spots in rows of `columns`, `spacing` apart, starting at `first`, going +X then +Z.
void Grid(PositionMgr::List& list, engine::Game& game, const std::string& name, Vec3 first, int count,
          int columns, Vec3 spacing, float yaw) {
  // Column is the remainder and row the quotient: with 3 columns, index 5 lands in column 2 of row
  // 1. The column count must not be zero, and the y of the spacing is ignored.
  for (int i = 0; i < count; ++i) {
    const Vec3 at = first + Vec3{spacing.x * static_cast<float>(i % columns), 0,
                                 spacing.z * static_cast<float>(i / columns)};
    list.push_back(&Spot(game, fmt::format("{}{}", name, i), at, yaw));
  }
}

void Classroom(Site& site, Vec3 c, int number, PositionMgr& spots) {
  engine::Game& game = site.game();
  // The board hangs at the slot's left end and looks along +X, so the teacher's spot shares its
  // yaw of 90 while the pupils' chairs are turned to -90 to face it.
  Blackboard(site, c + Vec3{0.2f, 0, 5.75f}, 90, 5);
  Table(site, c + Vec3{1.8f, 0, 5.75f}, {0.4f, 1.0f, 1.4f}, colour::kWood);
  spots.SenseiPositionObjList.push_back(
      &Spot(game, fmt::format("SenseiPos{}", number), c + Vec3{1.0f, 0, 5.75f}, 90));
  ClassClock(game, c + Vec3{9.85f, 3.0f, 5.75f}, -90, number);
  // Class 5 has one seat fewer than the others; its corridor row below still gets the full
  // kSeatsPerClass spots.
  const int seats = number == 5 ? 16 : kSeatsPerClass;
  // Fills four places across the room, then moves one row further from the board. Seat 6 is place
  // 2 of row 1, at x 4.65 and z 6.8 from the corner; a seventeenth seat starts row 4 alone.
  for (int k = 0; k < seats; ++k) {
    const Vec3 chair =
        c + Vec3{3.2f + 1.45f * static_cast<float>(k / 4), 0, 1.8f + 2.5f * static_cast<float>(k % 4)};
    Chair(site, chair, -90);
    Desk(site, chair - Vec3{0.65f, 0, 0}, -90);
    // Names count in steps of kSeatsPerClass, not of the seats actually placed, so a short class
    // doesn't shift the rest: class 5 takes Seat85 to Seat100 and class 6 would still start at
    // Seat102.
    engine::Object& seat = Spot(game, fmt::format("Seat{}", number * kSeatsPerClass + k), chair, -90);
    engine::render::MeshBuilder bag;
    bag.Colour(colour::kNavy).RoundedBox({0.35f, 0.28f, 0.12f}, 0.04f, 1);
    engine::Object& shown = MakeShape(game, seat.name() + "_Bag", bag.Build(),
                                      chair + Vec3{0.05f, 0.62f, 0.3f}, {0, 90, 0}, Layers::kFurniture);
    // The bag starts out hidden; the StudentChair keeps the pointer to it so that it can be
    // reached later.
    shown.SetActive(false);
    seat.AddComponent<StudentChair>().BagObj = &shown;
    spots.SeatObjList.push_back(&seat);
  }
  // The class's row in the corridor before its door, where it gathers and chats.
  Grid(*spots.MorningList(number), game, fmt::format("Morning{}_", number),
       {c.x + 1.0f, c.y, kCorridorWall + 1.3f}, kSeatsPerClass, 9, {1.0f, 0, 1.6f}, 0);
}

// The cleaners' bucket by a wall, with water in it and its handle up.
void MopBucket(Site& site, Vec3 at) {
  constexpr float kRadius = 0.22f, kHeight = 0.36f;
  auto& m = site.Mesh(Layers::kFurniture);
  m.Colour(colour::kBook[1])
      .Cylinder(kRadius * 0.85f, kRadius, kHeight, 8, At(at + Vec3{0, kHeight * 0.5f, 0}));
  m.Colour(colour::kWater)
      .Cylinder(kRadius * 0.92f, kRadius * 0.92f, 0.02f, 8, At(at + Vec3{0, kHeight - 0.04f, 0}));
  m.Colour(colour::kMetal).Box({kRadius * 2, 0.03f, 0.03f}, At(at + Vec3{0, kHeight + 0.12f, 0}));
  // The two uprights run from 0.34 to 0.48 above the floor, starting just under the rim at 0.36
  // and ending at the handle bar.
  for (float s : {-1.0f, 1.0f})
    m.Colour(colour::kMetal).Box({0.03f, 0.14f, 0.03f}, At(at + Vec3{s * kRadius, kHeight + 0.05f, 0}));
}

void ClubRoom(Site& site, Vec3 c, PositionMgr::List& list, const char* name) {
  // Nine spots in three rows of three, all facing +Z.
  Grid(list, site.game(), name, c + Vec3{2.0f, 0, 2.5f}, kClubSpots, 3, {2.2f, 0, 2.4f}, 0);
}

}  // namespace

void Room(Site& site, RoomKind kind, Vec3 c, int number, PositionMgr& spots) {
  engine::Game& game = site.game();
  // The middle of a doorway 2.0 wide that begins kRoomDoorAt from the slot's left edge, so it
  // spans 6.5 to 8.5. Its z is the corridor wall itself and doesn't follow the corner.
  const Vec3 door{c.x + kRoomDoorAt + 1.0f, c.y, kCorridorWall};
  // A case that breaks gets the sliding door after the switch; one that hangs its own door must
  // return, or the doorway would hold two. The number matters only to classrooms.
  switch (kind) {
    case RoomKind::Classroom:
      Classroom(site, c, number, spots);
      break;
    case RoomKind::StaffRoom:
      Shelf(site, c + Vec3{5, 0, 0.5f}, 0, 4);
      // Two rows of three. The chairs face -Z, so each desk stands 0.65 to that side.
      for (int i = 0; i < 6; ++i) {
        const Vec3 chair =
            c + Vec3{2.2f + 2.6f * static_cast<float>(i % 3), 0, 4.0f + 3.4f * static_cast<float>(i / 3)};
        Chair(site, chair, 180);
        Desk(site, chair - Vec3{0, 0, 0.65f}, 180);
        spots.SenseiChairList.push_back(&Spot(game, fmt::format("StaffChair{}", i), chair, 180));
      }
      // Half the inner wall's thickness brings the sign from the wall's middle to its corridor
      // face. At 1.4 wide it spans 4.6 to 6.0 along the slot, clear of the doorway.
      Sign(site, door + Vec3{-2.2f, 2.7f, kInnerWall * 0.5f}, 0, colour::kNavy, 1.4f);
      break;
    case RoomKind::Nurse:
      Bed(site, c + Vec3{2, 0, 2.5f}, 0, colour::kStripe);
      Bed(site, c + Vec3{4.5f, 0, 2.5f}, 0, colour::kBlossom);
      Counter(site, c + Vec3{8.5f, 0, 3}, {1.2f, 1.0f, 2.5f}, colour::kStripe);
      // Two crossed bars form a red cross beside the door, on the corridor side and just clear of
      // the wall's face.
      site.Mesh(Layers::kFurniture)
          .Colour(colour::kRed)
          .Box({0.5f, 0.15f, 0.05f}, At(door + Vec3{-2.2f, 2.7f, 0.15f}));
      site.Mesh(Layers::kFurniture)
          .Colour(colour::kRed)
          .Box({0.15f, 0.5f, 0.05f}, At(door + Vec3{-2.2f, 2.7f, 0.15f}));
      break;
    case RoomKind::Library:
      for (int i = 0; i < 3; ++i)
        Shelf(site, c + Vec3{1.5f + 3.2f * static_cast<float>(i), 0, 0.5f}, 0, 2.8f);
      Shelf(site, c + Vec3{9.5f, 0, 5}, -90, 3);
      Table(site, c + Vec3{4.2f, 0, 5.0f}, {4.5f, 0.75f, 1.2f}, colour::kWood);
      Grid(spots.LibraryClubPositionList, game, "Library", c + Vec3{1.5f, 0, 6.5f}, kClubSpots, 3,
           {2.8f, 0, 2.0f}, 0);
      break;
    case RoomKind::Computer:
      for (int i = 0; i < 3; ++i) {
        const Vec3 t = c + Vec3{4.2f, 0, 1.5f + 3.4f * static_cast<float>(i)};
        Table(site, t, {6.0f, 0.75f, 0.8f}, colour::kStripe);
        for (int m = 0; m < 3; ++m)
          site.Mesh(Layers::kFurniture)
              .Colour(colour::kInk)
              .Box({0.6f, 0.45f, 0.06f}, At(t + Vec3{-2.2f + 2.2f * static_cast<float>(m), 1.05f, -0.1f}));
      }
      // The grid matches the screens: columns at 2.0, 4.2 and 6.4 line up with them, and rows 3.4
      // apart put each spot 1.0 in front of its table, facing -Z towards it. Move the tables and
      // this grid must move too.
      Grid(spots.ComputerClubPositionList, game, "Computer", c + Vec3{2.0f, 0, 2.5f}, kClubSpots, 3,
           {2.2f, 0, 3.4f}, 180);
      break;
    case RoomKind::Science:
      for (int i = 0; i < 2; ++i)
        Counter(site, c + Vec3{4.5f, 0, 2.5f + 4.2f * static_cast<float>(i)}, {5.5f, 0.9f, 1.2f},
                colour::kInk);
      Shelf(site, c + Vec3{9.5f, 0, 5}, -90, 3);
      // Rows share the counters' spacing of 4.2, so the first two rows each face a counter from
      // 1.3 away.
      Grid(spots.SienceClubPositionList, game, "Science", c + Vec3{2.5f, 0, 1.2f}, kClubSpots, 3,
           {2.2f, 0, 4.2f}, 0);
      break;
    case RoomKind::Art:
      for (int i = 0; i < 3; ++i) {
        const Vec3 e = c + Vec3{2.5f + 2.5f * static_cast<float>(i), 0, 5.5f};
        site.Mesh(Layers::kFurniture)
            .Colour(colour::kWood)
            .Cylinder(0.5f, 0.05f, 1.6f, 3, At(e + Vec3{0, 0.8f, 0}));
        site.Mesh(Layers::kFurniture)
            .Colour(colour::kBook[i])
            .Box({0.9f, 0.7f, 0.05f}, At(e + Vec3{0, 1.4f, 0.2f}));
      }
      ClubRoom(site, c, spots.ArtClubPositionList, "Art");
      break;
    case RoomKind::Music:
      site.Block(c + Vec3{0.6f, 0, 1.0f}, c + Vec3{2.4f, 1.0f, 2.2f}, colour::kInk, Layers::kFurniture);
      site.Mesh(Layers::kFurniture)
          .Colour(colour::kStripe)
          .Box({1.7f, 0.06f, 0.3f}, At(c + Vec3{1.5f, 0.8f, 2.3f}));
      // The shifted corner starts the grid at x 3.5 and z 3.0, beyond the block that ends at 2.4
      // and 2.2.
      ClubRoom(site, c + Vec3{1.5f, 0, 0.5f}, spots.MusicClubPositionList, "Music");
      break;
    case RoomKind::Cafeteria:
      Counter(site, c + Vec3{5, 0, 0.8f}, {8, 1.0f, 0.8f}, colour::kYellow);
      for (int t = 0; t < 3; ++t) {
        const Vec3 at = c + Vec3{5, 0, 3.5f + 3.0f * static_cast<float>(t)};
        Table(site, at, {7, 0.75f, 1.0f}, colour::kWood);
        for (int s = 0; s < 8; ++s) {
          // Seats 0 to 3 sit on the -Z side facing +Z, and 4 to 7 sit opposite facing back, so
          // both rows look at the table.
          const float side = s < 4 ? -1.0f : 1.0f;
          const Vec3 seat = at + Vec3{-2.4f + 1.6f * static_cast<float>(s % 4), 0, side * 0.95f};
          Chair(site, seat, side < 0 ? 0.0f : 180.0f);
          // The list's size is read before the push, so names run on from Eat0 across all three
          // tables without a separate counter.
          spots.EatObjList.push_back(
              &Spot(game, fmt::format("Eat{}", spots.EatObjList.size()), seat, side < 0 ? 0.0f : 180.0f));
        }
      }
      for (int i = 0; i < 6; ++i)
        spots.SenseiEatObjList.push_back(&Spot(game, fmt::format("SenseiEat{}", i),
                                               c + Vec3{1.0f, 0, 3.0f + 1.3f * static_cast<float>(i)}, 90));
      DoubleSwingDoor(site, door, 0, 2.0f);
      return;
    case RoomKind::Toilets:
      for (int i = 0; i < 3; ++i) {
        // Stalls repeat every 1.6, with a partition at the left edge of each and the toilet 0.8
        // in, at the stall's middle.
        const float x = c.x + 1.0f + 1.6f * static_cast<float>(i);
        site.Block({x, c.y, c.z + 0.1f}, {x + 0.06f, c.y + 2.0f, c.z + 1.8f}, colour::kTile,
                   Layers::kInnerWalls);
        props::Toilet(site, {x + 0.8f, c.y, c.z + 0.45f}, 0);
      }
      Counter(site, c + Vec3{8.5f, 0, 4}, {0.8f, 0.9f, 3}, colour::kTile);
      MopBucket(site, c + Vec3{0.55f, 0, 6.4f});
      SwingDoor(site, door, 0, 2.0f);
      return;
  }
  SlidingDoor(site, door, 0, 2.0f);
}

void TowerClock(engine::Game& game, Vec3 at) {
  engine::Object *minutes = nullptr, *hours = nullptr;
  engine::Object& dial =
      Dial(game, "Clock", at, 0, 1.6f, Layers::kTerrain, minutes, hours);  // seen across the town
  // Dial has already set both hand pointers by now, so the component receives real objects, as the
  // classroom clocks do.
  auto& clock = dial.AddComponent<Clock>();
  clock.pointerMinutes = minutes;
  clock.pointerHours = hours;
}

}  // namespace content::town

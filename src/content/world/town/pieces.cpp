/*
 * Builds the town's walls, windows, street fixtures, furniture and houses out of coloured boxes,
 * cylinders and spheres. Each function takes the shared Site, adds shapes to the mesh of one layer
 * and, where a body should be stopped, adds an upright box through Solid or Block. The drawn
 * shapes turn freely with yaw, but those boxes stay aligned to the world axes, so functions that
 * add one swap its x and z extents for a quarter turn. Positions are mostly the middle of the
 * piece on the floor, which is why shapes are lifted by half their height.
 */
#include "content/world/town/pieces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/world/town/palette.h"
#include "engine/physics/layers.h"
#include "engine/scene/game.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;

namespace {

constexpr float kLintelThickness = 0.15f;

// Ground-plane direction of a yaw: +Z at 0, +X at 90.
Vec3 Heading(float yaw) { return engine::FromEuler(0, yaw, 0) * Vec3{0, 0, 1}; }
// Local +X after the yaw: +X at 0 and -Z at 90, always a quarter turn from Heading.
Vec3 Side(float yaw) { return engine::FromEuler(0, yaw, 0) * Vec3{1, 0, 0}; }

}  // namespace

// Sweeps a cursor along the wall and fills whatever the gaps leave: full height between gaps, a
// sill below each and a lintel above. A wall from x 0 to 10, 3 high, with a default opening at 4
// becomes 0 to 4, a lintel over 4 to 5.8 from 2.6 up to 3, then 5.8 to 10. Gaps must not overlap,
// as each one is cut without regard to its neighbours.
void Wall(Site& site, Vec3 a, Vec3 b, float height, float thickness, std::initializer_list<Opening> openings,
          Vec4 colour, int layer) {
  const bool along_x = std::abs(b.x - a.x) >= std::abs(b.z - a.z);
  // Gap offsets count from the smaller coordinate, so swapping a and b leaves the openings where
  // they are.
  const float start = along_x ? std::min(a.x, b.x) : std::min(a.z, b.z);
  const float end = along_x ? std::max(a.x, b.x) : std::max(a.z, b.z);
  const float across = along_x ? a.z : a.x;
  const float t = thickness * 0.5f;
  auto piece = [&](float from, float to, float bottom, float top) {
    // Drops empty pieces, such as the sill of a doorway with bottom 0, the lintel of a gap as high
    // as the wall, or the stretch before a gap that starts at the wall's end.
    if (to - from < 1e-3f || top - bottom < 1e-3f) return;
    const Vec3 lo = along_x ? Vec3{from, a.y + bottom, across - t} : Vec3{across - t, a.y + bottom, from};
    const Vec3 hi = along_x ? Vec3{to, a.y + top, across + t} : Vec3{across + t, a.y + top, to};
    site.Block(lo, hi, colour, layer);
  };
  // An initializer_list's elements are const, so the gaps are copied before sorting; the sweep
  // needs them in rising order, whatever order the caller wrote.
  std::vector<Opening> gaps(openings);
  std::sort(gaps.begin(), gaps.end(), [](const Opening& l, const Opening& r) { return l.from < r.from; });
  float cursor = start;
  for (const Opening& g : gaps) {
    const float g0 = start + g.from, g1 = g0 + g.width;
    piece(cursor, g0, 0, height);
    piece(g0, g1, 0, g.bottom);
    piece(g0, g1, g.top, height);
    // A frame round the gap, so doorways read as doors.
    if (g.bottom < 0.01f) {
      // The bar is centred on the gap's top edge, reaches 0.1 past either side and stands 0.03 out
      // of both wall faces, so its faces don't coincide with the wall's. It is only drawn and
      // blocks nobody.
      const Vec3 mid =
          along_x ? Vec3{(g0 + g1) * 0.5f, a.y + g.top, across} : Vec3{across, a.y + g.top, (g0 + g1) * 0.5f};
      const Vec3 size = along_x ? Vec3{g.width + 0.2f, kLintelThickness, thickness + 0.06f}
                                : Vec3{thickness + 0.06f, kLintelThickness, g.width + 0.2f};
      site.Mesh(layer).Colour(colour::kFrame).Box(size, At(mid));
    }
    cursor = g1;
  }
  piece(cursor, end, 0, height);
}

void WindowRow(Site& site, Vec3 a, Vec3 b, Vec3 outward, float y, int count, float skip_from, float skip_to,
               float through) {
  auto& m = site.Mesh(Layers::kTerrain);
  const bool along_x = std::abs(outward.z) > 0.5f;
  for (int i = 0; i < count; ++i) {
    // Centres each window in an equal share of the wall: with a count of 4 they fall at 0.125,
    // 0.375, 0.625 and 0.875 of the way, so none sits on a corner.
    const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Vec3 p = a + (b - a) * f - outward * (through * 0.5f);
    const float along = along_x ? p.x : p.z;
    // The test is on the window's centre in world coordinates, not on its edges, so the range has
    // to include half a window's width of margin. The default range runs from 1e9 to -1e9 and is
    // empty, so nothing is skipped.
    if (along > skip_from && along < skip_to) continue;
    p.y = y;
    // The extra depth and the larger outward shift bring the glass 0.11 out of the outer face
    // against 0.07 for the frame, so the pane isn't buried in the frame's box.
    const float frame_depth = 0.1f + through, glass_depth = 0.12f + through;
    const Vec3 frame = along_x ? Vec3{2.6f, 1.9f, frame_depth} : Vec3{frame_depth, 1.9f, 2.6f};
    const Vec3 glass = along_x ? Vec3{2.3f, 1.6f, glass_depth} : Vec3{glass_depth, 1.6f, 2.3f};
    m.Colour(colour::kFrame).Box(frame, At(p + outward * 0.02f));
    m.Colour(colour::kWindow).Box(glass, At(p + outward * 0.05f));
  }
}

void Tree(Site& site, Vec3 at, bool blossom) {
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  const Vec4 crown = blossom ? colour::kBlossom : colour::kLeaf;
  m.Colour(colour::kTrunk).Cylinder(0.28f, 0.2f, 2.6f, 7, At(at + Vec3{0, 1.3f, 0}));
  m.Colour(crown).Sphere(1.7f, 5, 8, At(at + Vec3{0, 3.4f, 0}));
  m.Colour(crown).Sphere(1.2f, 4, 7, At(at + Vec3{1.0f, 2.9f, 0.4f}));
  m.Colour(crown).Sphere(1.1f, 4, 7, At(at + Vec3{-0.8f, 3.0f, -0.6f}));
  // Only the trunk blocks, as a 0.6 square post 2.4 high; the crown can be walked under and
  // through.
  site.Solid(at + Vec3{-0.3f, 0, -0.3f}, at + Vec3{0.3f, 2.4f, 0.3f}, Layers::kOutdoorFixtures);
}

void Lamp(Site& site, Vec3 at) {
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  m.Colour(colour::kNavy).Cylinder(0.09f, 0.07f, 4.2f, 6, At(at + Vec3{0, 2.1f, 0}));
  m.Colour(colour::kYellow).Sphere(0.28f, 3, 6, At(at + Vec3{0, 4.3f, 0}));
  site.Solid(at + Vec3{-0.1f, 0, -0.1f}, at + Vec3{0.1f, 4, 0.1f}, Layers::kOutdoorFixtures);
}

void Bench(Site& site, Vec3 at, float yaw) {
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  // The seat, back and base are drawn without a solid, so a bench doesn't stop anyone. Heading is
  // the way a sitter faces, so the back rest goes 0.22 the other way.
  m.Colour(colour::kWood).Box({1.8f, 0.1f, 0.45f}, At(at + Vec3{0, 0.45f, 0}, {0, yaw, 0}));
  m.Colour(colour::kWood)
      .Box({1.8f, 0.4f, 0.08f}, At(at + Heading(yaw) * -0.22f + Vec3{0, 0.75f, 0}, {0, yaw, 0}));
  m.Colour(colour::kMetal).Box({1.6f, 0.4f, 0.3f}, At(at + Vec3{0, 0.2f, 0}, {0, yaw, 0}));
}

void Desk(Site& site, Vec3 at, float yaw) {
  auto& m = site.Mesh(Layers::kFurniture);
  m.Colour(colour::kWood).Box({0.9f, 0.05f, 0.6f}, At(at + Vec3{0, 0.72f, 0}, {0, yaw, 0}));
  m.Colour(colour::kMetal).Box({0.8f, 0.68f, 0.5f}, At(at + Vec3{0, 0.35f, 0}, {0, yaw, 0}, {1, 1, 0.15f}));
  // Half the 0.9 by 0.6 top, with x and z swapped when the desk is turned sideways: yaw 90 or -90
  // gives 0.3 by 0.45. It fits exactly only at quarter turns.
  const Vec3 half =
      std::abs(std::sin(yaw * 3.14159265f / 180)) > 0.5f ? Vec3{0.3f, 0, 0.45f} : Vec3{0.45f, 0, 0.3f};
  site.Solid(at - half, at + half + Vec3{0, 0.75f, 0}, Layers::kFurniture);
}

void Chair(Site& site, Vec3 at, float yaw) {
  auto& m = site.Mesh(Layers::kFurniture);
  m.Colour(colour::kWood).Box({0.45f, 0.05f, 0.45f}, At(at + Vec3{0, 0.45f, 0}, {0, yaw, 0}));
  m.Colour(colour::kWood)
      .Box({0.45f, 0.45f, 0.05f}, At(at + Heading(yaw) * -0.22f + Vec3{0, 0.7f, 0}, {0, yaw, 0}));
  m.Colour(colour::kMetal).Box({0.4f, 0.43f, 0.4f}, At(at + Vec3{0, 0.22f, 0}, {0, yaw, 0}, {1, 1, 0.1f}));
}

void Table(Site& site, Vec3 at, Vec3 size, Vec4 top) {
  auto& m = site.Mesh(Layers::kFurniture);
  m.Colour(top).Box({size.x, 0.06f, size.z}, At(at + Vec3{0, size.y, 0}));
  m.Colour(colour::kMetal).Box({size.x * 0.9f, size.y, size.z * 0.2f}, At(at + Vec3{0, size.y * 0.5f, 0}));
  site.Solid(at - Vec3{size.x, 0, size.z} * 0.5f, at + Vec3{size.x * 0.5f, size.y, size.z * 0.5f},
             Layers::kFurniture);
}

void Shelf(Site& site, Vec3 at, float yaw, float width, Goods goods) {
  auto& m = site.Mesh(Layers::kFurniture);
  const Vec3 side = Side(yaw);
  m.Colour(colour::kWood).Box({width, 2.2f, 0.5f}, At(at + Vec3{0, 1.1f, 0}, {0, yaw, 0}));
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 4; ++i) {
      // Spreads four columns evenly about the middle: a shelf 4 wide puts them at -1.44, -0.48,
      // 0.48 and 1.44.
      const float x = (static_cast<float>(i) - 1.5f) * width * 0.24f;
      const Vec3 shelf = at + side * x + Vec3{0, 0.17f + 0.5f * static_cast<float>(row), 0};
      // Adding row and column shifts the colours by one on each board, so equal colours run
      // diagonally instead of in columns.
      const Vec4 tint = colour::kBook[(row + i) % 4];
      switch (goods) {
        case Goods::Books:
          // The shelf body is one closed box whose front lies 0.25 from its middle, so the goods
          // are set at 0.26 or more to show in front of it.
          m.Colour(tint).Box({width * 0.2f, 0.36f, 0.06f},
                             At(shelf + Heading(yaw) * 0.26f + Vec3{0, 0.18f, 0}, {0, yaw, 0}));
          break;
        case Goods::Packets:  // a tall box and a short one side by side
        case Goods::Bottles:  // two slim bottles in different colours
          // Each place holds a pair, set 0.055 of the shelf's width to either side; the second
          // takes the next colour so the two stay distinct.
          for (float k : {-1.0f, 1.0f}) {
            const bool tall = k < 0;
            const Vec3 size = goods == Goods::Packets ? Vec3{width * 0.1f, tall ? 0.34f : 0.22f, 0.2f}
                                                      : Vec3{width * 0.05f, tall ? 0.32f : 0.26f, 0.08f};
            m.Colour(tall ? tint : colour::kBook[(row + i + 1) % 4])
                .Box(size,
                     At(shelf + Heading(yaw) * 0.3f + side * (k * width * 0.055f) + Vec3{0, size.y * 0.5f, 0},
                        {0, yaw, 0}));
          }
          break;
      }
    }
  const Vec3 ext = std::abs(side.x) > 0.5f ? Vec3{width * 0.5f, 0, 0.25f} : Vec3{0.25f, 0, width * 0.5f};
  site.Solid(at - ext, at + ext + Vec3{0, 2.2f, 0}, Layers::kFurniture);
}

void Counter(Site& site, Vec3 at, Vec3 size, Vec4 front) {
  site.Block(at - Vec3{size.x, 0, size.z} * 0.5f, at + Vec3{size.x * 0.5f, size.y, size.z * 0.5f}, front,
             Layers::kFurniture);
  site.Mesh(Layers::kFurniture)
      .Colour(colour::kStripe)
      .Box({size.x + 0.1f, 0.06f, size.z + 0.1f}, At(at + Vec3{0, size.y, 0}));
}

void Blackboard(Site& site, Vec3 at, float yaw, float width) {
  auto& m = site.Mesh(Layers::kFurniture);
  m.Colour(colour::kWood).Box({width + 0.2f, 1.4f, 0.06f}, At(at + Vec3{0, 1.7f, 0}, {0, yaw, 0}));
  // Frame, board and chalk line share one centre plane and grow thicker in turn, 0.06, 0.08 and
  // 0.1, so each shows 0.01 in front of the last on both faces.
  m.Colour(colour::kBoard).Box({width, 1.2f, 0.08f}, At(at + Vec3{0, 1.7f, 0}, {0, yaw, 0}));
  m.Colour(colour::kStripe)
      .Box({width * 0.3f, 0.04f, 0.1f}, At(at + Side(yaw) * (width * 0.2f) + Vec3{0, 1.9f, 0}, {0, yaw, 0}));
}

void Bed(Site& site, Vec3 at, float yaw, Vec4 cover) {
  auto& m = site.Mesh(Layers::kFurniture);
  m.Colour(colour::kWood).Box({1.0f, 0.4f, 2.0f}, At(at + Vec3{0, 0.2f, 0}, {0, yaw, 0}));
  // The pillow end points along Heading. The cover runs from 0.95 behind the middle to 0.55 ahead
  // and the pillow from 0.5 to 0.9, both within the 2.0 frame.
  m.Colour(cover).Box({0.95f, 0.15f, 1.5f}, At(at + Vec3{0, 0.47f, 0} - Heading(yaw) * 0.2f, {0, yaw, 0}));
  m.Colour(colour::kStripe)
      .Box({0.8f, 0.15f, 0.4f}, At(at + Vec3{0, 0.47f, 0} + Heading(yaw) * 0.7f, {0, yaw, 0}));
}

engine::Vec3 House(Site& site, Vec3 at, float yaw, Vec3 size, Vec4 walls, Vec4 roof) {
  // Built facing +X before the yaw turns it: the door in the +X wall.
  const float hx = size.x * 0.5f, hz = size.z * 0.5f;
  const Vec3 front = at + Side(yaw) * hx;
  const bool turned = std::abs(Side(yaw).z) > 0.5f;
  const Vec3 ext = turned ? Vec3{hz, 0, hx} : Vec3{hx, 0, hz};
  // The shell is solid; the door is drawn on its face.
  site.Block(at - ext, at + ext + Vec3{0, size.y, 0}, walls, Layers::kTerrain);
  auto& m = site.Mesh(Layers::kTerrain);
  // A hipped roof: a four-sided pyramid over the square plan, its eaves past the walls.
  const float eaves = std::max(hx, hz) * 1.414f + 0.5f;
  // The radius reaches the pyramid's corners, hence the factor of about the square root of 2, and
  // the added 45 degrees brings its sides parallel to the walls. With half sizes of 4 the radius
  // is 6.156, which puts the eaves about 0.35 past each wall. The larger half size is used, so an
  // oblong house still gets a square roof.
  m.Colour(roof).Cylinder(eaves, 0, size.y * 0.55f, 4,
                          At(at + Vec3{0, size.y + size.y * 0.275f, 0}, {0, yaw + 45, 0}));
  // Windows either side of the door, and a door step.
  const Vec3 out = Side(yaw);
  const Vec3 along = Heading(yaw);
  for (float s : {-1.0f, 1.0f}) {
    m.Colour(colour::kFrame)
        .Box({0.1f, 1.3f, 1.5f},
             At(front + out * 0.03f + along * (s * hz * 0.55f) + Vec3{0, 1.7f, 0}, {0, yaw, 0}));
    m.Colour(colour::kWindow)
        .Box({0.12f, 1.1f, 1.3f},
             At(front + out * 0.05f + along * (s * hz * 0.55f) + Vec3{0, 1.7f, 0}, {0, yaw, 0}));
  }
  // A door's leaves lie across its own X axis while this wall runs along the house's local Z, so
  // the door needs another quarter turn. The 0.08 offset keeps it in front of the solid shell.
  HouseDoor(site, front + out * 0.08f, yaw + 90, 1.2f);
  return front + out * 2.2f;
}

}  // namespace content::town

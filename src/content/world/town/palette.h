/*
 * Names the fixed colours that the town's building code passes to its meshes, as compile-time red,
 * green, blue and alpha values with alpha 1 throughout. Being inline constexpr, each has a single
 * definition however many sources include the header, and none needs initialising at run time.
 */
#pragma once
// The town's colours, from the game's bright, toy-like palette.

#include "engine/scene/math.h"

namespace content::town::colour {

using engine::Vec4;
inline constexpr Vec4 kGrass{0.56f, 0.78f, 0.45f, 1};
inline constexpr Vec4 kHill{0.50f, 0.72f, 0.50f, 1};
inline constexpr Vec4 kFarHill{0.62f, 0.80f, 0.72f, 1};
inline constexpr Vec4 kPaving{0.91f, 0.86f, 0.78f, 1};
inline constexpr Vec4 kRoad{0.55f, 0.56f, 0.62f, 1};
inline constexpr Vec4 kKerb{0.85f, 0.84f, 0.82f, 1};
inline constexpr Vec4 kStripe{0.98f, 0.97f, 0.94f, 1};
inline constexpr Vec4 kWall{0.96f, 0.93f, 0.86f, 1};
inline constexpr Vec4 kInnerWall{0.98f, 0.96f, 0.90f, 1};
inline constexpr Vec4 kFloor{0.80f, 0.68f, 0.52f, 1};
inline constexpr Vec4 kTile{0.86f, 0.90f, 0.92f, 1};
inline constexpr Vec4 kRoof{0.78f, 0.38f, 0.35f, 1};
inline constexpr Vec4 kRoofTop{0.74f, 0.74f, 0.72f, 1};
inline constexpr Vec4 kWindow{0.52f, 0.70f, 0.90f, 1};
inline constexpr Vec4 kFrame{0.36f, 0.42f, 0.58f, 1};
inline constexpr Vec4 kDoor{0.62f, 0.46f, 0.34f, 1};
inline constexpr Vec4 kTrunk{0.55f, 0.40f, 0.30f, 1};
inline constexpr Vec4 kBlossom{1.0f, 0.78f, 0.86f, 1};
inline constexpr Vec4 kLeaf{0.40f, 0.66f, 0.38f, 1};
inline constexpr Vec4 kStone{0.80f, 0.80f, 0.84f, 1};
inline constexpr Vec4 kWater{0.50f, 0.74f, 0.95f, 1};
inline constexpr Vec4 kWood{0.78f, 0.60f, 0.42f, 1};
inline constexpr Vec4 kMetal{0.52f, 0.55f, 0.62f, 1};
inline constexpr Vec4 kBoard{0.22f, 0.40f, 0.32f, 1};
inline constexpr Vec4 kNavy{0.20f, 0.27f, 0.48f, 1};
inline constexpr Vec4 kRed{0.90f, 0.31f, 0.35f, 1};
inline constexpr Vec4 kYellow{1.0f, 0.82f, 0.34f, 1};
inline constexpr Vec4 kInk{0.29f, 0.20f, 0.27f, 1};
inline constexpr Vec4 kCourt{0.78f, 0.45f, 0.38f, 1};
inline constexpr Vec4 kSoil{0.55f, 0.42f, 0.32f, 1};
// Picked by index rather than by name, so both length and order matter. Shelves take entries
// modulo 4, the art room uses entries 0 to 2 for its pictures and the mop bucket takes entry 1.
// Dropping below four entries would make the shelf lookups read past the end.
inline constexpr Vec4 kBook[] = {
    {0.85f, 0.35f, 0.35f, 1}, {0.35f, 0.5f, 0.8f, 1}, {0.95f, 0.8f, 0.35f, 1}, {0.4f, 0.7f, 0.45f, 1}};

}  // namespace content::town::colour

#pragma once
// The walkable surface is baked once, at build time, from the scene's static
// colliders: boxes (ramps are tilted boxes), each either ground to walk on or
// an obstacle that only stands in the way. Gate volumes mark the polygons of a
// gateway that can be closed while the game runs; water volumes are never walked. The bake is deterministic:
// the same colliders in the same order give the same bytes.

#include <cstdint>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/math.h"

namespace engine {

class Game;

struct NavBox {
  Vec3 center{0};
  Quat rotation = kIdentity;
  Vec3 half_extents{0.5f};
  bool walkable = true;  // false: rasterised as a blocker whose top is never walked on
};

struct NavBakeInput {
  std::vector<NavBox> solids;
  std::vector<NavBox> gates;  // volumes whose polygons carry the gate flag
  std::vector<NavBox> water;  // volumes where nobody walks, though their floor is solid
};

// The tag of a trigger volume that holds water: swimmers may enter it, walkers' paths may not.
inline constexpr const char* kWaterTag = "Water";

struct NavBakeSettings {
  float cell_size = 0.125f;   // metres across a voxel
  float cell_height = 0.1f;   // metres up a voxel
  float agent_height = 1.7f;  // what fits under a ceiling
  float agent_radius = 0.3f;  // how far the surface keeps from walls
  float max_climb = 0.45f;    // a step taken without a ramp
  float max_slope = 45;       // degrees
};

// Which layers give ground and which only stand in the way. People, look parts
// and triggers are never part of the surface.
struct NavLayers {
  LayerMask ground = LayerMask::Of(Layers::kInnerWalls) | LayerMask::Of(Layers::kTerrain) |
                     LayerMask::Of(Layers::kFurniture) | LayerMask::Of(Layers::kOutdoorFixtures);
  LayerMask obstacles = LayerMask::Of(Layers::kDefault) | LayerMask::Of(Layers::kScreens);
};

// The solid colliders of objects without a rigid body (what moves is never
// ground) and outside any NavGate, in creation order; the gates' volumes; and
// the box triggers tagged kWaterTag.
NavBakeInput CollectNavInput(const Game& game, const NavLayers& layers = {});

// The baked surface as bytes for NavMesh::FromBytes; empty when nothing walkable was found.
std::vector<uint8_t> BakeNavMesh(const NavBakeInput& input, const NavBakeSettings& settings = {});

}  // namespace engine

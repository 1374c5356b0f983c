/*
 * Translates between layer numbers and names through one table built at compile time. Name indexes
 * it and FromName searches it from layer 0 up, so a name added there serves both directions.
 */
#include "engine/physics/layers.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, Layers::kCount> kNames = [] {
  std::array<std::string_view, Layers::kCount> names{};
  names[Layers::kDefault] = "Default";
  names[Layers::kInnerWalls] = "InnerWalls";
  names[Layers::kFarScenery] = "FarScenery";
  names[Layers::kPeople] = "People";
  names[Layers::kTerrain] = "Terrain";
  names[Layers::kScreens] = "Screens";
  names[Layers::kFurniture] = "Furniture";
  names[Layers::kOutdoorFixtures] = "OutdoorFixtures";
  names[Layers::kPlayerLook] = "PlayerLook";
  names[Layers::kCorpseLook] = "CorpseLook";
  return names;
}();

}  // namespace

std::string_view Layers::Name(int layer) {
  return layer >= 0 && layer < kCount ? kNames[static_cast<size_t>(layer)] : std::string_view();
}

int Layers::FromName(std::string_view name) {
  // Layers without a name hold an empty one, so without this an empty name would match layer 1,
  // the first slot left unset.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (kNames[static_cast<size_t>(i)] == name) return i;
  return -1;
}

}  // namespace engine

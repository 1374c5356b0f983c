#pragma once
// The project's named physics layers, in one place: the registry's masks and the
// physics layer table take their numbers from here.

#include <array>
#include <initializer_list>
#include <string_view>

namespace layers {

struct Layer {
  int number;
  std::string_view name;
};

inline constexpr std::array<Layer, 6> kTable = {{
    {13, "Floor"},
    {15, "People"},  // students, teachers and officers
    {17, "Terrain"},
    {19, "Screens"},     // walls and panels that stop sight
    {26, "LookPlayer"},  // the player's look capsule
    {27, "LookShitai"},  // the parts of a corpse that sight looks for
}};

// The layer of that name, or -1 when the table has none.
constexpr int NameToLayer(std::string_view name) {
  for (const Layer& l : kTable)
    if (l.name == name) return l.number;
  return -1;
}

// A mask with the bit of every named layer; a name without a layer adds nothing.
constexpr int MaskOf(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
  return mask;
}

}  // namespace layers

#pragma once
// Hair styles (a cap over the head plus tapered locks: fringe, sides, back and
// tails), their colours, and the accessories worn on the head and the back.

#include <span>

#include "content/wardrobe/costume.h"

namespace wardrobe {

enum class Tails { None, Pony, Twin, Bun, TwinBuns, Braid, SidePony, Spikes };

struct HairStyle {
  const char* name;
  float front_line;     // degrees from the crown where the cap meets the forehead
  float back_line;      // and where it ends behind
  int fringe;           // locks over the forehead
  float fringe_length;  // how far they hang, as a fraction of the height
  float side_length;    // locks before the ears; 0 none
  float back_length;    // locks down the back, to this height; 0 none
  Tails tails = Tails::None;
  bool tuft = false;  // one lock standing up on the crown
};

std::span<const HairStyle> HairStyles(bool male);  // 32 female, 7 male
std::span<const Vec4> HairColours();               // 15
// A style, skinned to the head, its locks to the swinging hair bones when `swinging`.
std::shared_ptr<Mesh> HairMesh(const HairStyle& style, const Build& build, const Detail& detail,
                               bool swinging);

// The 24 accessory numbers; 0, 8 and 21 are none and give an empty mesh.
inline constexpr int kAccessoryCount = 24;
const char* AccessoryName(int number);
std::shared_ptr<Mesh> AccessoryMesh(int number, const Build& build, const Detail& detail);

}  // namespace wardrobe

#pragma once
// The game's 32 collision layers, named once, and masks built from their names.

#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  static constexpr int kDefault = 0;
  static constexpr int kInnerWalls = 13;  // inner floors and walls: ground, block sight
  static constexpr int kFarScenery = 14;
  static constexpr int kPeople = 15;
  static constexpr int kTerrain = 17;          // terrain and building shells: ground, block sight
  static constexpr int kScreens = 19;          // hedges and screens: block sight only
  static constexpr int kFurniture = 20;        // ground, does not block sight
  static constexpr int kOutdoorFixtures = 23;  // ground, does not block sight
  static constexpr int kPlayerLook = 26;       // the player's look capsule, met only by rays
  static constexpr int kCorpseLook = 27;       // corpses' look parts

  // The layer's name, empty for a layer without one or out of range.
  static std::string_view Name(int layer);
  // The layer of that name, or -1.
  static int FromName(std::string_view name);
};

class LayerMask {
 public:
  constexpr LayerMask() = default;
  // A layer without a name adds no bit.
  template <class... Names>
  requires(sizeof...(Names) > 0 &&
           (std::convertible_to<Names, std::string_view> && ...)) explicit LayerMask(Names... names) {
    (Add(std::string_view(names)), ...);
  }

  static constexpr LayerMask FromBits(uint32_t bits) {
    LayerMask m;
    m.bits_ = bits;
    return m;
  }
  static constexpr LayerMask All() { return FromBits(~0u); }
  static constexpr LayerMask Of(int layer) {
    return layer >= 0 && layer < Layers::kCount ? FromBits(1u << layer) : LayerMask();
  }

  constexpr uint32_t bits() const { return bits_; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < Layers::kCount && (bits_ >> layer & 1u) != 0;
  }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }
  constexpr LayerMask operator~() const { return FromBits(~bits_); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  void Add(std::string_view name) { *this = *this | Of(Layers::FromName(name)); }

  uint32_t bits_ = 0;
};

}  // namespace engine

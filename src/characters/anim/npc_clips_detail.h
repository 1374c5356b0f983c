#pragma once
// What the clip builders of the people share.

#include <memory>

#include "characters/anim/npc_clips.h"

namespace npc_clips::detail {

using engine::Bone;
using engine::Clip;
using engine::Loop;
using engine::Vec3;

inline ClipPtr Share(Clip c) { return std::make_shared<const Clip>(std::move(c)); }

// The legs as the left one is keyed, the right the same.
inline void BothLegs(Clip& c) {
  c.Mirror(Bone::UpperLegL, Bone::UpperLegR, 0)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, 0)
      .Mirror(Bone::FootL, Bone::FootR, 0);
}
inline void BothArms(Clip& c) {
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 0)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, 0)
      .Mirror(Bone::HandL, Bone::HandR, 0);
}

// Seated on a chair's seat, not sunk into it: the hips rest at seat height,
// the thighs slope a little so the feet reach the floor.
inline constexpr Vec3 kSeated{0, -0.158f, -0.03f};

}  // namespace npc_clips::detail

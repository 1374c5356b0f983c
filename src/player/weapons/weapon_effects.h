#pragma once
// The effects the weapons and attacks ask of the effect manager: the ice
// strike, the blood slash and the melee blow volume that follows a limb. One
// place, so that every weapon asks the same way and a scene without the
// manager simply shows nothing.

#include <string>

#include "engine/scene/math.h"

namespace engine {
class Transform;
}

namespace weapon_effects {

void IceStrike(engine::Vec3 position, engine::Quat rotation);
void BloodSlash(engine::Vec3 position, engine::Quat rotation);
void Blow(const std::string& owner, engine::Transform& limb, float power);

}  // namespace weapon_effects

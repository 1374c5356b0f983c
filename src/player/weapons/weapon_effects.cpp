#include "player/weapons/weapon_effects.h"

#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"

// A scene without the effect manager (a test's few parts) is asked for nothing.
namespace weapon_effects {

void IceStrike(engine::Vec3 position, engine::Quat rotation) {
  if (EffectMgr* effects = VariableMgr::effectMgr.get()) effects->OnIceStrike(position, rotation);
}

void BloodSlash(engine::Vec3 position, engine::Quat rotation) {
  if (EffectMgr* effects = VariableMgr::effectMgr.get()) effects->OnBloodSlash(position, rotation);
}

void Blow(const std::string& owner, engine::Transform& limb, float power) {
  if (EffectMgr* effects = VariableMgr::effectMgr.get()) effects->OnBlowCollision(owner, limb, power);
}

}  // namespace weapon_effects

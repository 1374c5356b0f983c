#include "player/weapons/weapon_effects.h"

#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"

namespace weapon_effects {
namespace {

// The manager's effects are pooled templates of its own. A manager without
// the operation (a scene stripped down to a few parts) is asked for nothing.
template <class Effects>
void AskIceStrike(Effects* effects, engine::Vec3 position, engine::Quat rotation) {
  if constexpr (requires { effects->OnIceStrike(position, rotation); })
    if (effects) effects->OnIceStrike(position, rotation);
}

template <class Effects>
void AskBloodSlash(Effects* effects, engine::Vec3 position, engine::Quat rotation) {
  if constexpr (requires { effects->OnBloodSlash(position, rotation); })
    if (effects) effects->OnBloodSlash(position, rotation);
}

template <class Effects>
void AskBlow(Effects* effects, const std::string& owner, engine::Transform& limb, float power) {
  if constexpr (requires { effects->OnBlowCollision(owner, limb, power); }) {
    if (effects) effects->OnBlowCollision(owner, limb, power);
  } else if constexpr (requires { effects->OnBlowCollision(owner, &limb, power); }) {
    if (effects) effects->OnBlowCollision(owner, &limb, power);  // the limb may be passed as a handle
  }
}

}  // namespace

void IceStrike(engine::Vec3 position, engine::Quat rotation) {
  AskIceStrike(VariableMgr::effectMgr.get(), position, rotation);
}

void BloodSlash(engine::Vec3 position, engine::Quat rotation) {
  AskBloodSlash(VariableMgr::effectMgr.get(), position, rotation);
}

void Blow(const std::string& owner, engine::Transform& limb, float power) {
  AskBlow(VariableMgr::effectMgr.get(), owner, limb, power);
}

}  // namespace weapon_effects

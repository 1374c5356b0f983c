// The player's death and revival. A lethal hit leaves the body where it
// stood, hidden and without collision, and a ragdoll copy in its place; the
// day task then hands over to the game-over task. A weapon in hand takes the
// hit instead: it flies up and slightly back, and the player lives.

#include "core/day/game_mgr.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/weather/blob_shadow.h"
#include "player/body/player_bone_head.h"
#include "player/body/player_model.h"
#include "player/death/ragdoll.h"
#include "player/tps_player.h"
#include "player/weapons/player_weapon.h"

namespace {

constexpr float kWeaponLift = 10;  // the knocked weapon's speed up, against 1 back

void SwitchCapsules(engine::Object& player, bool on) {
  for (auto* capsule : player.GetComponentsInChildren<engine::CapsuleCollider>(true)) capsule->SetEnabled(on);
}

}  // namespace

bool TPSPlayer::OnDead() {
  if (bDeadFlag || m_MutekiCount > 0) return false;
  if (IsCar()) GetOffCar();
  if (WeponNo != 0) {
    RelaseWepon(-transform().forward() + kWeaponLift * transform().up());
    return false;
  }
  // The player's own body is kinematic throughout (it walks by position), so
  // only its capsules go.
  SwitchCapsules(object(), false);
  if (auto* doll = object().GetComponentInChildren<ragdoll>(true))
    doll->GenerateRemake(doll->transform(), engine::Vec3(0), transform().local_scale());
  OnRelease();
  ShowBody(false);
  const engine::Vec3 at = transform().position();
  if (VariableMgr::soundMgr) VariableMgr::soundMgr->hit(at);
  if (VariableMgr::effectMgr) VariableMgr::effectMgr->OnBloodSlash(at, engine::kIdentity);
  bDeadFlag = true;
  if (auto* head = object().GetComponentInChildren<PlayerBoneHead>(true)) head->DispSwitch(false);
  return true;
}

bool TPSPlayer::OnRevive() {
  if (!bDeadFlag) return false;
  m_MutekiCount = kReviveProtection;
  SwitchCapsules(object(), true);
  ShowBody(true);
  // Whatever the hand held when the body fell does not come back with it.
  if (WeaponData) WeaponData->Delete();
  bDeadFlag = false;
  if (auto* head = object().GetComponentInChildren<PlayerBoneHead>(true)) head->DispSwitch(true);
  GameMgr::SetGameTask(GameMgr::kTaskDay);
  return true;
}

void TPSPlayer::FitRagdoll() {
  if (!RagdollTemplate || !anim) return;
  ragdoll::Attach(anim->object(), anim.get(), RagdollTemplate);
}

void TPSPlayer::ShowBody(bool shown) {
  // The patch of shade under the feet goes with the body.
  if (auto* shade = object().GetComponent<engine::BlobShadow>()) shade->SetEnabled(shown);
  if (!shown) {
    hidden_renderers_.clear();
    if (engine::Object* body = Body())
      for (auto* renderer : body->GetComponentsInChildren<engine::render::MeshRenderer>(true))
        if (renderer->enabled()) {
          renderer->SetEnabled(false);
          hidden_renderers_.emplace_back(renderer);
        }
    return;
  }
  for (auto& renderer : hidden_renderers_)
    if (renderer) renderer->SetEnabled(true);
  hidden_renderers_.clear();
}

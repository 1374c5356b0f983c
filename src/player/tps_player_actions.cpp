// The action buttons as far as walking and driving need them: A jumps, X
// crouches, B leaves photo mode or the vehicle, Y boards one. Talk, weapons
// and the reach sensor join these handlers as they are built.

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/scene/game.h"
#include "player/looks.h"
#include "player/tps_player.h"
#include "player/vehicles/police_car.h"
#include "screens/ads/advertising_system.h"
#include "screens/award/countdown_control.h"

namespace {

constexpr float kJump = 0.2f;  // upward distance per physics step
constexpr float kHop = 0.25f;  // the animal suit's crouching hop
constexpr int kWizardHat = 7;
constexpr int kWings = 22, kJetPack = 23;

}  // namespace

void TPSPlayer::OnJump_A() {
  if (bTalkF) return;
  if (IsCar()) {
    if (car) {
      car->OnJump();
      if (VariableMgr::soundMgr) VariableMgr::soundMgr->jump(transform().position());
    }
    return;
  }
  if (looks::AnimalSuit() && IsCrouching()) {
    m_jump = kHop;
    m_gravity = 0;
    return;
  }
  const int worn = looks::BodyAccessory();
  const bool air_jump = bInfiniteJump || WeponNo == kWizardHat || worn == kWings || worn == kJetPack;
  if (air_jump) {
    bGround = true;
  } else if (!bGround) {
    AdvertisingSystem::ADShowTable(game());
    return;
  }
  StateWalk = 0;
  if (anim) anim->SetTrigger("JumpTrigger");
  m_jump = kJump;
  m_gravity = 0;
  if (bSuperJump || looks::Hat() == looks::kSuperJumpHat || m_bBigMode) m_jump *= 2;
  if (!air_jump && VariableMgr::soundMgr) VariableMgr::soundMgr->jump(transform().position());
  AdvertisingSystem::ADShowTable(game());
}

void TPSPlayer::OnCrouch_X() {
  if (bTalkF || IsCar()) return;
  if (bCameraFlag) {
    OnScreenShot();
    return;
  }
  if (DokidokiF) return;
  if (WeponNo != 0) {
    if (anim) anim->SetTrigger("SlashTrigger"), anim->SetBool("bAttackFlag", true);
    StateWalk = 0;
  } else if (IsPush()) {
    StateWalk = 0;
    if (anim) anim->SetTrigger("NageruTrigger");
  } else if (bGround) {
    if (anim) anim->SetTrigger("CrouchTrigger");
    StateWalk = 0;
  }
}

void TPSPlayer::OnAttack_B() {
  if (bTalkF) return;
  if (IsCar()) {
    GetOffCar();
    return;
  }
  if (bCameraFlag) {
    OffShootingMode();
    return;
  }
  if (DokidokiF || StateWalk == 2) return;
  if (anim) anim->SetBool("bPickUp", false);
  if (IsPush()) OnRelease();
  AdvertisingSystem::ADShowTable(game());
}

void TPSPlayer::OnAisatsu_Y() {
  // Y is the gas while seated: it boards nothing and takes no seat or bed.
  if (IsCar()) return;
  if (bVehicleF && VehicleObj)
    if (auto* parked = VehicleObj->GetComponent<ItemCar>()) {
      bVehicleF = false;
      VehicleObj = nullptr;
      parked->OnCar();
      SwitchRender(true);
      if (Countdowncontrol::Instance) Countdowncontrol::Instance->incar = true;
      return;
    }
  if (DokidokiF || bPoolF || bTalkF) return;
  if (AwardCollsionF && Countdowncontrol::Instance) {
    Countdowncontrol::Instance->OpenAwardUI();
    return;
  }
  if (UseVendingMachine() || UseIncinerator()) return;
  StateWalk = 0;
  AdvertisingSystem::ADShowTable(game());
}

void TPSPlayer::OnRelease() {
  if (!anim) return;
  PickFlag = false;
  StateWalk = 0;
  anim->SetBool("bPush", false);
  anim->SetBool("bPickUp", false);
}

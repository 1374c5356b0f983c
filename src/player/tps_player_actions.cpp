// The four action buttons. What a press does depends on where the player
// stands, which the reach sensor has written into the spot flags, and on what
// the hands hold. A press that starts a body movement only starts the clip:
// the work is done at the clip's key frames. Several presses also ask the
// host for an advertisement at fixed moments.

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/death/ragdoll.h"
#include "player/looks.h"
#include "player/reach/pick_point.h"
#include "player/tps_player.h"
#include "player/vehicles/police_car.h"
#include "screens/ads/advertising_system.h"
#include "screens/award/countdown_control.h"

namespace {

constexpr float kJump = 0.2f;  // upward distance per physics step
constexpr float kHop = 0.25f;  // the animal suit's crouching hop
constexpr int kWizardHat = 7;
constexpr int kWings = 22, kJetPack = 23;
constexpr int kRagdollHat = 16;  // leaves a limp copy of the body behind when used in the air
// A weapon put down for an action falls just behind the player.
constexpr float kSetDownSpeed = 0.5f;

void PutWeponDown(TPSPlayer& player) {
  if (player.WeponNo != 0) player.RelaseWepon(-kSetDownSpeed * player.transform().forward());
}

}  // namespace

void TPSPlayer::OnJump_A() {
  if (bTalkF) {
    OnTalk(0);
    return;
  }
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

void TPSPlayer::OnAttack_B() {
  if (bTalkF) {
    OnTalk(1);
    return;
  }
  if (IsCar()) {
    GetOffCar();
    return;
  }
  if (bCameraFlag) {
    OffShootingMode();
    return;
  }
  if (DokidokiF) return;
  if (HairChangeF && anim && anim->GetBool("bSit")) {
    ChangeHairColor();
    return;
  }
  if (StateWalk == 2) return;  // picking up
  if (anim) anim->SetBool("bPickUp", false);
  if (WeponNo != 0) {
    PutWeponDown(*this);
    return;
  }
  if (IsPush()) {
    OnRelease();
  } else if (pickpont && pickpont->OnPush()) {
    // The sensor takes the body at its next step.
    StateWalk = 0;
    GrabIKPosition();
    PickFlag = true;
    engine::Log("拾取4");
    if (anim) anim->SetBool("bPush", true);
  } else if (pickpont && pickpont->IsItemHit()) {
    const bool crouching = IsCrouching();
    if (crouching && anim) anim->SetTrigger("CrouchTrigger");
    if (crouching || animstate.IsName("Base Layer.idle")) {
      engine::Log("拾取5");
      AdvertisingSystem::ADShowNativeCall(game());
      if (anim) anim->SetBool("bPickUp", true);
    }
  }
  AdvertisingSystem::ADShowTable(game());
}

void TPSPlayer::OnCrouch_X() {
  if (bTalkF) {
    OnTalk(2);
    return;
  }
  if (IsCar()) return;
  if (bCameraFlag) {
    OnScreenShot();
    return;
  }
  if (DokidokiF) return;
  if (HairChangeF && anim && anim->GetBool("bSit")) {
    ChangeFace();
    return;
  }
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
  if (bTalkF) {
    OnTalk(3);
    return;
  }
  if (DokidokiF || bPoolF) return;
  if (DressChangeF) {
    ChangeDress();
    return;
  }
  if (AwardCollsionF) {
    if (Countdowncontrol::Instance) Countdowncontrol::Instance->OpenAwardUI();
    return;
  }
  if (UseVendingMachine()) return;
  const bool seated = anim && anim->GetBool("bSit");
  if (HairChangeF && seated) {
    ChangeHair();
    return;
  }
  if (OpenTalk()) return;
  if (UseIncinerator()) return;
  if (bSitF) {
    PutWeponDown(*this);
    if (IsPush()) OnRelease();
    if (anim) anim->SetBool("bSit", true);
    engine::Log("椅子");
    return;
  }
  if (!bBedF) {
    // The hat in the air leaves a limp copy of the body behind.
    if (looks::Hat() == kRagdollHat && !bGround) {
      if (auto* doll = object().GetComponentInChildren<ragdoll>(true))
        doll->GenerateRemake(doll->transform(), engine::Vec3(0), transform().local_scale());
      return;
    }
    StateWalk = 0;
    AdvertisingSystem::ADShowTable(game());
    return;
  }
  PutWeponDown(*this);
  if (IsPush()) OnRelease();
  if (anim) anim->SetBool("bBed", true);
  engine::Log("床");
}

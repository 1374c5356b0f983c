// The work the player's clips do at their key frames, relayed from the body by
// AoiAnimationEvent. The clip decides the moment: a seat is taken when the
// body has turned to it, a drink acts when it reaches the mouth.

#include "characters/people.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "core/props/drinks.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/weather/weather_system.h"
#include "player/body/big_mode.h"
#include "player/camera/camera_mode.h"
#include "player/camera/orbit_cam.h"
#include "player/reach/pick_point.h"
#include "player/talk/player_talk.h"
#include "player/tps_player.h"

namespace {

constexpr int kGun = 12;

// Lying in bed makes the clock race through the day.
constexpr float kBedDayLength = 1;
constexpr float kBedNightLength = 0.5f;

SoundMgr* Sounds() { return VariableMgr::soundMgr.get(); }

engine::Object* TalkPartner(const TPSPlayer& player) {
  return player.playerTalk ? player.playerTalk->GetTalkingObj() : nullptr;
}

}  // namespace

void TPSPlayer::AnimSit_Start() {
  // At the wheel the vehicle is the seat: it is not sent to a chair.
  if (PositionSit && !IsCar())
    SetPosition(PositionSit->transform().position(), PositionSit->transform().rotation());
}

void TPSPlayer::AnimSit_End() {
  if (SoundMgr* sounds = Sounds()) sounds->Player_Pick(transform().position());
}

void TPSPlayer::AnimBed_Start() {
  if (engine::WeatherSystem* weather = VariableMgr::weatherScript.get()) {
    weather->day_length = kBedDayLength;
    weather->night_length = kBedNightLength;
  }
  if (PositionBed) SetPosition(PositionBed->transform().position(), PositionBed->transform().rotation());
}

void TPSPlayer::AnimBed_End() {
  if (SoundMgr* sounds = Sounds()) sounds->Player_Pick(transform().position());
}

void TPSPlayer::AnimDash_Start() {
  if (SoundMgr* sounds = Sounds()) sounds->go(transform().position());
  bDashF = true;
}

void TPSPlayer::AnimPickUp_Start() {
  StateWalk = 2;
  // Taking the gun, the camera eases round behind the player meanwhile.
  if (!pickpont || pickpont->GetPickUpNo() != kGun || !m_OrbitCom) return;
  engine::Vec3 back = -transform().forward();
  back.y = 0;
  if (engine::Length(back) < 1e-4f) return;
  back = engine::Normalized(back);
  float angle = engine::Angle(engine::kForward, back);
  if (glm::dot(back, engine::kRight) <= 0) angle = -angle;
  m_OrbitCom->Rotation = angle + 180;
  m_OrbitCom->Smoothing = true;
}

void TPSPlayer::AnimPickUp_End() {
  StateWalk = 0;
  if (SoundMgr* sounds = Sounds()) sounds->Player_Pick(transform().position());
  // An item that vanished meanwhile still hands its number over.
  if (pickpont) {
    if (pickpont->ItemObj)
      if (const auto* drink = pickpont->ItemObj->GetComponentInChildren<DrinkModel>())
        DrinkNo = drink->GetNo();
    if (pickpont->GetPickUpNo() == kGun && m_OrbitCom) {
      m_OrbitCom->FollowBehind = true;
      m_OrbitCom->Smoothing = false;
    }
    SetWepon(pickpont->GetPickUpNo());
    pickpont->DeleteItem();
  }
}

void TPSPlayer::AnimDokidoki_End() {
  DokidokiF = false;
  if (anim) anim->SetBool("bDokidoki", false);
}

// The partner answers a gesture with every state of its own that matches.
void TPSPlayer::AnimFollowMe() {
  if (SoundMgr* sounds = Sounds()) sounds->fllowMe(transform().position());
  if (engine::Object* partner = TalkPartner(*this)) {
    if (auto* student = partner->GetComponent<GirlAI>()) student->State_FollowMe();
    if (auto* senior = partner->GetComponent<SenpaiAI>()) senior->State_FollowMe();
    if (auto* cat = partner->GetComponent<CatAI>()) cat->State_FollowMe();
  }
}

void TPSPlayer::AnimByeBye() {
  if (SoundMgr* sounds = Sounds()) sounds->bye(transform().position());
  if (engine::Object* partner = TalkPartner(*this)) {
    if (auto* student = partner->GetComponent<GirlAI>()) student->State_ByeBye();
    if (auto* teacher = partner->GetComponent<SenseiAI>()) teacher->State_ByeBye();
    if (auto* senior = partner->GetComponent<SenpaiAI>()) senior->State_ByeBye();
    if (auto* cat = partner->GetComponent<CatAI>()) cat->State_ByeBye();
    if (auto* leader = partner->GetComponent<ClubLeaderAI>()) leader->State_ByeBye();
    if (auto* officer = partner->GetComponent<KeisatsuAI>()) officer->State_ByeBye();
    if (auto* resident = partner->GetComponent<NpcAI>()) resident->State_ByeBye();
  }
}

void TPSPlayer::AnimOhayou() {
  if (SoundMgr* sounds = Sounds()) sounds->ohayou(transform().position());
  if (engine::Object* partner = TalkPartner(*this)) {
    if (auto* student = partner->GetComponent<GirlAI>()) student->State_ToOhayou();
    if (auto* teacher = partner->GetComponent<SenseiAI>()) teacher->State_ToOhayou();
    if (auto* cat = partner->GetComponent<CatAI>()) cat->State_ToOhayou();
    if (auto* resident = partner->GetComponent<NpcAI>()) resident->State_ToOhayou();
  }
}

void TPSPlayer::AnimStop() {
  if (SoundMgr* sounds = Sounds()) sounds->stop(transform().position());
  if (engine::Object* partner = TalkPartner(*this)) {
    if (auto* student = partner->GetComponent<GirlAI>()) student->State_Stop();
    if (auto* senior = partner->GetComponent<SenpaiAI>()) senior->State_Stop();
    if (auto* cat = partner->GetComponent<CatAI>()) cat->State_Stop();
  }
}

// The peck starts on the clip's "start"; its end is the senior's own business.
void TPSPlayer::AnimKiss(std::string_view text) {
  if (text != "start") return;
  if (engine::Object* partner = TalkPartner(*this))
    if (auto* senior = partner->GetComponent<SenpaiAI>()) senior->State_ToKiss();
}

// The work the player's clips do at their key frames, relayed from the body by
// AoiAnimationEvent. The clip decides the moment: a seat is taken when the
// body has turned to it, a drink acts when it reaches the mouth.

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/weather/weather_system.h"
#include "player/body/big_mode.h"
#include "player/camera/camera_mode.h"
#include "player/reach/pick_point.h"
#include "player/tps_player.h"

namespace {

// Lying in bed makes the clock race through the day.
constexpr float kBedDayLength = 1;
constexpr float kBedNightLength = 0.5f;

SoundMgr* Sounds() { return VariableMgr::soundMgr.get(); }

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

void TPSPlayer::AnimPickUp_End() {
  StateWalk = 0;
  if (SoundMgr* sounds = Sounds()) sounds->Player_Pick(transform().position());
  // An item that vanished meanwhile still hands its number over.
  if (pickpont) {
    SetWepon(pickpont->GetPickUpNo());
    pickpont->DeleteItem();
  }
}

void TPSPlayer::AnimDokidoki_End() {
  DokidokiF = false;
  if (anim) anim->SetBool("bDokidoki", false);
}

void TPSPlayer::AnimFollowMe() {
  if (SoundMgr* sounds = Sounds()) sounds->fllowMe(transform().position());
}

void TPSPlayer::AnimByeBye() {
  if (SoundMgr* sounds = Sounds()) sounds->bye(transform().position());
}

void TPSPlayer::AnimOhayou() {
  if (SoundMgr* sounds = Sounds()) sounds->ohayou(transform().position());
}

void TPSPlayer::AnimStop() {
  if (SoundMgr* sounds = Sounds()) sounds->stop(transform().position());
}

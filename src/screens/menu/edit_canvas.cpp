// The pause screen, the quick buttons and the per-frame input watch.
#include "screens/edit_canvas.h"

#include <algorithm>

#include "core/clock/weather_clock_disp.h"
#include "core/day/game_mgr.h"
#include "core/define.h"
#include "core/global.h"
#include "core/props/object_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/bgm_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "engine/weather/weather_system.h"
#include "player/camera/camera_mode.h"
#include "player/tps_player.h"
#include "screens/ads/admob_controller.h"
#include "screens/ads/advertising_system.h"
#include "screens/hud/capture_and_share_image.h"
#include "screens/menu/menu_sound.h"
#include "screens/notice_ui.h"
#include "screens/slots/save_display.h"

namespace {
// The mode in which the save button stays visible and a restart reloads the slot from disk.
constexpr int kStoryMode = 1;
}

void EditCanvas::OnStart() {
  bTimeFaster = false;
  engine::input::Input* input = game().Get<engine::input::Input>();
  if (input) input->SetGyroEnabled(false);
  // Restart and title leave the pause screen without putting the scale back from 0, so a scene
  // with this canvas sets it to 1 at its start.
  SetTimeScale(1);
  // Switching a toggle on runs its operation, which applies the setting.
  const struct {
    bool on;
    engine::Ref<engine::ui::Toggle>& toggle;
  } kept[] = {{Blood, ToggleBlood},
              {Mute, ToggleMute},
              {bOutline, ToggleOutline},
              {bShadow, ToggleShadow},
              {bDistantView, ToggleDistansView},
              {bHairPhysics, ToggleHair}};
  // Only settings that are on are passed to their toggles; for the others no operation is
  // triggered here.
  for (const auto& setting : kept)
    if (setting.on && setting.toggle) setting.toggle->SetIsOn(true);
  // Set directly as well, so a kept mute holds even when the mute toggle is missing.
  if (Mute)
    if (auto* audio = game().Get<engine::audio::AudioSystem>()) audio->SetMasterVolume(0);
  // Called for both values, because a far view that is off triggers nothing in the loop above and
  // the near view still has to be applied.
  SetCullDistance(bDistantView);
  if (SaveData::GameMode != kStoryMode && SaveButton) SaveButton->SetActive(false);
}

// Pad buttons are read under the input's current prefix. Without an input system nothing here
// runs, including the return of the touch controls.
void EditCanvas::OnFrame(float) {
  engine::input::Input* input = game().Get<engine::input::Input>();
  if (!input) return;
  const std::string& p = input->prefix();
  // The buttons form one chain, so a frame that sees several pressed carries out one of them, with
  // A before X before B.
  if (PauseCanvas && PauseCanvas->active_in_hierarchy()) {
    if (input->GetButtonDown(p + "A")) {
      OnClockPlay();
    } else if (input->GetButtonDown(p + "X")) {
      OnClockRestart();
    } else if (input->GetButtonDown(p + "B")) {
      OnClockTitle();
    }
  }
  if (GameOverCanvasObj && GameOverCanvasObj->active_in_hierarchy() && input->GetButtonDown(p + "Y"))
    if (VariableMgr::gameMgr) VariableMgr::gameMgr->ClickContinue();

  // Past the limit the touch controls are hidden, provided a pad is connected and the settings
  // canvas is closed. The count starts again from 0 whether or not they were hidden, so the pads
  // are looked up once per run of frames and not on each one.
  if (GamePadInputCount > kPadFramesToHide) {
    mPadName = input->connected_pads();
    const bool settings_open = EditCanvasObj && EditCanvasObj->active_self();
    if (!mPadName.empty() && !settings_open && UICanvasObj && UICanvasObj->active_self())
      UICanvasObj->SetActive(false);
    GamePadInputCount = 0;
  }
  // A finger on the screen brings the touch controls back and restarts the count. It comes after
  // the hiding step, so touch wins when both happen in one frame.
  if (auto* ui = game().Get<engine::ui::UiSystem>(); ui && ui->finger_count() > 0) {
    if (UICanvasObj && !UICanvasObj->active_self()) UICanvasObj->SetActive(true);
    GamePadInputCount = 0;
  }
  // The back key (Escape on a desktop) pauses; held for many frames it pauses once.
  if (input->GetButton(p + "Back")) OnClockStop();
}

void EditCanvas::SetTimeScale(float scale) { game().time().scale = scale; }

void EditCanvas::StopMusic(bool at_once) {
  BgmManager* music = VariableMgr::bgmMgr.get();
  if (!music) return;
  if (at_once) {
    music->StopImmediately();
  } else {
    music->Stop();
  }
}

// ---- pause

void EditCanvas::OnClockStop() {
  // An open pause screen ends the call here, so a held back key does not repeat the sound and the
  // advertisement calls.
  if (PauseCanvas && PauseCanvas->active_self()) return;
  MenuSe(game(), kSeConfirm);
  Common::Ad::OnInterstitialLoad(game());
  SetTimeScale(0);
  if (PauseCanvas) PauseCanvas->SetActive(true);
  engine::Log("游戏中暂停");
  AdvertisingSystem::ADShowNative(game());
}

void EditCanvas::OnClockPlay() {
  MenuSe(game(), kSeConfirm);
  SetTimeScale(1);
  if (PauseCanvas) PauseCanvas->SetActive(false);
}

void EditCanvas::OnClockRestart() {
  StopMusic(true);
  Common::Ad::OnInterstitial(game(), false);
  MenuSe(game(), kSeConfirm);
  // The slot on disk, so whatever happened since the last save is lost.
  if (SaveData::GameMode == kStoryMode) SaveDisplay::ReLoad();
  // Loaded after the slot has been read back, so the scene starts from the reloaded data.
  game().LoadScene(game().active_scene());
}

void EditCanvas::OnClockTitle() {
  StopMusic(true);
  Common::Ad::OnInterstitial(game(), false);
  MenuSe(game(), kSeConfirm);
  game().LoadScene("title");
}

void EditCanvas::OnClickExit() {
  StopMusic(false);
  game().RequestQuit();
}

// ---- settings canvas, save, phone, camera

void EditCanvas::OnClickEditOpen() {
  MenuSe(game(), kSeConfirm);
  if (EditCanvasObj) EditCanvasObj->SetActive(true);
  AdvertisingSystem::ADShowNativeCall(game());
  engine::Log("游戏中设置");
  AdvertisingSystem::hideBanner(game());
}

void EditCanvas::OnEditClose() {
  MenuSe(game(), kSeSelect);
  if (EditCanvasObj) EditCanvasObj->SetActive(false);
}

// Shared by the save button here and the phone. Success uses the ordinary notice, which is dropped
// while another is on show; failure uses the urgent one, which replaces it, so a failed save is
// not hidden behind an older message. The result is returned with or without a notice object.
bool EditCanvas::SaveWithNotice(engine::Game& game, NoticeUI* notice) {
  const bool saved = VariableMgr::Save(game);
  if (!notice) return saved;
  if (saved) {
    notice->OnDispUI(kNoticeSaved);
  } else {
    notice->OnDispUrgent(kNoticeSaveFailed);
  }
  return saved;
}

void EditCanvas::OnClickSaveButton() {
  MenuSe(game(), kSeSave);
  SaveWithNotice(game(), Noticeui.get());
}

// Shooting mode is left first, even when a phone is already out. After that a phone still on
// screen, or a missing template, ends the call, so there is one phone at a time.
void EditCanvas::CreatePhone() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (player && player->bCameraFlag) player->OffShootingMode();
  if (PhoneCanvasObj || !PhoneCanvasPrefub) return;
  PhoneCanvasObj = &game().Instantiate(PhoneCanvasPrefub);
  MenuSe(game(), kSeConfirm);
  engine::Log("开打手机");
  AdvertisingSystem::ADShowTable(game());
}

// In shooting mode the button only leaves that mode; the next press moves on to another camera
// mode.
void EditCanvas::ChangeCameraMode() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (player && player->bCameraFlag) {
    player->OffShootingMode();
  } else if (m_CameraMode) {
    m_CameraMode->Add();
  }
  MenuSe(game(), kSeSelect);
}

// ---- world

void EditCanvas::OnWeather() {
  // The 5 matches the number of entries in SetWeather's table: 0 to 4 in turn, then back to 0.
  weatherNo = (weatherNo + 1) % 5;
  SetWeather(weatherNo);
  MenuSe(game(), kSeSelect);
}

// Turns the position in the cycle into a weather code, so 2 gives 11 for thunder. A number outside
// 0 to 4 becomes code 0. The clock's icon is refreshed in either case.
void EditCanvas::SetWeather(int wNo) {
  static constexpr int kCodes[] = {3, 8, 11, 12, 1};  // clear, rain, thunder, snow, fog
  const int code = wNo >= 0 && wNo < 5 ? kCodes[wNo] : 0;
  // The weather system refuses code 0 and keeps its forecast.
  if (auto* weather = VariableMgr::weatherScript.get()) weather->SetForecast(code);
  if (ClockDispScript) ClockDispScript->OnUpdateICon();
}

// Sets the new start time at once and leaves the day's own change to ChangeTime, which runs
// kChangeTimeDelay later. Both time buttons come through here.
void EditCanvas::SetTime(float fraction_of_day) {
  if (auto* weather = VariableMgr::weatherScript.get()) weather->SetStartTime(fraction_of_day);
  MenuSe(game(), kSeSelect);
  Invoke(&EditCanvas::ChangeTime, GameMgr::kChangeTimeDelay);
}

void EditCanvas::OnButtonTimeAdd() {
  const auto* weather = VariableMgr::weatherScript.get();
  // Stops at 1, the end of the day, and does not wrap into the next one: a start time of 1 stays
  // 1. Without a weather system the sum starts from 0.
  SetTime(std::min(1.0f, (weather ? weather->start_time() : 0) + kTimeUp));
}

void EditCanvas::OnButtonTimeSub() {
  const auto* weather = VariableMgr::weatherScript.get();
  // The lower end is held at 0 in the same way, so stepping back never reaches the day before.
  SetTime(std::max(0.0f, (weather ? weather->start_time() : 0) - kTimeDown));
}

// Runs after the delay set in SetTime, when the new start time is already in place. The task is
// set to the day before the game manager is told to change the time, and the student flags are
// reset last.
void EditCanvas::ChangeTime() {
  GameMgr::SetGameTask(GameMgr::kTaskDay);
  if (VariableMgr::gameMgr) VariableMgr::gameMgr->ChangeTime();
  Global::ResetStudentFlag(game());
}

void EditCanvas::OnWarp(int no) {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->Warp(no);
}

void EditCanvas::OnButtonAddObject() {
  ObjectMgr* objects = VariableMgr::objectMgr.get();
  // An empty object list has to end here, since the count is the divisor in the next step.
  if (!objects || objects->GetNum() == 0) return;
  // Moves to the next kind on each press: with three kinds the order is 1, 2, 0, 1. The step is
  // taken before the camera is looked up, so a press that places nothing still advances it.
  ObjectNo = (ObjectNo + 1) % objects->GetNum();
  engine::render::Camera* camera = CameraScript.get();
  if (!camera) return;
  engine::Object* placed = objects->Add(ObjectNo, camera->transform().position(), engine::kIdentity);
  if (!placed) return;
  engine::Object& thrown = *placed;
  const engine::Vec2 pixels = camera->pixel_size();
  // The ray goes through the middle of the screen, halved in whole pixels: a width of 1281 gives
  // 640. The object therefore starts at the camera and flies where the view points.
  const engine::render::Ray ray = camera->ScreenPointToRay(
      static_cast<float>(static_cast<int>(pixels.x) / 2), static_cast<float>(static_cast<int>(pixels.y) / 2));
  // An object without a rigid body is still placed, but stays where the camera was.
  if (auto* body = thrown.GetComponent<engine::RigidBody>()) body->SetVelocity(ray.direction * kThrowSpeed);
  MenuSe(game(), kSeSelect);
}

void EditCanvas::OnPushShare() {
  MenuSe(game(), kSeConfirm);
  // The share component is looked up on this same object; without one the press only makes the
  // sound.
  if (auto* share = object().GetComponent<CaptureAndShareImage>()) share->Shoot();
}

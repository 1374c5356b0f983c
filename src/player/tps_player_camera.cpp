// Photo mode with its screenshot and sharing, and the see-through vision.

#include <filesystem>

#include "characters/position_mgr.h"
#include "characters/student/girl_ai.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/body/player_model.h"
#include "player/camera/camera_mode.h"
#include "player/camera/player_vision.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"
#include "screens/notice_ui.h"

namespace {

// Seconds between asking for the capture and OnDispShare reading whether it failed.
constexpr float kShareButtonDelay = 0.2f;
constexpr const char* kShareText = " #Wendaloo ";
constexpr float kPoseLookDistance = 5;

}  // namespace

// Saving and sharing both take the path from here, so OnClickShare looks for the very file
// OnScreenShot asked for.
std::string TPSPlayer::ScreenshotPath() { return engine::DataFolder().string() + "/image.png"; }

void TPSPlayer::OnShootingMode() {
  RelaseWepon(transform().up() - transform().forward());  // a weapon in hand is tossed up behind
  if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kPhoto);
  // While this is set, B leaves photo mode and X takes the picture instead of doing their usual
  // work.
  bCameraFlag = true;
  SwitchRender(false);
}

void TPSPlayer::OffShootingMode() {
  if (ShareButton) ShareButton->SetActive(false);
  if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kMiddle);
  bCameraFlag = false;
  SwitchRender(true);
}

// Looks the body up at each call, because a look change may have replaced it since the last one.
// Without a body it does nothing.
void TPSPlayer::SwitchRender(bool shown) {
  if (engine::Object* body = Body())
    for (auto* renderer : body->GetComponentsInChildren<engine::render::MeshRenderer>(true))
      renderer->SetEnabled(shown);
}

// A student the camera looks at from close by strikes a pose for it.
void TPSPlayer::StudentLook() {
  const auto* physics = game().Get<engine::PhysicsWorld>();
  if (!physics || !PositionHead || !cameraObject) return;
  // The ray starts at the player's head but runs along the camera's view, and its mask limits it
  // to the enemy layers.
  const auto hit =
      physics->Raycast(PositionHead->transform().position(), cameraObject->transform().forward(),
                       kPoseLookDistance, engine::LayerMask::FromBits(VariableMgr::LayerMaskEnemy));
  if (!hit || !hit->object || hit->object->tag() != "Enemy") return;
  if (auto* student = hit->object->GetComponent<GirlAI>()) student->State_CameraPose();
}

void TPSPlayer::OnScreenShot() {
  if (auto* render = game().Get<engine::render::RenderSystem>()) render->Capture(ScreenshotPath());
  if (VariableMgr::soundMgr) VariableMgr::soundMgr->CameraShot(transform().position());
  // The outcome of the capture is judged later, in OnDispShare, so the share button does not
  // appear at once.
  Invoke(&TPSPlayer::OnDispShare, kShareButtonDelay);
}

void TPSPlayer::OnDispShare() {
  // A picture the disk would not take is not offered for sharing.
  const auto* render = game().Get<engine::render::RenderSystem>();
  if (render && render->capture_failed()) {
    if (VariableMgr::noticeUI) VariableMgr::noticeUI->OnDispUrgent(EditCanvas::kNoticePhotoFailed);
    return;
  }
  if (ShareButton) ShareButton->SetActive(true);
}

void TPSPlayer::OnClickShare() {
  if (auto* host = dynamic_cast<engine::DesktopHost*>(game().Get<engine::Host>())) {
    // With an error code, exists() returns false on a file system error instead of throwing, so an
    // unreadable path simply shares nothing.
    std::error_code missing;
    if (std::filesystem::exists(ScreenshotPath(), missing))
      host->Share(kShareText, store_link, ScreenshotPath());
  }
  // The button goes away even when nothing was shared; the next successful shot brings it back.
  if (ShareButton) ShareButton->SetActive(false);
}

// Works as a hold: PollGamePad calls this when R goes down and OffVision when it comes up.
void TPSPlayer::OnVision() {
  if (vision) vision->OnVision();
}

void TPSPlayer::OffVision() {
  if (vision) vision->OffVision();
}

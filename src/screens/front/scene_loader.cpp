/*
 * Leads from scene to scene: StartLoad notes the target in a static and starts the fade, OnFrame
 * ends it by opening the loading scene, and LoadingScreen there reads the static.
 */
#include "screens/front/scene_loader.h"

#include <algorithm>

#include "core/save/save_data.h"
#include "engine/scene/game.h"
#include "engine/ui/graphic.h"
#include "screens/ads/admob_controller.h"

void SceneLoader::StartLoad() {
  // A second request during the fade would start it again from zero.
  if (loading_) return;
  loading_ = true;
  elapsed_ = 0;
  next_scene = target_scene;
  if (curtain) curtain->object().SetActive(true);
}

void SceneLoader::OnFrame(float) {
  if (!loading_) return;
  // The fade runs on real time: a paused game still leaves.
  elapsed_ += game().time().unscaled_delta;
  // Half a second in, the alpha is 0.5.
  if (curtain) curtain->color.a = std::min(1.0f, elapsed_ / kFadeSeconds);
  if (elapsed_ >= kFadeSeconds) {
    loading_ = false;
    game().LoadScene(kLoadingScene);
  }
}

void LoadingScreen::OnStart() { Invoke(&LoadingScreen::Open, kHoldSeconds); }
void LoadingScreen::Open() { game().LoadScene(SceneLoader::next_scene); }

void LogoScreen::OnStart() { Invoke(&LogoScreen::ReadProgress, kHoldSeconds); }
void LogoScreen::ReadProgress() { game().Create("SaveData").AddComponent<SaveData>(); }

void LoadGame::OnStart() { Common::Ad::OnInterstitial(game(), false); }

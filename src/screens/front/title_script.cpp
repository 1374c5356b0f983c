/*
 * Turns the title's buttons and pad input into scene changes, sounds, ads and links. Free play
 * goes through the scene loader and its fade, whereas Go loads the story, mission, help and option
 * screens directly. The game mode is set before leaving, 0 for free play and 1 for the story, as
 * it lives in SaveData and not in this component.
 */
#include "screens/front/title_script.h"

#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/open_url.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "screens/ads/admob_controller.h"
#include "screens/ads/advertising_system.h"
#include "screens/edit/character_select.h"
#include "screens/front/scene_loader.h"
#include "screens/hud/capture_and_share_image.h"

namespace {
constexpr int kConfirmSound = 1;
}

void OpenStorePage(const engine::PublisherSettings& links) {
  // One store link serves every platform here: the desktop has no store of its own.
  if (!links.store_link.empty()) engine::OpenUrl(links.store_link);
}

void TitleScript::OnStart() {
  // This flag is static and would otherwise keep the value an earlier screen gave it.
  MaleSelect::bCreateMode = false;
  // Returns to normal speed whatever scale was set before.
  game().time().scale = 1;
}

void TitleScript::OnFrame(float) {
  auto* input = game().Get<engine::input::Input>();
  if (!input) return;
  if (input->GetButtonDown(input->prefix() + "A")) OnClickStart();
  if (input->GetButton(input->prefix() + "Back")) game().RequestQuit();
}

void TitleScript::Go(const char* scene) {
  Global::PlaySe(game(), kConfirmSound);
  game().LoadScene(scene);
}

void TitleScript::OnClickStart() {
  Global::PlaySe(game(), kConfirmSound);
  SaveData::GameMode = 0;
  // While a fade is running StartLoad ignores further calls, so pressing again repeats the sound
  // but does not restart the fade.
  if (loadscene) loadscene->StartLoad();
  engine::Log("Start");
}

void TitleScript::OnClickStory() {
  SaveData::GameMode = 1;
  AdvertisingSystem::ADShowNative(game());
  engine::Log("加载&保存");
  Go("savemain");
}

void TitleScript::OnClickMission() { Go("mission"); }

void TitleScript::OnClickintroduction() {
  AdvertisingSystem::ADShowNative(game());
  engine::Log("游戏规则");
  Go("introduction");
}

void TitleScript::OnOption() {
  AdvertisingSystem::ADShowNative(game());
  engine::Log("设置");
  Go("option");
}

void TitleScript::OnMaleEdit() {
  Global::PlaySe(game(), kConfirmSound);
  MaleSelect::OpenEdit(game(), false);
}

void TitleScript::OnFemaleEdit() {
  Global::PlaySe(game(), kConfirmSound);
  AdvertisingSystem::ADShowTable(game());
  engine::Log("creategirl");
  MaleSelect::OpenEdit(game(), true);
}

void TitleScript::OnClickAd() {
  Common::Ad::OnInterstitial(game(), true);
  // The button goes once the ad has been asked for, without waiting to learn whether one was
  // shown.
  if (AdButton) AdButton->SetActive(false);
}

void TitleScript::SetSound() {
  auto* audio = game().Get<engine::audio::AudioSystem>();
  if (!audio) return;
  // The volume itself is the switch, with no flag beside it. Anything above 0 counts as on, so a
  // volume of 0.4 goes to 0 and then comes back as 1.
  const bool was_silent = audio->master_volume() == 0;
  audio->SetMasterVolume(was_silent ? 1.0f : 0.0f);
  if (Soundbtn) Soundbtn->sprite = was_silent ? sprit1 : sprit2;
}

void TitleScript::MoreGame() { AdvertisingSystem::ADShowMoreExciting(game()); }
void TitleScript::OnClickExit() { game().RequestQuit(); }

void TitleScript::OnClickCamera() {
  Global::PlaySe(game(), kConfirmSound);
  // The capture component must sit on the same object as this one; without it the click just
  // sounds.
  if (auto* camera = object().GetComponent<CaptureAndShareImage>()) camera->Shoot();
}

void TitleScript::OnClickApp() {
  Global::PlaySe(game(), kConfirmSound);
  OpenStorePage(links);
}

void TitleScript::OpenSocial(const std::string& link) {
  Global::PlaySe(game(), kConfirmSound);
  // An empty link in the settings turns its button into a sound only.
  if (!link.empty()) engine::OpenUrl(link);
}

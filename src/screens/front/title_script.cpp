#include "screens/front/title_script.h"

#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "screens/front/scene_loader.h"

void TitleScript::OnStart() { game().time().scale = 1; }

void TitleScript::OnFrame(float) {
  auto* input = game().Get<engine::input::Input>();
  if (!input) return;
  if (input->GetButtonDown(input->prefix() + "A")) OnClickStart();
  if (input->GetButton(input->prefix() + "Back")) game().RequestQuit();
}

void TitleScript::OnClickStart() {
  Global::PlaySe(game(), 1);
  SaveData::GameMode = 0;
  if (loadscene) loadscene->StartLoad();
  engine::Log("Start");
}

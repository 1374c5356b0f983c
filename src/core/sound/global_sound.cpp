/*
 * Passes interface sounds on to BgmManager::Se; the form without a game takes it from the stored
 * player, then goes through the same lookup by name.
 */
#include "core/sound/global_sound.h"

#include "core/sound/bgm_manager.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace Global {

void PlaySe(engine::Game& game, int no) {
  if (engine::Object* holder = game.Find("BgmManager"))
    if (auto* player = holder->GetComponent<BgmManager>()) player->Se(no);
}

void PlaySe(int no) {
  if (BgmManager* player = BgmManager::StoredInstance()) PlaySe(player->game(), no);
}

}  // namespace Global

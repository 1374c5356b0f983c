#include "player/tps_player.h"

#include "core/day/game_mgr.h"

void TPSPlayer::OnRevive() {
  dead_ = false;
  GameMgr::SetGameTask(GameMgr::kTaskDay);
}

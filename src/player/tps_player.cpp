#include "player/tps_player.h"

#include "core/day/game_mgr.h"
#include "core/save/save_data.h"
#include "engine/scene/object.h"
#include "player/body/player_model.h"

void TPSPlayer::OnCreate() {
  if (!m_PlayerModel) m_PlayerModel = object().GetComponent<PlayerModel>();
  if (!m_PlayerModel) return;
  const int costume = SaveData::GenderNo == 1 ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female;
  m_PlayerModel->Create(object(), SaveData::GenderNo, costume);
}

// Both game modes start here; the rotation taken from the record stays.
void TPSPlayer::OnStart() { transform().SetPosition(kStartPoint); }

void TPSPlayer::OnRevive() {
  dead_ = false;
  GameMgr::SetGameTask(GameMgr::kTaskDay);
}

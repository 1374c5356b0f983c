/*
 * Builds the leader's body on start and, when the player joins, switches the game to club time,
 * dresses the player and stores the club. ClubNo ties it together: it picks the name, the body and
 * the outfit. Outfit changes go both to the saved looks for the player's gender and to the live
 * player model, if there is one.
 */
#include "characters/town/club_leader_ai.h"

#include <array>

#include "characters/body/npc_model.h"
#include "core/global.h"
#include "core/language/language_manager.h"
#include "core/registry/variable_mgr.h"
#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/body/player_model.h"
#include "player/tps_player.h"

namespace {

struct Club {
  const char* english;
  const char* chinese;
};
// Indexed by ClubNo, so the order must match ClubId: 3 is Computer in both.
constexpr std::array<Club, ClubLeaderAI::kClubs> kClubNames = {{
    {"Swimming", "游泳"},
    {"Football", "足球"},
    {"Volley", "排球"},
    {"Computer", "计算机"},
    {"Basket", "篮子"},
    {"Tennis", "网球"},
    {"Music", "音乐"},
    {"Library", "图书馆"},
    {"Science", "科学"},
    {"Karate", "空手道"},
    {"Art", "艺术"},
    {"Garden", "花园"},
}};

enum class ClubId {
  Swimming,
  Football,
  Volley,
  Computer,
  Basket,
  Tennis,
  Music,
  Library,
  Science,
  Karate,
  Art,
  Garden
};

// The club outfits, boy and girl, and the accessories worn for a club.
constexpr int kSwimBoy = 8, kSwimGirl = 11;
constexpr int kSportsBoy = 4, kSportsGirl = 6;
constexpr int kKarateGirl = 12;
constexpr int kLabGoggles = 2, kKarateBand = 3, kReadingGlasses = 7;
constexpr int kStrawHat = 13, kHeadphones = 14, kBeret = 17;

// Any gender number but 0 counts as a boy.
bool BoyPlayer() { return SaveData::GenderNo != 0; }

}  // namespace

void ClubLeaderAI::OnStart() {
  // A body built under an object on its way out would outlive it.
  if (object().destroying()) return;
  // A model already set on the component is kept; the search only fills an empty reference.
  if (!m_NpcModel) m_NpcModel = object().GetComponentInChildren<NpcModel>();
  const TownBody body = BuildTownBody(object(), m_NpcModel.get(), ClubNo, look);
  TransHead = body.head;
  anim = body.anim;
}

// Valid numbers run from 0 to 11, so 12 or -1 gives an empty string instead of reading past the
// table.
std::string ClubLeaderAI::ClubName(int club, bool english) {
  if (club < 0 || club >= kClubs) return {};
  const Club& c = kClubNames[static_cast<size_t>(club)];
  return english ? c.english : c.chinese;
}

std::string ClubLeaderAI::GetClubName() const {
  return ClubName(ClubNo, LanguageManager::mLanguage != Language::Chinese);
}

engine::Transform* ClubLeaderAI::GetTransHead() const {
  return TransHead ? &TransHead->transform() : nullptr;
}

void ClubLeaderAI::Start_Club() {
  Global::SetClubTime(game());
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (player && player->bCameraFlag) player->OffShootingMode();
  DressForClub();
  // Without loaded save data the club still starts, but isn't stored.
  if (SaveManager::m_data) SaveManager::m_data->ClubNo = ClubNo;
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->club(transform().position());
}

void ClubLeaderAI::DressForClub() {
  // There is no default case: a ClubNo outside the enum matches nothing and leaves the player's
  // clothes as they are, just as volley, basket and library do.
  switch (static_cast<ClubId>(ClubNo)) {
    case ClubId::Swimming:
      return SetPlayerSwim();
    case ClubId::Football:
      return SetPlayerFootBall();
    case ClubId::Computer:
      return SetPlayerFace(kReadingGlasses);
    case ClubId::Tennis:
      return SetPlayerTennis();
    case ClubId::Music:
      return SetPlayerHat(kHeadphones);
    case ClubId::Science:
      return SetPlayerFace(kLabGoggles);
    case ClubId::Karate:
      SetPlayerKarate();
      return SetPlayerFace(kKarateBand);
    case ClubId::Art:
      return SetPlayerHat(kBeret);
    case ClubId::Garden:
      return SetPlayerHat(kStrawHat);
    case ClubId::Volley:
    case ClubId::Basket:
    case ClubId::Library:
      return;
  }
}

// Picks one of the two numbers by gender, so swimming gives 8 to a boy and 11 to a girl. The
// choice is saved before the player is looked up, so it is kept even when no player is present.
void ClubLeaderAI::SetPlayerCostume(int boy, int girl) {
  const bool male = BoyPlayer();
  const int costume = male ? boy : girl;
  (male ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female) = costume;
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (!player) return;
  if (PlayerModel* model = player->GetPlayerModel())
    model->SetCostume(player->object(), male ? 1 : 0, costume);
  // Comes after SetCostume, since a costume change may replace the body that the player's
  // components belong to.
  player->RefreshComponent();
}

void ClubLeaderAI::SetPlayerSwim() { SetPlayerCostume(kSwimBoy, kSwimGirl); }
void ClubLeaderAI::SetPlayerFootBall() { SetPlayerCostume(kSportsBoy, kSportsGirl); }
void ClubLeaderAI::SetPlayerTennis() { SetPlayerCostume(kSportsBoy, kSportsGirl); }

// The karate suit is a girl's costume; a boy joins in his own clothes.
void ClubLeaderAI::SetPlayerKarate() {
  if (BoyPlayer()) return;
  // The boy's number only fills the parameter, as a boy has already returned above. DressForClub
  // still gives him the karate band.
  SetPlayerCostume(SaveData::CostumeNo_Male, kKarateGirl);
}

// The saved number is written even when there is no player or model to wear the hat; SetPlayerFace
// works the same way.
void ClubLeaderAI::SetPlayerHat(int no) {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get())
    if (PlayerModel* model = player->GetPlayerModel()) model->SetHat(no);
  (BoyPlayer() ? SaveData::HatNo_Male : SaveData::HatNo_Female) = no;
}

void ClubLeaderAI::SetPlayerFace(int no) {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get())
    if (PlayerModel* model = player->GetPlayerModel()) model->SetMegane(no);
  (BoyPlayer() ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female) = no;
}

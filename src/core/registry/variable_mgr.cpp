/*
 * Fills the registry when the gameplay scene is created, then moves state between that scene and
 * the current save record. OnCreate looks up the player, the weather and the managers, reloads the
 * character table, and finishes by applying a story record through Load or by calling
 * SaveManager::Init and placing the player from the record found there. Save goes the other way,
 * gathering poses, weapons, clock and looks into that record before SaveManager writes it. The
 * registry is static and outlives a scene, so each creation must refill it, and the player lookup
 * must come before any placing.
 */
#include "core/registry/variable_mgr.h"

#include "characters/people.h"
#include "characters/police_mgr.h"
#include "characters/position_mgr.h"
#include "characters/student_mgr.h"
#include "core/day/game_mgr.h"
#include "core/effects/effect_mgr.h"
#include "core/props/object_mgr.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_mgr.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"
#include "player/tps_player.h"
#include "player/weapons/weapon_data.h"
#include "screens/edit_canvas.h"
#include "screens/notice_ui.h"

namespace {

// The gameplay scene must have these; a missing one is logged and left empty.
template <class T>
engine::Ref<T> Required(engine::Game& game, std::string_view name) {
  engine::Object* o = game.Find(name);
  // A missing object and an object without the component both end as null, so the one check below
  // covers both.
  T* found = o ? o->GetComponent<T>() : nullptr;
  if (!found) engine::Log("registry: no {}", name);
  return engine::Ref<T>(found);
}

// A damaged record's pose falls back to the new game's.
void PlacePlayer(const KorvaneSaveData& record) {
  engine::Object* player = VariableMgr::PlayerObj.get();
  if (!player) return;
  player->transform().SetPosition(SanitizedPosition(record));
  player->transform().SetRotation(SanitizedRotation(record));
}

// Ignores a slot outside the list: with 128 entries, -1 and 128 change nothing. The sign is tested
// before the cast because -1 as a size_t would be a huge number.
template <class T>
void StorePose(std::vector<T>& list, int slot, T value) {
  if (slot >= 0 && static_cast<size_t>(slot) < list.size()) list[static_cast<size_t>(slot)] = value;
}

void StorePerson(KorvaneSaveData& record, int slot, const engine::Object& o) {
  StorePose(record.StudentPos, slot, o.transform().position());
  StorePose(record.StudentRot, slot, o.transform().rotation());
}

}  // namespace

void VariableMgr::OnCreate() {
  engine::Game& g = game();
  // The counter is static and still holds the previous scene's seconds, which Save would otherwise
  // add to this scene's play time.
  timecount = 0;

  engine::Object* player = g.FindWithTag("Player");
  if (!player) engine::Log("registry: no Player");
  // Assigned even when null, so that no reference from an earlier scene stays behind.
  PlayerObj = player;
  PlayerScript = player ? player->GetComponent<TPSPlayer>() : nullptr;

  weatherObj = g.Find("WeatherSystem");
  weatherScript = Required<engine::WeatherSystem>(g, "WeatherSystem");

  makerMgr = Required<MakerMgr>(g, "MakerMgr");
  posmgr = Required<PositionMgr>(g, "PositionMgr");
  effectMgr = Required<EffectMgr>(g, "EffectMgr");
  soundMgr = Required<SoundMgr>(g, "SoundMgr");
  objectMgr = Required<ObjectMgr>(g, "ObjectMgr");
  gameMgr = Required<GameMgr>(g, "GameMgr");
  policeMgr = Required<PoliceMgr>(g, "PoliceMgr");
  studentMgr = Required<StudentMgr>(g, "StudentMgr");
  noticeUI = Required<NoticeUI>(g, "Canvas_UI");

  // Unlike the managers above, a missing music player is not logged. One that is found is stopped
  // at once.
  if (engine::Object* bgm = g.Find("BgmManager"); bgm && bgm->GetComponent<BgmManager>()) {
    bgmMgr = bgm->GetComponent<BgmManager>();
    bgmMgr->Stop();
  }
  editcanvas = Required<EditCanvas>(g, "CanvasScript");

  // The table has 128 entries, so kStudentRecords must not exceed that. A record that fails to
  // load becomes a default StudentData, which keeps an earlier scene's entry from showing through.
  for (int i = 0; i < resources::kStudentRecords; ++i) {
    auto record = resources::LoadStudentData(resources::StudentDataPath(i));
    if (!record) engine::Log("registry: no record {}", i);
    StudentDataList[static_cast<size_t>(i)] = record.value_or(StudentData{});
    StudentCreateFlag[static_cast<size_t>(i)] = false;
  }

  // Non-zero is story play. This step stays last because both branches end in PlacePlayer, which
  // needs PlayerObj.
  if (SaveData::GameMode != 0) {
    Load();
  } else {
    SaveManager::Init();
    if (SaveManager::m_data) PlacePlayer(*SaveManager::m_data);
  }
}

void VariableMgr::Load() {
  if (!SaveManager::m_data) {
    SaveManager::Init();
    return;
  }
  const KorvaneSaveData& record = *SaveManager::m_data;
  PlayTime = record.PlayTime;
  PlacePlayer(record);
  // A number outside 0..kCount-1 becomes 0, so the selection can index the weapon list.
  SaveData::WeponNo = SanitizedWeaponNo(record, weapons::kCount);
}

// Updates the in-memory record in place before writing, so a failed write still leaves the new
// values in SaveManager::m_data.
bool VariableMgr::Save(engine::Game& game) {
  if (SaveData::GameMode == 0 || !SaveManager::m_data) return false;
  KorvaneSaveData& record = *SaveManager::m_data;
  if (engine::Object* player = PlayerObj.get()) {
    record.Position = player->transform().position();
    record.Rotation = player->transform().rotation();
  }
  // Only the minutes since this scene started, so a second save does not count them twice.
  record.PlayTime = PlayTime;
  // PlayTime itself is not changed here. With 30 minutes at scene start, a save after 125 seconds
  // stores 32 and another after 190 seconds stores 33, not 35.
  if (timecount > kSecondsPerMinute) record.PlayTime += static_cast<int>(timecount / kSecondsPerMinute);

  for (engine::Object* o : game.FindAllWithTag("Enemy")) {
    // Students also store a weapon, teachers only a pose. A tagged object with neither component
    // is skipped.
    if (auto* student = o->GetComponent<GirlAI>()) {
      StorePerson(record, student->m_Index, *o);
      StorePose(record.StudentWeapon, student->m_Index, student->GetWeaponNo());
    } else if (auto* teacher = o->GetComponent<SenseiAI>()) {
      StorePerson(record, teacher->GetIndex(), *o);
    }
  }
  // Corpses last: a corpse and a character of the same slot store the corpse's pose.
  for (engine::Object* o : game.FindAllWithTag("doll"))
    if (auto* doll = o->GetComponent<DollObj>()) StorePerson(record, doll->GetNo(), *o);

  // Without a weather system the record keeps the clock time it already had.
  if (weatherScript) {
    record.DayHour = weatherScript->hour();
    record.DayMinute = weatherScript->minute();
  }
  record.Female_HairColor = SaveData::HairColorNo_Female;
  record.Female_AccBodyNo = SaveData::BodyNo_Female;
  record.Female_AccHeadNo = SaveData::HatNo_Female;
  record.Female_AccFaceNo = SaveData::MeganeNo_Female;
  record.Female_CostumeNo = SaveData::CostumeNo_Female;
  record.Female_FaceNo = SaveData::FaceNo_Female;
  record.Female_HairNo = SaveData::HairNo_Female;
  record.Male_HairColor = SaveData::HairColorNo_Male;
  record.Male_AccBodyNo = SaveData::BodyNo_Male;
  record.Male_AccHeadNo = SaveData::HatNo_Male;
  record.Male_AccFaceNo = SaveData::MeganeNo_Male;
  record.Male_CostumeNo = SaveData::CostumeNo_Male;
  record.Male_FaceNo = SaveData::FaceNo_Male;
  record.Male_HairNo = SaveData::HairNo_Male;
  record.WeaponNo = SaveData::WeponNo;
  return SaveManager::OnGameSave();
}

void ManagerList::OnStart() { game().MarkSurvivesLoads(object()); }
void DontDestory::OnStart() { game().MarkSurvivesLoads(object()); }

/*
 * Keeps one current record in the static m_data and moves it to and from numbered slot files
 * through slot_file. Init or a successful Load supplies the record; Save and OnGameSave settle
 * which slot it belongs to and then end in WriteSlot, which stamps the time and writes. The set
 * stuck_files_ ties these paths together: Load adds a file it could neither read nor move, and
 * IsGameFile and WriteSlot refuse that path until a later Load or RemoveGameFile clears it.
 */
#include "core/save/save_manager.h"

#include <ctime>

#include <fmt/format.h>

#include "core/save/save_data.h"
#include "core/save/slot_file.h"
#include "engine/platform/log.h"

namespace {

bool InRange(int no) { return no >= 0 && no < SaveManager::kSlots; }

}  // namespace

std::filesystem::path SaveManager::SlotPath(int no) {
  return engine::DataPath(fmt::format("data{}.sav", no));
}

std::string SaveManager::TimeText(int year, int month, int day, int hour, int minute) {
  return fmt::format("{}/{}/{}  {}:{}", year, month, day, hour, minute);
}

bool SaveManager::IsGameFile(int no) {
  if (!InRange(no)) return false;
  const auto path = SlotPath(no);
  return engine::Exists(path) && !stuck_files_.contains(path);
}

bool SaveManager::Load(int no) {
  if (InRange(no)) {
    auto result = slot_file::Read(SlotPath(no), slot_file::kTag);
    if (result.record) {
      m_data = std::move(result.record);
      // A file copied under another number belongs to the slot it was read from.
      m_data->FileNo = no;
      // Ties the record to this slot, so that a later OnGameSave writes back to `no` instead of
      // searching for a free one.
      m_data->SavedByNumber = true;
      // The file reads now, so an earlier stuck mark is out of date. Left in, it would make
      // IsGameFile hide the slot and WriteSlot refuse it.
      stuck_files_.erase(SlotPath(no));
      return true;
    }
    engine::Log("save slot {} unreadable: {}", no, result.error);
    const auto path = SlotPath(no);
    // Moved, not deleted: a passing read failure must not cost the save.
    if (engine::Exists(path)) {
      const auto moved = engine::MoveAside(path);
      if (moved.ok()) {
        stuck_files_.erase(path);
      } else {
        // Remembering the path stops WriteSlot from replacing the bytes that are still there.
        stuck_files_.insert(path);
        engine::Log("save slot {} kept in place: {}", no, moved.error);
      }
    }
  }
  // Reached for a number out of range as well as for a failed read.
  engine::Log("error Remove File");
  return false;
}

// Needs a record and a number in range. Both callers check these first, since m_data is
// dereferenced here without a test.
bool SaveManager::WriteSlot(int no) {
  const auto path = SlotPath(no);
  if (stuck_files_.contains(path)) {
    engine::Log("error save slot {} holds a damaged file that could not be moved aside", no);
    return false;
  }
  // Set before the write so that the record handed to slot_file already carries them; they stay
  // changed in memory even if the write fails.
  m_data->bSaveData = true;
  SetTimeData();
  const auto result = slot_file::Write(path, slot_file::kTag, *m_data);
  if (!result) engine::Log("error save slot {} not written: {}", no, result.error);
  return result.ok();
}

bool SaveManager::Save(int no) {
  if (!m_data || !InRange(no)) return false;
  // The record moves to the new slot before the write, so even after a failed write the next
  // OnGameSave goes to `no`.
  m_data->FileNo = no;
  m_data->SavedByNumber = true;
  return WriteSlot(no);
}

bool SaveManager::OnGameSave() {
  if (!m_data) return false;
  if (m_data->SavedByNumber) {
    // m_data is public, so FileNo is checked again before it becomes part of a file name.
    if (!InRange(m_data->FileNo)) return false;
    return WriteSlot(m_data->FileNo);
  }
  // Never saved by number: its FileNo of 0 names no slot of its own, so take a free one.
  for (int no = 0; no < kSlots; ++no) {
    // Tests for the bare file, not IsGameFile, which is false for a stuck file whose slot is still
    // taken. With slots 0 and 1 present, the record takes slot 2.
    if (engine::Exists(SlotPath(no))) continue;
    m_data->FileNo = no;
    m_data->SavedByNumber = true;
    return WriteSlot(no);
  }
  engine::Log("error no free save slot");
  return false;
}

bool SaveManager::RemoveGameFile(int no) {
  if (!InRange(no)) return false;
  const auto path = SlotPath(no);
  const bool removed = engine::Remove(path);
  // The mark goes only with the file: if removal fails, the damaged bytes stay guarded against
  // WriteSlot.
  if (removed) stuck_files_.erase(path);
  return removed;
}

void SaveManager::SetTimeData() {
  if (!m_data) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 119 and 4 become 2019 and 5.
  m_data->SaveDataTime =
      TimeText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void SaveManager::Init() {
  constexpr int kNewGameMoney = 10000;
  constexpr int kNewGameStudy = 5;
  constexpr int kCarriedItem = 1;

  // Drops the record held until now, saved or not; the slot files are not touched.
  m_data = std::make_unique<KorvaneSaveData>();
  KorvaneSaveData& d = *m_data;
  d.FileVersion = savefileversion;
  d.MaleName = "Male";
  d.FemaleName = "Female";
  d.bFemale = false;
  d.bSaveData = false;
  d.ChapterNo = 1;
  d.PlayTime = 0;
  d.Score = 0;
  d.Money = kNewGameMoney;
  d.ClubNo = 0;
  d.DayCount = 1;
  d.DayHour = new_game::kDayHour;
  d.DayMinute = new_game::kDayMinute;
  d.DayWeather = 0;
  SetTimeData();
  d.OtherStudentsUniform_Female = new_game::kOtherStudentsUniform;
  d.OtherStudentsUniform_Male = new_game::kOtherStudentsUniform;
  // The fourteen look numbers are constructed as 0, their new-game value.
  d.Position = new_game::kPosition;
  d.LoverNo = new_game::kLoverNo;
  d.Rotation = new_game::kRotation;
  d.Study_Literature = d.Study_Arts = d.Study_Physical = d.Study_Science = d.Study_Trivia = kNewGameStudy;

  // In story play everyone starts at home and comes in; free play places them at once.
  const bool at_home = SaveData::GameMode != 0;
  for (int i = 0; i < kCharacterSlots; ++i) {
    d.bStudentHomeFlag[i] = at_home;
    d.StudentState[i] = 0;
    d.StudentCostumeFemale[i] = 0;
    d.StudentCostumeMale[i] = 0;
    d.StudentWeapon[i] = kCarriedItem;
    d.bErasure[i] = false;
    d.Inventory[i] = 0;
    d.bAssessment[i] = 0;
    d.bKill[i] = false;
    d.bMission[i] = false;
    d.StudentPos[i] = StartSpotPosition(i);
    d.StudentRot[i] = StartSpotRotation(i);
  }
  engine::Log("Init SaveManager");
}

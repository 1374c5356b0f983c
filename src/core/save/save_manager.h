#pragma once
// Holds the current story record and moves it between memory and the ten slot files.

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/save/korvane_save_data.h"
#include "engine/scene/component.h"

class SaveManager final : public engine::Component {
 public:
  static constexpr int savefileversion = 1;
  static constexpr int kSlots = 10;

  // The current record, or none before the first Init or successful Load.
  static inline std::unique_ptr<KorvaneSaveData> m_data;

  // Whether slot `no` holds a file that may be a save. A file that failed to
  // read and could not be moved aside is not one.
  static bool IsGameFile(int no);
  // Reads slot `no` into m_data, which then belongs to that slot. A slot that
  // cannot be read is moved aside to its name + ".bad" and m_data is kept.
  static bool Load(int no);
  // Writes m_data as slot `no`. False when the file could not be written;
  // the old file is then as it was.
  static bool Save(int no);
  // Writes m_data back to its own slot. A record that belongs to no slot takes
  // slot 0 if free, else the lowest free slot; with none free it fails.
  static bool OnGameSave();
  static bool RemoveGameFile(int no);
  static void Init();
  static void SetTimeData();

  // "data" + no + ".sav" in the data folder.
  static std::filesystem::path SlotPath(int no);
  // The time stamp's text: "2019/5/3  9:7" at 9:07 on 3 May 2019.
  static std::string TimeText(int year, int month, int day, int hour, int minute);

 private:
  static bool WriteSlot(int no);

  // Damaged files that could not be moved aside: never shown, never written over.
  static inline std::set<std::filesystem::path> stuck_files_;
};

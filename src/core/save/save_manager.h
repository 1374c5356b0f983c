#pragma once
// Holds the current story record and moves it between memory and the ten slot files.

#include <memory>
#include <string>

#include "core/save/korvane_save_data.h"
#include "engine/scene/component.h"

class SaveManager final : public engine::Component {
 public:
  static constexpr int savefileversion = 1;
  static constexpr int kSlots = 10;

  // The current record, or none before the first Init or successful Load.
  static inline std::unique_ptr<KorvaneSaveData> m_data;

  static bool IsGameFile(int no);
  // Reads slot `no` into m_data; a slot that cannot be read is moved aside.
  static bool Load(int no);
  // Writes m_data as slot `no`. False when the file could not be written;
  // the old file is then as it was.
  static bool Save(int no);
  // Writes m_data to the slot of its FileNo.
  static bool OnGameSave();
  static bool RemoveGameFile(int no);
  static void Init();
  static void SetTimeData();
};

#pragma once
// The program-wide store of global progress (look unlocks, mission results),
// which reaches the preferences, and of the current selections and options,
// which last while the program runs.

#include <array>

#include "engine/scene/component.h"

class SaveData final : public engine::Component {
 public:
  static constexpr int kEntries = 64;
  using Flags = std::array<bool, kEntries>;

  static inline bool bSaveData = false;
  static inline Flags bUnlockFemaleHair{};
  static inline Flags bUnlockFemaleMegane{};
  static inline Flags bUnlockFemaleUniform{};
  static inline Flags bUnlockMaleHair{};
  static inline Flags bUnlockMaleMegane{};
  static inline Flags bUnlockMaleUniform{};
  static inline Flags bClearMission{};
  static inline std::array<float, kEntries> fMissionClearTime{};
  static inline int WeponNo = 0;
  static inline int CostumeNo_Female = 2;
  static inline int HairNo_Female = 0;
  static inline int HairColorNo_Female = 0;
  static inline int FaceNo_Female = 0;
  static inline int MeganeNo_Female = 0;
  static inline int HatNo_Female = 8;
  static inline int BodyNo_Female = 21;
  static inline int MeganeNo_Male = 0;
  static inline int HatNo_Male = 8;
  static inline int BodyNo_Male = 21;
  static inline int CostumeNo_Male = 2;
  static inline int FaceNo_Male = 0;
  static inline int HairNo_Male = 0;
  static inline int HairColorNo_Male = 0;
  static inline int GraphicsNo = 1;
  static inline int LanguageNo = 1;
  static inline int GenderNo = 0;
  static inline bool bBgmOffFlag = false;
  static inline bool bSeOffFlag = false;
  static inline int StudentCostumeNo_Male = 2;
  static inline int StudentCostumeNo_Female = 2;
  static inline int GameMode = 0;

  // Reads the eight arrays from the preferences.
  static void OnLoad();
  // Clears the eight arrays and stores them.
  static void InitSaveData();
  // Stores the global progress.
  static void OnSave();
  // Whether the flag that progress exists is stored as true.
  bool CheckSaveData() const;

 private:
  void OnStart() override;
};

#pragma once
// One story slot's whole state. The fields are in the order the slot file keeps them.

#include <string>
#include <vector>

#include "engine/scene/math.h"

inline constexpr int kCharacterSlots = 128;

struct KorvaneSaveData {
  KorvaneSaveData();

  int FileVersion = 0;
  std::string MaleName;
  std::string FemaleName;
  std::string SaveDataTime;
  bool bFemale = false;
  bool bSaveData = false;
  int FileNo = 0;
  int ChapterNo = 0;
  int DayCount = 0;
  int DayHour = 0;
  int DayMinute = 0;
  int DayWeather = 0;
  int PlayTime = 0;
  int Score = 0;
  int Money = 0;
  int KillCount = 0;
  int GameOverCount = 0;
  int ClubNo = 0;
  int LoverNo = 0;
  int WeaponNo = 0;
  engine::Vec3 Position{0};
  engine::Quat Rotation{0, 0, 0, 0};  // w, x, y, z: constructed as the zero quaternion
  int OtherStudentsUniform_Female = 0;
  int OtherStudentsUniform_Male = 0;
  int Study_Literature = 0;
  int Study_Arts = 0;
  int Study_Physical = 0;
  int Study_Science = 0;
  int Study_Trivia = 0;
  int Male_CostumeNo = 0;
  int Male_HairNo = 0;
  int Male_HairColor = 0;
  int Male_FaceNo = 0;
  int Male_AccHeadNo = 0;
  int Male_AccBodyNo = 0;
  int Male_AccFaceNo = 0;
  int Female_CostumeNo = 0;
  int Female_HairNo = 0;
  int Female_HairColor = 0;
  int Female_FaceNo = 0;
  int Female_AccHeadNo = 0;
  int Female_AccBodyNo = 0;
  int Female_AccFaceNo = 0;
  // Per character slot, each with kCharacterSlots entries once constructed.
  std::vector<int> StudentWeapon;
  std::vector<int> StudentCostumeFemale;
  std::vector<int> StudentCostumeMale;
  std::vector<int> StudentState;
  std::vector<bool> bStudentHomeFlag;
  std::vector<engine::Vec3> StudentPos;
  std::vector<engine::Quat> StudentRot;
  std::vector<int> Inventory;
  std::vector<int> bAssessment;
  std::vector<bool> bKill;
  std::vector<bool> bErasure;
  std::vector<bool> bMission;
  std::vector<bool> bOrder;

  // Whether this record belongs to a slot: it was written by number or read
  // from one. Held in memory only, since the slot file's layout has no room for it.
  bool SavedByNumber = false;
};

// The new-game values of the fields that a damaged or foreign slot file could
// set out of range. The rules read these fields through the functions below.
namespace new_game {
inline constexpr int kDayHour = 7;
inline constexpr int kDayMinute = 0;
inline constexpr int kLoverNo = kCharacterSlots;  // nobody
inline constexpr int kOtherStudentsUniform = 1;
inline constexpr int kOtherStudentsUniformCount = 4;
inline constexpr engine::Vec3 kPosition{-42, 1.4f, 46};
inline constexpr engine::Quat kRotation{0, 0, 1, 0};  // w, x, y, z: a half turn about the vertical
}  // namespace new_game

// Where character slot `slot` starts a new game: row slot mod 15 of the start-spot table.
engine::Vec3 StartSpotPosition(int slot);
engine::Quat StartSpotRotation(int slot);

// `value` when it is in 0..count-1, else `fallback`: for numbers that index a list.
int SanitizedIndex(int value, int count, int fallback);

// Each returns the record's value when it is usable and the new-game value otherwise.
int SanitizedDayHour(const KorvaneSaveData& data);
int SanitizedDayMinute(const KorvaneSaveData& data);
int SanitizedLoverNo(const KorvaneSaveData& data);
int SanitizedWeaponNo(const KorvaneSaveData& data, int weapon_count);
int SanitizedOtherStudentsUniform_Female(const KorvaneSaveData& data);
int SanitizedOtherStudentsUniform_Male(const KorvaneSaveData& data);
engine::Vec3 SanitizedPosition(const KorvaneSaveData& data);
engine::Quat SanitizedRotation(const KorvaneSaveData& data);
// Per character slot; a slot outside 0..127 or a bad entry gives the start spot.
engine::Vec3 SanitizedStudentPos(const KorvaneSaveData& data, int slot);
engine::Quat SanitizedStudentRot(const KorvaneSaveData& data, int slot);

// The record's seven looks of one student, each checked against its range.
struct SanitizedLooks {
  int CostumeNo, HairNo, HairColor, FaceNo, AccHeadNo, AccBodyNo, AccFaceNo;
};
// Counts the record cannot know (hair colours, faces) are passed in.
SanitizedLooks SanitizedMaleLooks(const KorvaneSaveData& data, int hair_colors, int faces);
SanitizedLooks SanitizedFemaleLooks(const KorvaneSaveData& data, int hair_colors, int faces);

#pragma once
// One story slot's whole state. The fields are in the order the slot file keeps them.

#include <array>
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
};

#pragma once
// The fixed record of one character slot, and the resources they come from.

#include <optional>
#include <string>
#include <string_view>

struct StudentData {
  std::string Name;
  int StudentNo = 0;  // seat number
  int HairNo = 0;
  int FaceNo = 0;
  int ClubNo = 0;
  int ClubIndex = 0;  // spot within the club's list
  int GenderNo = 0;   // 0 girl, 1 boy, 2 teacher
  int meganeno = 0;
  int hatno = 0;
  int bodyno = 0;
  int HairColor = 0;
  int ClassNo = 0;
  int AttendNo = 0;  // attendance number within the class
};

namespace resources {

inline constexpr std::string_view kStudentDataPrefix = "DATA/StudentData ";
inline constexpr int kStudentRecords = 107;

// The folder the baked assets are read from: WENDALOO_ASSETS when set, else "assets".
std::string AssetRoot();
void SetAssetRoot(std::string folder);

// "DATA/StudentData " + slot, as the rules name the records.
std::string StudentDataPath(int slot);
// The record at `path`: the roster asset holds them all. None for a path that
// names no record or when the roster cannot be read (logged once).
std::optional<StudentData> LoadStudentData(std::string_view path);

}  // namespace resources

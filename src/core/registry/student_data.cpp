/*
 * Serves character records from one JSON roster, read at the first request and then kept. A path
 * is only a key: the number after its prefix picks the record by position. The cache remembers the
 * folder it was read from, so a changed asset root makes the next lookup read again.
 */
#include "core/registry/student_data.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace resources {

namespace {

constexpr std::string_view kRosterFile = "data/students.json";

// The environment is consulted once, at the first call, and a variable that is set but empty
// counts as unset. The reference is writable because SetAssetRoot assigns through it.
std::string& Root() {
  static std::string root = [] {
    const char* env = std::getenv("WENDALOO_ASSETS");
    return std::string(env && *env ? env : "assets");
  }();
  return root;
}

struct Roster {
  std::string root;  // the folder it was read from
  std::vector<StudentData> records;
  bool read = false;
};

StudentData FromJson(const nlohmann::json& j) {
  StudentData d;
  // A key missing from the record takes the default given here.
  d.Name = j.value("Name", "");
  d.StudentNo = j.value("StudentNo", 0);
  d.HairNo = j.value("HairNo", 0);
  d.FaceNo = j.value("FaceNo", 0);
  d.ClubNo = j.value("ClubNo", 0);
  d.ClubIndex = j.value("ClubIndex", 0);
  d.GenderNo = j.value("GenderNo", 0);
  d.meganeno = j.value("meganeno", 0);
  d.hatno = j.value("hatno", 0);
  d.bodyno = j.value("bodyno", 0);
  d.HairColor = j.value("HairColor", 0);
  d.ClassNo = j.value("ClassNo", 0);
  d.AttendNo = j.value("AttendNo", 0);
  return d;
}

const Roster& LoadedRoster() {
  static Roster roster;
  if (roster.read && roster.root == Root()) return roster;
  // Marked as read before parsing, so a failed read is kept as an empty roster and not tried again
  // while the root stays the same.
  roster = Roster{Root(), {}, true};
  std::string path = Root() + "/" + std::string(kRosterFile);
  std::ifstream in(path);
  // With exceptions off, a missing file or malformed text gives a discarded value, which is no
  // array and so ends in the check below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!j.is_array()) {
    engine::Log("cannot read the roster {}", path);
    return roster;
  }
  for (const auto& record : j)
    if (record.is_object()) roster.records.push_back(FromJson(record));
  return roster;
}

}  // namespace

std::string AssetRoot() { return Root(); }
void SetAssetRoot(std::string folder) { Root() = std::move(folder); }

std::string StudentDataPath(int slot) { return std::string(kStudentDataPrefix) + std::to_string(slot); }

std::optional<StudentData> LoadStudentData(std::string_view path) {
  if (!path.starts_with(kStudentDataPrefix)) return std::nullopt;
  std::string_view number = path.substr(kStudentDataPrefix.size());
  int slot = -1;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), slot);
  // The whole remainder must be a number: "12" passes, while "12a", an empty remainder and "-1"
  // are refused.
  if (error != std::errc() || end != number.data() + number.size() || slot < 0) return std::nullopt;
  const Roster& roster = LoadedRoster();
  if (static_cast<size_t>(slot) >= roster.records.size()) return std::nullopt;
  // Returns a copy, so the caller's record outlasts a reload of the roster.
  return roster.records[static_cast<size_t>(slot)];
}

}  // namespace resources

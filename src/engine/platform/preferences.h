#pragma once
// The player's preferences: a small store of strings and integers by key, kept
// as one JSON file in the data folder and replaced whole when written. It is
// written on Save() and otherwise by the end of the frame that changed it,
// through FlushIfDirty().

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/files.h"

namespace engine {

class Preferences {
 public:
  using Value = std::variant<std::string, int>;
  using Entries = std::map<std::string, Value, std::less<>>;

  static constexpr std::string_view kFileName = "preferences.json";

  static bool HasKey(std::string_view key);
  // The stored string, or `fallback` when the key is absent or holds an integer.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // The stored integer, or `fallback` when the key is absent or holds a string.
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void DeleteKey(std::string_view key);

  // Writes the file now. On failure the old file is as it was and the store
  // stays dirty, so the next flush tries again.
  static FileResult Save();
  // Writes the file when something changed since the last write; the frame
  // calls it once at its end.
  static void FlushIfDirty();
  static bool dirty();

  // Forgets what is in memory; the next access reads the file again (after the
  // data folder changes, and for tests that play a restart).
  static void Reload();

  // The entries of a preferences file, or none when it is damaged.
  static std::optional<Entries> Parse(std::string_view text);
  static std::string Serialize(const Entries& entries);
};

}  // namespace engine

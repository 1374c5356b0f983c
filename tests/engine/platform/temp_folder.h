#pragma once
// A fresh data folder for one test, removed afterwards, with the preferences
// store pointed at it and the log kept quiet.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

// A fresh data folder for as long as it lives, with the preferences store pointed at it.
class ScopedDataFolder {
 public:
  ScopedDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendaloo-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    engine::SetDataFolder(folder_);
    engine::Preferences::Reload();
  }
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;
  ~ScopedDataFolder() {
    engine::Preferences::Reload();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendaloo-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::SetDataFolder(folder_);
    engine::Preferences::Reload();
    engine::SetLogEcho(false);
    engine::ClearRecentLogLines();
  }
  void TearDown() override {
    engine::Preferences::Reload();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::filesystem::path folder_;
};

inline engine::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string TextOf(const std::optional<engine::Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

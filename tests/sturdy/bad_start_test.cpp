// A start that cannot go on ends with one line that says why, and a status
// that is not success; nothing crashes and nothing opens.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_entry.h"

namespace {

struct Start {
  int status = 0;
  std::string said;  // what the game printed on its error stream
};

Start StartGame(std::vector<std::string> args) {
  args.insert(args.begin(), "wendaloo");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  Start start;
  start.status = app::Main(static_cast<int>(args.size()), argv.data());
  start.said = testing::internal::GetCapturedStderr();
  return start;
}

int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// A plain file where a folder should be: creating the folder fails even for
// root, whom permission bits would not stop.
struct BlockedFolder {
  BlockedFolder() { std::ofstream(file) << "not a folder"; }
  ~BlockedFolder() { std::filesystem::remove(file); }
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wendaloo-blocked-" + std::to_string(getpid()));
};

TEST(BadStart, WrongArgumentsAreNamedInOneMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string named;  // the part of the message that points at the fault
  };
  const Case cases[] = {
      {{"--no-such-flag"}, "--no-such-flag"}, {{"--size", "big"}, "WIDTHxHEIGHT"},
      {{"--size", "10x10"}, "WIDTHxHEIGHT"},  {{"--seed", "seven"}, "seven"},
      {{"--host", "phone"}, "phone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const Start start = StartGame(c.args);
    EXPECT_NE(start.status, 0);
    EXPECT_NE(start.said.find(c.named), std::string::npos) << start.said;
    EXPECT_LE(Lines(start.said), 2) << start.said;  // the fault, and where to read more
  }
}

TEST(BadStart, DataFolderThatCannotBeWrittenIsSaidBeforePlay) {
  const BlockedFolder blocked;
  for (const auto& folder : {blocked.file, blocked.file / "saves"}) {
    const Start start = StartGame({"--data-dir", folder.string()});
    EXPECT_EQ(start.status, 1);
    EXPECT_NE(start.said.find("cannot be written"), std::string::npos) << start.said;
    EXPECT_EQ(Lines(start.said), 1) << start.said;
  }
}

TEST(BadStart, MissingAssetsAreSaidBeforeAnythingOpens) {
  const char* set = std::getenv("WENDALOO_ASSETS");
  const std::string kept = set ? set : "";
  setenv("WENDALOO_ASSETS", "/nonexistent/wendaloo-assets", 1);
  const Start start = StartGame({"--data-dir", std::filesystem::temp_directory_path().string()});
  setenv("WENDALOO_ASSETS", kept.c_str(), 1);
  EXPECT_EQ(start.status, 1);
  EXPECT_NE(start.said.find("assets are missing"), std::string::npos) << start.said;
  EXPECT_EQ(Lines(start.said), 1) << start.said;
}

TEST(BadStart, NoDisplayIsOneLineOfTheGamesOwn) {
  const char* const kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::pair<std::string, std::string>> kept;
  for (const char* name : kNames)
    if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
  for (const char* name : kNames) unsetenv(name);
  const Start start = StartGame({"--data-dir", std::filesystem::temp_directory_path().string()});
  for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(start.status, 3);
  EXPECT_EQ(start.said, "wendaloo: there is no display to open the game's window on.\n");
}

}  // namespace

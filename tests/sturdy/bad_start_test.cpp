// A start that cannot go on ends with one line that says why, and a status
// that is not success; nothing crashes and nothing opens. A missing device the
// game can do without is said once, and play goes on.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_entry.h"
#include "app/session.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"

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

// Sets an environment variable for as long as it lives, then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) kept_ = was;
    setenv(name, value, 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { kept_ ? setenv(name_, kept_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> kept_;
};

app::SessionOptions HiddenSession() {
  app::SessionOptions options;
  options.hidden = true;
  options.host = app::HostKind::None;
  options.data_dir =
      std::filesystem::temp_directory_path() / ("wendaloo-devices-" + std::to_string(getpid()));
  options.first_scene = "title";
  return options;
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

TEST(BadStart, AGraphicsLibraryWithoutOpenGlEs3IsNamedBeforePlay) {
  // Mesa then offers OpenGL ES 2 at most, as an old phone or driver would.
  const ScopedVariable old_gl("MESA_GLES_VERSION_OVERRIDE", "2.0");
  const app::SessionOptions options = HiddenSession();
  try {
    app::Session session(options);
    std::filesystem::remove_all(options.data_dir);
    GTEST_SKIP() << "this graphics library ignores the version override";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no OpenGL ES 3"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(options.data_dir);
}

TEST(BadStart, WithoutASoundDeviceTheGameSaysSoOnceAndPlaysOn) {
  const ScopedVariable no_drivers("ALSOFT_DRIVERS", "");  // the sound library may try none
  const std::string said = "No sound device: the game plays on in silence";
  engine::ClearRecentLogLines();
  const app::SessionOptions options = HiddenSession();
  {
    app::Session session(options);
    session.game().LoadScene("world");
    for (int i = 0; i < 60; ++i) session.Frame(1.0f / 30);
    EXPECT_EQ(session.game().active_scene(), "world");
    const auto& lines = engine::RecentLogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), said), 1);
  }
  std::filesystem::remove_all(options.data_dir);
}

}  // namespace

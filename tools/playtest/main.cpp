// build/playtest [--data-dir DIR] [--seed N] [--fps N] [--size WxH] [--host desktop|none] SCRIPT
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "driver.h"
#include "engine/platform/log.h"

namespace {

namespace fs = std::filesystem;

// Scripts that include scripts that include scripts stop here, so that a loop
// is an error and not a hang.
constexpr int kIncludeDepth = 8;

// Carries out the lines of one script. `include FILE` carries out FILE's lines
// in its place, FILE named from the including script's folder; a failure in it
// names its own file and line.
void RunLines(playtest::Driver& driver, std::istream& in, const fs::path& folder, int depth) {
  std::string line;
  // The quit test stands before getline, so once the game has quit no further line is read, here
  // or in the scripts that include this one. The number goes up on `continue` too, so blank and
  // comment lines count and a failure names the line as an editor shows it.
  for (int number = 1; !driver.game_quit() && std::getline(in, line); ++number) {
    const auto command = playtest::ParseLine(line, number);
    if (!command) continue;
    try {
      if (command->verb != "include") {
        driver.Run(*command);
        continue;
      }
      if (command->args.size() != 1) throw std::runtime_error("include FILE");
      // The first script runs at depth 0, so files may nest down to depth 8, and an include met
      // there fails before its file is opened.
      if (depth >= kIncludeDepth) throw std::runtime_error("scripts include each other too deep");
      const fs::path path = folder / command->args[0];
      std::ifstream included(path);
      if (!included) throw std::runtime_error("cannot read " + path.string());
      try {
        RunLines(driver, included, path.parent_path(), depth + 1);
      } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("in {}: {}", path.filename().string(), e.what()));
      }
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, e.what()));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before the options are read, so that startup_ms covers parsing, opening the script and
  // building the session.
  const auto started = std::chrono::steady_clock::now();
  CLI::App cli{"Drives the game through a script, without a window."};
  std::string data_dir, size = "1280x720", host = "desktop", script;
  uint64_t seed = 1;
  int fps = 60;
  cli.add_option("--data-dir", data_dir, "Data folder (default: a fresh temporary one)");
  cli.add_option("--seed", seed, "Seed of the game's chance");
  cli.add_option("--fps", fps, "Frames a second")->check(CLI::Range(1, 1000));
  cli.add_option("--size", size, "Picture size, WIDTHxHEIGHT");
  cli.add_option("--host", host)->check(CLI::IsMember({"desktop", "none"}));
  cli.add_option("SCRIPT", script, "A script file, or - for standard input")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }

  app::SessionOptions options;
  options.seed = seed;
  options.hidden = true;
  options.host = host == "none" ? app::HostKind::None : app::HostKind::Desktop;
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    std::fprintf(stderr, "playtest: --size wants WIDTHxHEIGHT\n");
    return 2;
  }
  std::filesystem::path temp;
  // temp stays empty when the caller names a folder, and the clean-up at the end goes by that, so
  // a folder given with --data-dir is kept. mkdtemp writes the chosen name over the six X's, which
  // is why it gets the string's own buffer.
  if (data_dir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendaloo-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "playtest: no temporary folder\n");
      return 1;
    }
    temp = pattern;
    data_dir = pattern;
  }
  options.data_dir = data_dir;

  std::ifstream file;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
      return 1;
    }
  }
  std::istream& in = script == "-" ? std::cin : file;
  const fs::path folder = script == "-" ? fs::current_path() : fs::path(script).parent_path();

  int status = 0;
  // The session and the driver live inside this block, so both are gone before the temporary
  // folder is deleted below. The driver holds a reference to the session and must be declared
  // after it.
  try {
    app::Session session(options);
    const double startup_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    playtest::Driver driver(session, fps, std::cout, startup_ms);
    RunLines(driver, in, folder, 0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playtest: %s\n", e.what());
    status = 1;
  }
  if (!temp.empty()) {
    // With an error code, a failed removal neither throws nor changes the exit status.
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
  }
  return status;
}

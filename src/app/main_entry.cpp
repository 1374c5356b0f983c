/*
 * Turns the command line into a Session and plays it until the window closes or the game asks to
 * quit. Each pass pumps events first, then runs one frame on the time measured since the last,
 * then sleeps until the next is due. Failures end as exit codes: 2 for a bad size, kNoDisplay for
 * no display, 1 for other standard exceptions.
 */
#include "app/main_entry.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/session.h"
#include "engine/scene/game.h"

namespace app {

namespace {

constexpr int kNoDisplay = 3;  // ./play then takes the pictures instead

bool ParseSize(const std::string& text, int& width, int& height) {
  // Both bounds are inclusive, so "320x240" passes and "319x240" does not; "1280" alone fills one
  // number and fails.
  return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width >= 320 && height >= 240 &&
         width <= 16384 && height <= 16384;
}

}  // namespace

int Main(int argc, char** argv) {
  CLI::App cli{"Wendaloo: a school, its town and a student to play."};
  SessionOptions options;
  std::string data_dir, size = "1280x720", host = "desktop";
  cli.add_option("--data-dir", data_dir, "Folder for saves and preferences (default: the per-user folder)");
  cli.add_option("--seed", options.seed, "Seed of the game's chance");
  cli.add_option("--size", size, "Window size, WIDTHxHEIGHT");
  cli.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  cli.add_option("--host", host, "The activity around the game: desktop or none")
      ->check(CLI::IsMember({"desktop", "none"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Asking for --help lands here too: the library throws for it, and exit prints the text and
    // gives the matching code.
    return cli.exit(e);
  }
  if (!ParseSize(size, options.width, options.height)) {
    std::fprintf(stderr, "wendaloo: --size wants WIDTHxHEIGHT, for example 1280x720, not \"%s\".\n",
                 size.c_str());
    return 2;
  }
  options.data_dir = data_dir;
  options.host = host == "none" ? HostKind::None : HostKind::Desktop;

  try {
    Session session(options);
    using Clock = std::chrono::steady_clock;
    // Started after the session is built, so loading time does not count as the first frame's
    // length.
    auto last = Clock::now();
    while (session.PumpEvents() && !session.quit_requested()) {
      const auto now = Clock::now();
      session.Frame(std::chrono::duration<float>(now - last).count());
      last = now;
      // Sleep out the rest of the frame instead of spinning.
      const int rate = session.game().time().target_frame_rate;
      // Counted from the frame's start, so its work is part of the wait: at 60 a frame gets 16666
      // microseconds. A rate of zero or less runs unthrottled.
      if (rate > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / rate));
    }
  } catch (const NoDisplay&) {
    // NoDisplay is itself a std::exception, so its handler has to stand before the general one.
    std::fprintf(stderr, "wendaloo: there is no display to open the game's window on.\n");
    return kNoDisplay;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wendaloo: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace app

// Restarting the town again and again must not grow the game: whatever a
// scene made is gone when the next one loads.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/session.h"
#include "engine/scene/game.h"

namespace {

// Plays a session back and forth between "world" and "title" and compares the resident memory
// after the warm-up rounds with that after the last round. Both readings fall at the same point of
// a round, with the title scene running, so the town's own size does not enter the difference.
constexpr int kRestarts = 20;
constexpr int kWarmUp = 4;  // the first loads fill caches that then stay
// Spread over the 16 rounds after the warm-up, this comes to 1.5 MB a round.
constexpr double kAllowedGrowthMb = 24;
constexpr float kFrame = 1.0f / 30;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer holds freed memory back on purpose
#else
constexpr bool kSanitized = false;
#endif

double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    // The second field counts resident pages, so the page size turns it into bytes below; a failed
    // read gives 0.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Play(app::Session& session, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) session.Frame(kFrame);
}

TEST(Restarts, TwentyRestartsOfTheTownDoNotGrowTheMemory) {
  if (kSanitized) GTEST_SKIP() << "resident size means nothing under the address sanitizer";
  const auto folder =
      std::filesystem::temp_directory_path() / ("wendaloo-restarts-" + std::to_string(getpid()));
  app::SessionOptions options;
  options.hidden = true;
  options.host = app::HostKind::None;
  options.data_dir = folder;
  options.first_scene = "title";
  double settled = 0;
  {
    // The inner scope ends the session before its data folder is removed.
    app::Session session(options);
    for (int i = 0; i < kRestarts; ++i) {
      session.game().LoadScene("world");
      // About 30 frames, so that the town runs and is not merely loaded.
      Play(session, 1);
      ASSERT_EQ(session.game().active_scene(), "world");
      session.game().LoadScene("title");
      Play(session, 0.2f);
      // True at i = 3, once the fourth round is back at the title.
      if (i + 1 == kWarmUp) settled = ResidentMb();
    }
    const double grown = ResidentMb() - settled;
    std::printf("resident: %.1f MB after the warm-up, %.1f MB more after the rest\n", settled, grown);
    EXPECT_LT(grown, kAllowedGrowthMb)
        << "grew " << grown << " MB over " << kRestarts - kWarmUp << " restarts, from " << settled << " MB";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

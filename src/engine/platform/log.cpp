/*
 * Keeps recent lines in one shared list and echoes them to standard error while the echo is on.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
constexpr size_t kKept = 512;
std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
}  // namespace

void LogLine(std::string_view line) {
  auto& lines = Lines();
  // At 512 lines the oldest 128 go in one erase, so the remaining lines are not shifted on every
  // call.
  if (lines.size() >= kKept) lines.erase(lines.begin(), lines.begin() + kKept / 4);
  lines.emplace_back(line);
  if (Echo()) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

const std::vector<std::string>& RecentLogLines() { return Lines(); }
void ClearRecentLogLines() { Lines().clear(); }
void SetLogEcho(bool echo) { Echo() = echo; }

bool LoggedSince(std::string_view line, size_t from) {
  const auto& lines = Lines();
  // A `from` beyond the end, possible after a trim, is cut to the size and finds nothing.
  return std::any_of(lines.begin() + std::min(from, lines.size()), lines.end(),
                     [&](const std::string& l) { return l == line; });
}

}  // namespace engine

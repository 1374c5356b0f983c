#pragma once
// One plain debug line per event, without a level. Lines go to standard error,
// and the most recent ones are kept so that tests and the playtest driver can read them.

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

// The last lines logged, oldest first.
const std::vector<std::string>& RecentLogLines();
void ClearRecentLogLines();
bool LoggedSince(std::string_view line, size_t from = 0);
// Silences standard error (the lines are still kept); for tests and the driver.
void SetLogEcho(bool echo);

}  // namespace engine

#pragma once
// Opening a web page in the user's browser. The game itself never uses the
// network; it only hands a publisher's https link to the system.

#include <string_view>

namespace engine {

// True for an https link with a host and nothing that could split it.
bool IsOpenableUrl(std::string_view url);

// Opens an https link; refuses anything else with a log line. Returns whether
// the system took the link.
bool OpenUrl(std::string_view url);

}  // namespace engine

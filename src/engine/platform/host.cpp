/*
 * Keeps the fifty latest host requests as text, dropping the oldest before a further one is added.
 */
#include "engine/platform/host.h"

namespace engine {

void Host::Remember(std::string_view method, std::optional<std::string_view> argument) {
  constexpr size_t kKept = 50;
  std::string entry(method);
  if (argument) entry += ":" + std::string(*argument);
  if (recent_.size() >= kKept) recent_.erase(recent_.begin());
  recent_.push_back(std::move(entry));
}

}  // namespace engine

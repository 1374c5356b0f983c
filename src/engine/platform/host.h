#pragma once
// The host: the activity around the game that shows advertisements and plays
// rewarded videos. The game calls its methods by name and never waits; the host
// answers later, if at all, by calling a named operation on a named scene object.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/system.h"

namespace engine {

class Host : public System {
 public:
  // Calls a host method by name, with no argument or one text. Never fails
  // towards the caller: a host that cannot serve a request simply ignores it.
  virtual void Call(std::string_view method, std::optional<std::string_view> argument = std::nullopt) = 0;

  // The last requests, oldest first, as "method" or "method:argument".
  const std::vector<std::string>& recent_requests() const { return recent_; }

 protected:
  void Remember(std::string_view method, std::optional<std::string_view> argument);

 private:
  std::vector<std::string> recent_;
};

}  // namespace engine

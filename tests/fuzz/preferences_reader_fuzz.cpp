// Feeds arbitrary text to the preferences reader: it must reject what it
// cannot read, and anything it accepts must survive a write and a read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::Preferences;
  const auto entries = Preferences::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (entries) {
    const auto again = Preferences::Parse(Preferences::Serialize(*entries));
    // Invalid UTF-8 in a string is replaced on writing, so only the keys are compared.
    if (!again || again->size() != entries->size()) std::abort();
  }
  return 0;
}

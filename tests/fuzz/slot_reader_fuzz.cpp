// Feeds arbitrary bytes to the slot file reader: it must fail cleanly, never
// read out of bounds, and anything it accepts must write back the same way.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save/slot_file.h"
#include "engine/platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SetLogEcho(false);
  const auto read = slot_file::Parse(std::span(data, size), slot_file::kTag);
  if (read.record) {
    const auto written = slot_file::BuildBlock(slot_file::kTag, *read.record);
    const auto again = slot_file::Parse(written, slot_file::kTag);
    if (!again.record || slot_file::BuildBlock(slot_file::kTag, *again.record) != written) std::abort();
  }
  return 0;
}

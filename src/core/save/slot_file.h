#pragma once
// The slot file: a sequence of tagged blocks, each holding one record.
//
//   7E  tag (7-bit length, UTF-8)  L (int32: bytes after it, end mark included)
//   FF  type hash (int32)  payload  7B
//
// The game writes one block, "data"; blocks under other tags found in an old
// file are kept, in order, after it.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/save/korvane_save_data.h"
#include "engine/platform/files.h"

namespace slot_file {

inline constexpr std::string_view kTag = "data";

struct ReadResult {
  std::unique_ptr<KorvaneSaveData> record;  // none on failure
  std::string error;
};

// The bytes of one block holding `data` under `tag`; empty when the record
// cannot be written (an array without one entry per character slot).
engine::Bytes BuildBlock(std::string_view tag, const KorvaneSaveData& data);

// Reads the record under `tag` from a file's bytes.
ReadResult Parse(std::span<const uint8_t> bytes, std::string_view tag);

// Writes `data` under `tag`, keeping the old file's other blocks, and replaces the file whole.
engine::FileResult Write(const std::filesystem::path& path, std::string_view tag,
                         const KorvaneSaveData& data);
ReadResult Read(const std::filesystem::path& path, std::string_view tag);

}  // namespace slot_file

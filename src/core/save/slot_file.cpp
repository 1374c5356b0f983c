#include "core/save/slot_file.h"

#include <optional>
#include <vector>

#include "core/save/korvane_save_data_serializer.h"
#include "engine/platform/log.h"

namespace slot_file {

namespace {

constexpr uint8_t kBlockMark = 0x7E;
constexpr uint8_t kHeaderEnd = 0xFF;
constexpr uint8_t kEndMark = 0x7B;
constexpr uint8_t kNoMoreBlocks = 0x00;

struct BlockStart {
  std::string tag;
  size_t length_at;  // position of L
  int32_t length;
  size_t body_at() const { return length_at + 4; }
};

enum class Scan { Found, Absent, Invalid };

// Reads one block's mark, tag and length at the reader's position.
Scan ReadBlockStart(SaveReader& in, BlockStart& block) {
  if (in.at_end() || in.Peek() == kNoMoreBlocks) return Scan::Absent;
  if (in.Byte() != kBlockMark) return Scan::Invalid;
  block.tag = in.String();
  block.length_at = in.position();
  block.length = in.Int();
  return in.failed() ? Scan::Invalid : Scan::Found;
}

// Whether a block that is passed over fits in the data.
bool Skippable(const BlockStart& block, size_t size) {
  return block.length >= 0 && static_cast<size_t>(block.length) <= size - block.body_at();
}

// The old file's blocks under other tags, in order; none when the file cannot
// be walked to its end, since a block of unknown extent cannot be copied whole.
std::vector<uint8_t> OtherBlocks(std::span<const uint8_t> old, std::string_view tag) {
  std::vector<uint8_t> kept;
  SaveReader in(old);
  for (;;) {
    const size_t start = in.position();
    BlockStart block;
    const Scan scan = ReadBlockStart(in, block);
    if (scan == Scan::Absent) return kept;
    if (scan == Scan::Invalid || !Skippable(block, old.size())) return {};
    const size_t end = block.body_at() + static_cast<size_t>(block.length);
    if (block.tag != tag) kept.insert(kept.end(), old.begin() + start, old.begin() + end);
    in = SaveReader(old, end);
  }
}

}  // namespace

engine::Bytes BuildBlock(std::string_view tag, const KorvaneSaveData& data) {
  SaveWriter out;
  out.Byte(kBlockMark);
  out.String(std::string(tag));
  const size_t length_at = out.size();
  out.Int(0);
  out.Byte(kHeaderEnd);
  const KorvaneSaveDataSerializer serializer;
  out.Int(serializer.type_hash());
  if (!serializer.Write(data, out)) return {};
  out.Byte(kEndMark);
  out.PatchInt(length_at, static_cast<int32_t>(out.size() - length_at - 4));
  return std::move(out.bytes());
}

ReadResult Parse(std::span<const uint8_t> bytes, std::string_view tag) {
  SaveReader in(bytes);
  for (;;) {
    BlockStart block;
    const Scan scan = ReadBlockStart(in, block);
    if (scan == Scan::Absent) {
      engine::Log("error no block {} in the save file", tag);
      return {nullptr, fmt::format("no block {}", tag)};
    }
    if (scan == Scan::Invalid) return {nullptr, "invalid data in a block start"};
    if (block.tag == tag) break;
    if (!Skippable(block, bytes.size()))
      return {nullptr, fmt::format("block {} overruns the file", block.tag)};
    in = SaveReader(bytes, block.body_at() + static_cast<size_t>(block.length));
  }
  // The wanted block's own length and end mark are not checked: the fields say where it ends.
  std::optional<int32_t> hash;
  while (!hash) {
    const uint8_t b = in.Byte();
    if (in.failed()) return {nullptr, "the file ends inside a block header"};
    if (b == kEndMark) continue;
    if (b != kHeaderEnd) return {nullptr, "invalid data in a block header"};
    hash = in.Int();
  }
  const KorvaneSaveDataSerializer serializer;
  if (*hash != serializer.type_hash()) engine::Log("error save block {} has type hash {:08x}", tag, *hash);
  auto record = serializer.Read(in);
  if (in.failed()) return {nullptr, "the record is cut short or damaged"};
  return {std::move(record), {}};
}

engine::FileResult Write(const std::filesystem::path& path, std::string_view tag,
                         const KorvaneSaveData& data) {
  engine::Bytes bytes = BuildBlock(tag, data);
  if (bytes.empty()) return {"the record lacks an array entry for some character slot"};
  if (engine::Exists(path)) {
    std::string error;
    const auto old = engine::ReadFile(path, &error);
    // Its other blocks would be lost, so an old file that cannot be read now is left alone.
    if (!old) return {error};
    const auto kept = OtherBlocks(*old, tag);
    bytes.insert(bytes.end(), kept.begin(), kept.end());
  }
  return engine::WriteFileReplacing(path, bytes);
}

ReadResult Read(const std::filesystem::path& path, std::string_view tag) {
  std::string error;
  const auto bytes = engine::ReadFile(path, &error);
  if (!bytes) return {nullptr, error};
  return Parse(*bytes, tag);
}

}  // namespace slot_file

#pragma once
// Writes and reads a KorvaneSaveData's fields in the slot file's fixed order.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/save/korvane_save_data.h"
#include "core/save/save_stream.h"

// The 32-bit hash of a type's name over its UTF-16 code units, as the slot
// file's block header carries it.
uint32_t TypeHash(std::u16string_view name);

class KorvaneSaveDataSerializer {
 public:
  static constexpr std::u16string_view kTypeName = u"KorvaneSaveData";

  KorvaneSaveDataSerializer() : type_hash_(static_cast<int32_t>(TypeHash(kTypeName))) {}
  virtual ~KorvaneSaveDataSerializer() = default;

  int32_t type_hash() const { return type_hash_; }

  // False, with nothing written, when an array does not hold one entry per character slot.
  virtual bool Write(const KorvaneSaveData& data, SaveWriter& writer) const;
  // A new record read from `reader`; check reader.failed() afterwards.
  virtual std::unique_ptr<KorvaneSaveData> Read(SaveReader& reader) const;
  // Reads into `data`, replacing its arrays by those read. A stored array whose
  // count is not one per character slot fails the read.
  virtual void Read(SaveReader& reader, KorvaneSaveData& data) const;

 private:
  int32_t type_hash_;
};

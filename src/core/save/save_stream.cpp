/*
 * Turns numbers, strings and vectors into bytes and back, the two classes mirroring each other.
 * Writer calls append to bytes_, while the reader moves at_ forward only after Take confirms that
 * enough bytes remain. Values must be read in the order they were written, since the bytes carry
 * no type or name.
 */
#include "core/save/save_stream.h"

#include <bit>
#include <cstring>

void SaveWriter::Int(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // Shifting fixes the byte order whatever the machine's own: 258 is written as 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
}

void SaveWriter::Float(float value) { Int(std::bit_cast<int32_t>(value)); }

void SaveWriter::VarLength(uint32_t value) {
  constexpr uint32_t kLowBits = 0x7F;
  constexpr uint8_t kMore = 0x80;
  // 127 still fits in one byte; 300 leaves 2 after one shift and is written as AC 02.
  while (value > kLowBits) {
    Byte(static_cast<uint8_t>((value & kLowBits) | kMore));
    value >>= 7;
  }
  Byte(static_cast<uint8_t>(value));
}

void SaveWriter::String(const std::string& value) {
  VarLength(static_cast<uint32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void SaveWriter::Vec3(engine::Vec3 value) {
  Float(value.x);
  Float(value.y);
  Float(value.z);
}

void SaveWriter::Quat(engine::Quat value) {
  Float(value.x);
  Float(value.y);
  Float(value.z);
  Float(value.w);
}

// The four bytes from `at` must already exist, as the indexing is not checked.
void SaveWriter::PatchInt(size_t at, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

bool SaveReader::Take(size_t count) {
  // Comparing with what remains, rather than adding to at_, cannot wrap for a huge count. failed_
  // is tested too because a count of 0 would otherwise pass.
  if (failed_ || count > remaining()) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t SaveReader::Byte() {
  if (!Take(1)) return 0;
  return data_[at_++];
}

int32_t SaveReader::Int() {
  if (!Take(4)) return 0;
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data_[at_ + i]) << (8 * i);
  at_ += 4;
  return static_cast<int32_t>(bits);
}

float SaveReader::Float() { return std::bit_cast<float>(Int()); }

uint32_t SaveReader::VarLength() {
  // Five groups carry 32 bits; a sixth byte, or bits beyond 32, cannot be a length.
  constexpr int kMaxBytes = 5;
  uint32_t value = 0;
  for (int i = 0; i < kMaxBytes; ++i) {
    const uint8_t b = Byte();
    // A failed read gives 0, which would otherwise pass for the last group.
    if (failed_) return 0;
    // The fifth group starts at bit 28, leaving room for four bits: FF FF FF FF 0F is the largest
    // value, and a fifth byte of 10 fails.
    if (i == kMaxBytes - 1 && (b & 0xF0) != 0) break;
    value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) return value;
  }
  Fail();
  return 0;
}

std::string SaveReader::String() {
  const uint32_t length = VarLength();
  // Checked before the string is built, so a damaged length allocates nothing.
  if (!Take(length)) return {};
  std::string text(reinterpret_cast<const char*>(data_.data() + at_), length);
  at_ += length;
  return text;
}

engine::Vec3 SaveReader::Vec3() {
  const float x = Float(), y = Float(), z = Float();
  return {x, y, z};
}

engine::Quat SaveReader::Quat() {
  const float x = Float(), y = Float(), z = Float(), w = Float();
  // The bytes hold w last, but the value is built with w first.
  return {w, x, y, z};
}

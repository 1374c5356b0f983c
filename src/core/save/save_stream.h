#pragma once
// The byte encodings of the slot file: little-endian numbers, IEEE-754 floats,
// strings with a 7-bit length, arrays with an int32 count. The reader never
// trusts its data: any read past the end or any impossible length makes it
// fail, and once failed every further read gives 0 and it stays failed.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/math.h"

class SaveWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Int(int32_t value);
  void Bool(bool value) { Byte(value ? 1 : 0); }
  void Float(float value);
  void VarLength(uint32_t value);  // 7 bits a byte, lowest group first
  void String(const std::string& value);
  void Vec3(engine::Vec3 value);
  void Quat(engine::Quat value);  // x, y, z, w

  // Overwrites four bytes already written (the block's length).
  void PatchInt(size_t at, int32_t value);
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class SaveReader {
 public:
  explicit SaveReader(std::span<const uint8_t> data, size_t at = 0) : data_(data), at_(at) {}

  uint8_t Byte();
  int32_t Int();
  bool Bool() { return Byte() != 0; }
  float Float();
  uint32_t VarLength();
  std::string String();
  engine::Vec3 Vec3();
  engine::Quat Quat();

  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }
  bool at_end() const { return at_ >= data_.size(); }
  size_t position() const { return at_; }
  size_t remaining() const { return failed_ || at_ > data_.size() ? 0 : data_.size() - at_; }
  // The next byte without reading it; 0 at the end.
  uint8_t Peek() const { return at_end() ? 0 : data_[at_]; }

 private:
  bool Take(size_t count);

  std::span<const uint8_t> data_;
  size_t at_ = 0;
  bool failed_ = false;
};

#pragma once
// A picture for materials: RGBA pixels, top row first (texture position (0, 0)
// is the top left), with how it repeats at its edges and how it is filtered. The render system uploads it on
// first use and again after any change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine::render {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Nearest, Linear };

class Texture {
 public:
  // Throws std::invalid_argument when the pixels do not fill width x height.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
  // Throws std::runtime_error when the file is missing or is not a picture.
  static std::shared_ptr<Texture> FromPng(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // One pixel as 0..1 RGBA; (0, 0) is the top left.
  Vec4 Pixel(int x, int y) const;

  TextureWrap wrap() const { return wrap_; }
  TextureFilter filter() const { return filter_; }
  void SetWrap(TextureWrap wrap);
  void SetFilter(TextureFilter filter);
  void SetPixels(std::vector<uint8_t> rgba);  // same size
  unsigned long long version() const { return version_; }

 private:
  Texture(int width, int height, std::vector<uint8_t> rgba);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  TextureWrap wrap_ = TextureWrap::Repeat;
  TextureFilter filter_ = TextureFilter::Linear;
  unsigned long long version_ = 0;
};

}  // namespace engine::render

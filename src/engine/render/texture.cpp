/*
 * Builds pictures from raw RGBA bytes or a PNG file, then reads or replaces their contents. Both
 * factories end in FromPixels, so the byte count matches width and height from the start, and
 * SetPixels keeps it so. Each setter raises the version, which tells a reader that something
 * changed.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include <fmt/format.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine::render {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Widening to size_t before multiplying keeps a large picture from overflowing int; a 2x2
  // picture needs 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    throw std::invalid_argument(fmt::format("A {}x{} picture needs {} bytes, not {}.", width, height,
                                            size_t(width) * height * 4, rgba.size()));
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
}

std::shared_ptr<Texture> Texture::FromPng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the copy below can count four bytes per
  // pixel.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data)
    throw std::runtime_error(
        fmt::format("The picture {} could not be read ({}).", path, stbi_failure_reason()));
  std::vector<uint8_t> rgba(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return FromPixels(width, height, std::move(rgba));
}

Vec4 Texture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range(
        fmt::format("There is no pixel ({}, {}) in a {}x{} picture.", x, y, width_, height_));
  // Rows lie one after another: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
  // 36.
  const size_t at = (static_cast<size_t>(y) * width_ + x) * 4;
  return Vec4{pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]} / 255.0f;
}

void Texture::SetWrap(TextureWrap wrap) {
  wrap_ = wrap;
  ++version_;
}

void Texture::SetFilter(TextureFilter filter) {
  filter_ = filter;
  ++version_;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != pixels_.size())
    throw std::invalid_argument(
        fmt::format("New pixels must keep the picture's size of {} bytes.", pixels_.size()));
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace engine::render

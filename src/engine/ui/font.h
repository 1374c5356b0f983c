#pragma once
// The interface's typeface: glyph metrics and an atlas of rendered glyphs,
// both filled on demand for each pixel size, so Chinese costs only what is shown.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/math.h"
#include "engine/ui/texture.h"

namespace engine::ui {

struct Glyph {
  float advance = 0;  // pixels
  Vec2 bearing{0};    // left edge and top above the baseline, pixels
  Vec2 size{0};       // bitmap size, pixels
  Vec2 uv_min{0}, uv_max{0};
  bool in_atlas = false;
  uint32_t atlas_generation = 0;
};

struct LineMetrics {
  float ascender = 0;   // pixels above the baseline
  float descender = 0;  // pixels below, positive
  float height = 0;     // baseline to baseline
};

class FontLibrary {
 public:
  // Loads the first typeface of the list that opens; without one, text still
  // measures (with fixed-width boxes) but draws nothing.
  FontLibrary();
  explicit FontLibrary(const std::string& path);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  bool loaded() const;
  const Glyph& Metrics(char32_t code, int pixels, bool bold);
  // The glyph with its place in the atlas; may rebuild the atlas when full.
  const Glyph& Rendered(char32_t code, int pixels, bool bold);
  LineMetrics Line(int pixels);
  Texture& atlas() { return *atlas_; }
  uint32_t atlas_generation() const { return generation_; }

 private:
  struct Face;
  using Key = uint64_t;
  static Key MakeKey(char32_t code, int pixels, bool bold) {
    return (uint64_t(code) << 16) | (uint64_t(pixels & 0x7fff) << 1) | (bold ? 1u : 0u);
  }
  bool Place(Glyph& glyph, char32_t code, int pixels, bool bold);

  std::unique_ptr<Face> face_;
  std::map<Key, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  uint32_t generation_ = 1;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
};

// Text sizes stay in this range of pixels, whatever a layout or a canvas scale asks.
inline constexpr int kMinPixels = 4;
inline constexpr int kMaxPixels = 256;

}  // namespace engine::ui

#pragma once
// Lines and glyph positions for a run of styled text in a box: wrapping at
// spaces, and between any two Chinese characters, which need no spaces.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine::ui {

class FontLibrary;

struct TextRun {
  std::u32string text;
  Vec4 color{1};
  float size = 28;  // canvas units
  bool bold = false;
};

struct PlacedGlyph {
  char32_t code;
  int run;
  int pixels;
  float x;  // from the line's left edge
  float advance;
};

struct TextLine {
  size_t begin = 0, end = 0;  // glyph indices
  float width = 0;
  float ascender = 0;
  float height = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  Vec2 size{0};  // pixels
};

// `max_width` < 0 lays out without wrapping. Sizes are multiplied by `pixels_per_unit`.
TextLayout LayoutText(FontLibrary& fonts, const std::vector<TextRun>& runs, float pixels_per_unit,
                      float max_width);

// UTF-8 to code points; bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
// Whether text may break before or after this character without a space.
bool IsIdeographic(char32_t c);

}  // namespace engine::ui

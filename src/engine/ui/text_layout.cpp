/*
 * Turns styled runs into one flat array of glyphs plus lines that index into it, all in pixels.
 * LayoutText walks the code points with a pen and remembers the last place a break was allowed. At
 * a newline, an overflow or the end, CloseLine measures the range and adds it to the total size.
 * Glyphs are only appended, so the indices in finished lines stay valid.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include <utf8.h>

#include "engine/ui/font.h"

namespace engine::ui {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Ends the line at glyph `end`, measuring what it holds.
void CloseLine(TextLayout& out, FontLibrary& fonts, size_t begin, size_t end, int empty_pixels) {
  TextLine line;
  line.begin = begin;
  line.end = end;
  const float left = begin < end ? out.glyphs[begin].x : 0;
  int biggest = 0;
  for (size_t i = begin; i < end; ++i) {
    PlacedGlyph& g = out.glyphs[i];
    g.x -= left;
    biggest = std::max(biggest, g.pixels);
    // Trailing spaces add no width: with advances of 10, "ab " measures 20, not 30.
    if (!IsSpace(g.code)) line.width = std::max(line.width, g.x + g.advance);
  }
  // A line without glyphs, such as a blank one between two newlines, still gets a height from the
  // size passed in.
  const LineMetrics m = fonts.Line(biggest ? biggest : empty_pixels);
  line.ascender = m.ascender;
  line.height = m.height;
  out.lines.push_back(line);
  out.size.x = std::max(out.size.x, line.width);
  out.size.y += m.height;
}

}  // namespace

bool IsIdeographic(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
         (c >= 0x20000 && c <= 0x2fa1f);
}

TextLayout LayoutText(FontLibrary& fonts, const std::vector<TextRun>& runs, float pixels_per_unit,
                      float max_width) {
  TextLayout out;
  size_t line_begin = 0;
  size_t last_break = 0;  // a glyph index where a new line may start; 0 none yet on this line
  float pen = 0;
  int last_pixels = kMinPixels;
  for (size_t r = 0; r < runs.size(); ++r) {
    const int pixels = std::clamp(int(std::lround(runs[r].size * pixels_per_unit)), kMinPixels, kMaxPixels);
    last_pixels = pixels;
    for (char32_t c : runs[r].text) {
      if (c == U'\n') {
        CloseLine(out, fonts, line_begin, out.glyphs.size(), pixels);
        line_begin = out.glyphs.size();
        last_break = 0;
        pen = 0;
        continue;
      }
      if (c < 0x20) continue;
      const float advance = fonts.Metrics(c, pixels, runs[r].bold).advance;
      const size_t index = out.glyphs.size();
      if (IsIdeographic(c) && index > line_begin) last_break = index;
      // A line must already hold a glyph before it can overflow, so a box narrower than one
      // character still makes progress. Spaces may hang past the edge.
      const bool overflows = max_width >= 0 && pen + advance > max_width && index > line_begin && !IsSpace(c);
      if (overflows) {
        // With advances of 10 and a limit of 45, "ab cde" overflows at d: the cut falls at index
        // 3, c moves from 30 to 0 and d lands at 10. A word with no break on its line is cut
        // before the overflowing glyph.
        const size_t cut = last_break > line_begin ? last_break : index;
        CloseLine(out, fonts, line_begin, cut, pixels);
        line_begin = cut;
        // Spaces at a break belong to neither line.
        while (line_begin < out.glyphs.size() && IsSpace(out.glyphs[line_begin].code)) ++line_begin;
        const float left = line_begin < out.glyphs.size() ? out.glyphs[line_begin].x : pen;
        for (size_t i = line_begin; i < out.glyphs.size(); ++i) out.glyphs[i].x -= left;
        pen -= left;
        last_break = 0;
      }
      out.glyphs.push_back({c, int(r), pixels, pen, advance});
      pen += advance;
      if (IsSpace(c) || IsIdeographic(c)) last_break = out.glyphs.size();
    }
  }
  CloseLine(out, fonts, line_begin, out.glyphs.size(), last_pixels);
  // Glyphs skipped at breaks are left out of every line.
  return out;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::string clean;
  clean.reserve(utf8.size());
  // The checked utf8to32 below throws on malformed input, so bad bytes are replaced first.
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(clean), char32_t{0xfffd});
  std::u32string out;
  out.reserve(clean.size());
  utf8::utf8to32(clean.begin(), clean.end(), std::back_inserter(out));
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    // append throws on surrogates and on values past U+10FFFF.
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = 0xfffd;
    utf8::append(c, std::back_inserter(out));
  }
  return out;
}

}  // namespace engine::ui

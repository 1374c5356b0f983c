/*
 * Lays out text and paints it as one quad per visible glyph. Runs splits the string into stretches
 * of one style: a single run for plain text, several for rich text, where tags push and pop styles
 * on a stack. Fit lays the runs out, shrinking them if asked, and remembers the last result. Paint
 * then aligns the lines in the box and fetches each glyph from the font's atlas.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/font.h"

namespace engine::ui {

namespace {

constexpr float kFitEpsilon = 0.5f;  // pixels of rounding a box may lose

// Width is not tested when wrapping, because the layout was already given the box's width to break
// at.
bool Fits(const TextLayout& layout, Vec2 box, bool wrap) {
  return layout.size.y <= box.y + kFitEpsilon && (wrap || layout.size.x <= box.x + kFitEpsilon);
}

struct Style {
  Vec4 color;
  float size;
  bool bold;
  char kind;  // which tag opened it: 'c', 's', 'b'
};

// Reads a tag at `at` ('<' there); returns its length, or 0 when it is not one of ours.
size_t ReadTag(std::u32string_view s, size_t at, std::vector<Style>& stack) {
  const size_t close = s.find(U'>', at);
  // The length limit keeps a stray '<' from swallowing text up to some distant '>'.
  if (close == std::u32string_view::npos || close - at > 32) return 0;
  const std::string tag = EncodeUtf8(s.substr(at + 1, close - at - 1));
  Style top = stack.back();
  auto pop = [&](char kind) {
    // Closes a tag only if it is the innermost open one. The bottom entry, the component's own
    // style, stays, so back() is valid throughout.
    if (stack.size() > 1 && stack.back().kind == kind) stack.pop_back();
  };
  if (tag == "b") {
    top.bold = true, top.kind = 'b';
    stack.push_back(top);
  } else if (tag == "/b") {
    pop('b');
  } else if (tag.starts_with("color=#")) {
    // Keeps the '#' for ParseColor and multiplies by the enclosing alpha, so coloured words fade
    // with the rest of the text.
    top.color = ParseColor(std::string_view(tag).substr(6)) * Vec4{1, 1, 1, top.color.a};
    top.kind = 'c';
    stack.push_back(top);
  } else if (tag == "/color") {
    pop('c');
  } else if (tag.starts_with("size=")) {
    float size = 0;
    auto [end, error] = std::from_chars(tag.data() + 5, tag.data() + tag.size(), size);
    // Written as a negation so that NaN is refused along with zero and negative sizes. A refused
    // tag is shown as ordinary text.
    if (error != std::errc{} || end != tag.data() + tag.size() || !(size > 0)) return 0;
    top.size = size, top.kind = 's';
    stack.push_back(top);
  } else if (tag == "/size") {
    pop('s');
  } else {
    return 0;
  }
  // Counts both brackets: "<b>" has its '>' two places on and gives 3.
  return close - at + 1;
}

}  // namespace

std::vector<TextRun> Text::Runs() const { return {TextRun{DecodeUtf8(text), color, size, bold}}; }

TextLayout Text::Fit(FontLibrary& fonts, Vec2 box, float pixels_per_unit) const {
  FitKey key{text, size, min_size, bold, wrap, best_fit, box, pixels_per_unit};
  // One result is kept: while text, sizes, flags, box and scale are the same, repeated calls skip
  // the layout.
  if (fit_valid_ && key == fit_key_) return fit_;
  fit_key_ = std::move(key);
  fit_ = FitUncached(fonts, box, pixels_per_unit);
  fit_valid_ = true;
  return fit_;
}

TextLayout Text::FitUncached(FontLibrary& fonts, Vec2 box, float pixels_per_unit) const {
  std::vector<TextRun> runs = Runs();
  const float width = wrap ? box.x : -1;
  TextLayout layout = LayoutText(fonts, runs, pixels_per_unit, width);
  if (!best_fit || Fits(layout, box, wrap)) return layout;
  // One pixel at a time from the largest: sizes are few and layouts cheap.
  const int start = int(std::lround(size * pixels_per_unit));
  const int floor = std::max(kMinPixels, int(std::lround(min_size * pixels_per_unit)));
  // Size 20 at scale 2 with a minimum of 10 tries 39 down to 20 pixels. If none fits, the smallest
  // tried is returned and may overflow the box.
  for (int pixels = start - 1; pixels >= floor; --pixels) {
    const float factor = float(pixels) / float(start);
    // Shrunk from the original runs each time, so factors do not compound and sizes set by tags
    // keep their proportions.
    std::vector<TextRun> smaller = runs;
    for (TextRun& run : smaller) run.size *= factor;
    layout = LayoutText(fonts, smaller, pixels_per_unit, width);
    if (Fits(layout, box, wrap)) break;
  }
  return layout;
}

void Text::Paint(DrawList& out, const PaintContext& context) {
  if (!context.fonts || text.empty()) return;
  FontLibrary& fonts = *context.fonts;
  const Rect& box = context.rect;
  const TextLayout layout = Fit(fonts, box.size(), context.pixel_scale.y);
  // Glyphs refer to their run by index, so this must be the same split that the layout was made
  // from.
  const std::vector<TextRun> runs = Runs();
  float top = box.max.y;
  // With y up, text 40 tall in a box from 0 to 100 starts at 50 + 20 = 70, and each line then
  // moves top down.
  if (vertical == VerticalAlign::Middle) top = box.center().y + layout.size.y * 0.5f;
  if (vertical == VerticalAlign::Bottom) top = box.min.y + layout.size.y;
  for (const TextLine& line : layout.lines) {
    float left = box.min.x;
    if (horizontal == HorizontalAlign::Center) left = box.center().x - line.width * 0.5f;
    if (horizontal == HorizontalAlign::Right) left = box.max.x - line.width;
    // Whole pixels here and in the glyph's x keep bitmap and screen pixels aligned, so the text
    // stays sharp.
    const float baseline = std::round(top - line.ascender);
    for (size_t i = line.begin; i < line.end; ++i) {
      const PlacedGlyph& p = layout.glyphs[i];
      const TextRun& run = runs[size_t(p.run)];
      const Glyph& g = fonts.Rendered(p.code, p.pixels, run.bold);
      if (!g.in_atlas || g.size.x <= 0) continue;
      Quad q;
      // The bearing is the top above the baseline: baseline 50, bearing 12 and height 15 give 47
      // to 62.
      q.rect.min = {std::round(left + p.x) + g.bearing.x, baseline + g.bearing.y - g.size.y};
      q.rect.max = q.rect.min + g.size;
      q.color = run.color * Vec4{1, 1, 1, context.alpha};
      q.texture = &fonts.atlas();
      q.uv = Rect{g.uv_min, g.uv_max};
      q.clip = context.clip;
      out.Add(q);
    }
    top -= line.height;
  }
}

std::vector<TextRun> RichText::Runs() const {
  const std::u32string all = DecodeUtf8(text);
  std::vector<Style> stack{{color, size, bold, ' '}};
  std::vector<TextRun> runs;
  auto append = [&](char32_t c) {
    const Style& s = stack.back();
    // A run starts only where the style really differs, so a tag that changes nothing does not
    // split the text.
    if (runs.empty() || runs.back().color != s.color || runs.back().size != s.size ||
        runs.back().bold != s.bold)
      runs.push_back({{}, s.color, s.size, s.bold});
    runs.back().text.push_back(c);
  };
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == U'<')
      if (size_t length = ReadTag(all, i, stack)) {
        // One less than the tag's length, since the loop adds the last step.
        i += length - 1;
        continue;
      }
    append(all[i]);
  }
  return runs;
}

std::string RichText::shown_text() const {
  std::u32string shown;
  for (const TextRun& run : Runs()) shown += run.text;
  return EncodeUtf8(shown);
}

}  // namespace engine::ui

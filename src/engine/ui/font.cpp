/*
 * Turns character codes into advances and bitmaps with FreeType, on demand, and packs the bitmaps
 * into one square single-channel atlas. Metrics fills a cache entry with the advance; Rendered
 * starts from that entry and has Place draw the glyph and copy it into the atlas. Glyphs sit side
 * by side on shelves, and when one finds no room the whole atlas is emptied and the generation
 * raised. An entry is therefore current only while its generation equals the library's. Without a
 * typeface the metrics are made up from the pixel size.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/platform/log.h"

namespace engine::ui {

namespace {

// The system's typeface with Latin, Chinese and the pad symbols.
constexpr std::array kTypefaces = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};
constexpr int kAtlasSize = 1024;
constexpr int kGlyphPadding = 1;  // keeps linear filtering from bleeding between glyphs

}  // namespace

struct FontLibrary::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int current_pixels = 0;

  // FreeType calls return zero on success, so a true test here means failure. The library is kept
  // when a path fails, and the next path tried reuses it.
  bool Open(const char* path) {
    if (!library && FT_Init_FreeType(&library)) return false;
    if (FT_New_Face(library, path, 0, &face)) {
      face = nullptr;
      return false;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return true;
  }
  void SetSize(int pixels) {
    if (pixels == current_pixels) return;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    current_pixels = pixels;
  }
  // The face goes first: closing the library also frees its faces, which would leave this pointer
  // dangling.
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontLibrary::FontLibrary() : face_(std::make_unique<Face>()) {
  atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, PixelFormat::Alpha8);
  for (const char* path : kTypefaces)
    if (face_->Open(path)) return;
  Log("ui: no typeface found; text will be invisible");
}

FontLibrary::FontLibrary(const std::string& path) : face_(std::make_unique<Face>()) {
  atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, PixelFormat::Alpha8);
  if (!face_->Open(path.c_str())) Log("ui: cannot open typeface {}", path);
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::loaded() const { return face_->face != nullptr; }

LineMetrics FontLibrary::Line(int pixels) {
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  if (!loaded()) return {pixels * 0.8f, pixels * 0.2f, pixels * 1.2f};
  face_->SetSize(pixels);
  const FT_Size_Metrics& m = face_->face->size->metrics;
  // FreeType gives these in 1/64 pixel and the descender as negative below the baseline, hence the
  // division and the changed sign.
  return {m.ascender / 64.0f, -m.descender / 64.0f, m.height / 64.0f};
}

const Glyph& FontLibrary::Metrics(char32_t code, int pixels, bool bold) {
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  // One lookup both finds and inserts. Map nodes stay where they are, so references handed out
  // earlier survive later insertions.
  auto [it, fresh] = glyphs_.try_emplace(MakeKey(code, pixels, bold));
  Glyph& g = it->second;
  if (!fresh) return g;
  if (!loaded()) {
    // Codes below 0x2e80 get half a square and the rest a full one: at 20 pixels, 10 and 20.
    g.advance = pixels * (code < 0x2e80 ? 0.5f : 1.0f);
    return g;
  }
  face_->SetSize(pixels);
  FT_Face f = face_->face;
  // The entry stays cached with advance 0, so a glyph that fails to load is not tried again here.
  if (FT_Load_Char(f, code, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP)) return g;
  g.advance = f->glyph->advance.x / 64.0f + (bold ? pixels / 16.0f : 0);
  return g;
}

const Glyph& FontLibrary::Rendered(char32_t code, int pixels, bool bold) {
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  Metrics(code, pixels, bold);
  Glyph& g = glyphs_[MakeKey(code, pixels, bold)];
  // The flag alone is not enough: it stays true after the atlas is emptied, and the generation
  // then shows that the place is gone.
  if (!loaded() || (g.in_atlas && g.atlas_generation == generation_)) return g;
  if (!Place(g, code, pixels, bold)) {
    // The atlas is full: start again with only what is asked from now on.
    std::fill(atlas_->pixels().begin(), atlas_->pixels().end(), uint8_t{0});
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
    // Makes all earlier placements stale at once without walking the cache; their advances remain
    // valid.
    ++generation_;
    Place(g, code, pixels, bold);
  }
  atlas_->MarkChanged();
  return g;
}

// Returns false only for lack of room. A glyph that cannot be loaded or rendered returns true, so
// the atlas is not emptied in vain.
bool FontLibrary::Place(Glyph& g, char32_t code, int pixels, bool bold) {
  face_->SetSize(pixels);
  FT_Face f = face_->face;
  if (FT_Load_Char(f, code, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP)) return true;
  // The strength is in 1/64 pixel and matches the extra advance in Metrics: at 32 pixels it is
  // 128, or 2 pixels.
  if (bold && f->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&f->glyph->outline, FT_Pos(pixels * 64 / 16));
  if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL)) return true;
  const FT_Bitmap& bm = f->glyph->bitmap;
  const int w = int(bm.width), h = int(bm.rows);
  g.bearing = {float(f->glyph->bitmap_left), float(f->glyph->bitmap_top)};
  g.size = {float(w), float(h)};
  g.in_atlas = true;
  g.atlas_generation = generation_;
  // A blank such as the space counts as placed but takes no room.
  if (w == 0 || h == 0) return true;
  // Starts a new shelf above the tallest glyph of this one: at x 1000 a glyph 30 wide would need
  // 1031 of 1024.
  if (shelf_x_ + w + kGlyphPadding > kAtlasSize) {
    shelf_x_ = 0;
    shelf_y_ += shelf_height_ + kGlyphPadding;
    shelf_height_ = 0;
  }
  if (shelf_y_ + h + kGlyphPadding > kAtlasSize || w + kGlyphPadding > kAtlasSize) {
    g.in_atlas = false;
    return false;
  }
  // Copied row by row, since the bitmap's pitch may differ from its width.
  auto& pixels_out = atlas_->pixels();
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels_out[size_t(shelf_y_ + row) * kAtlasSize + size_t(shelf_x_)],
                bm.buffer + ptrdiff_t(row) * bm.pitch, size_t(w));
  g.uv_min = Vec2{float(shelf_x_), float(shelf_y_)} / float(kAtlasSize);
  g.uv_max = Vec2{float(shelf_x_ + w), float(shelf_y_ + h)} / float(kAtlasSize);
  shelf_x_ += w + kGlyphPadding;
  shelf_height_ = std::max(shelf_height_, h);
  return true;
}

}  // namespace engine::ui

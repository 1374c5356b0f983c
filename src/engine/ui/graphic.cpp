/*
 * Turns images into quads for the draw list, scaling canvas units to pixels and fading colours by
 * the groups' alpha. An image without a texture becomes one plain quad, a sprite with a margin
 * becomes up to nine, and other sprites become one, shrunk to the picture's proportions if asked.
 * Colour strings are parsed here too.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <charconv>

namespace engine::ui {

namespace {

// The nine pieces of a sliced sprite: edges keep their pixel size, the middle stretches.
void PaintSliced(DrawList& out, const Quad& base, const Sprite& sprite, float scale) {
  const Texture& t = *sprite.texture;
  const Vec2 tex_size{float(t.width()), float(t.height())};
  const Vec4 b = sprite.border;
  // Edges shrink together when the rectangle is smaller than both edges.
  const Vec2 size = base.rect.size();
  // With margins of 20 and 20 in a rectangle 30 wide at scale 1, fit is 0.75: each edge gets 15
  // and the middle nothing. The inner maximum avoids dividing by zero when there is no margin.
  const float fit = std::min(
      {1.0f, size.x / std::max(1.0f, (b.x + b.z) * scale), size.y / std::max(1.0f, (b.y + b.w) * scale)});
  const float xs[4] = {base.rect.min.x, base.rect.min.x + b.x * scale * fit,
                       base.rect.max.x - b.z * scale * fit, base.rect.max.x};
  const float ys[4] = {base.rect.min.y, base.rect.min.y + b.y * scale * fit,
                       base.rect.max.y - b.w * scale * fit, base.rect.max.y};
  const Rect& uv = sprite.uv;
  // Texture coordinates use the full margin even when fit shrinks the edges on screen, so a narrow
  // edge shows its whole picture, squeezed.
  const float us[4] = {uv.min.x, uv.min.x + b.x / tex_size.x, uv.max.x - b.z / tex_size.x, uv.max.x};
  // v runs down from the top of the picture, y up the screen.
  const float vs[4] = {uv.max.y, uv.max.y - b.y / tex_size.y, uv.min.y + b.w / tex_size.y, uv.min.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Quad q = base;
      q.rect = Rect{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
      // Drops pieces with no area, such as the column of a zero margin.
      if (q.rect.size().x <= 0 || q.rect.size().y <= 0) continue;
      // The values in vs fall as the row rises, so row + 1 holds the smaller v and gives a proper
      // min and max.
      q.uv = Rect{{us[col], vs[row + 1]}, {us[col + 1], vs[row]}};
      out.Add(q);
    }
}

}  // namespace

Sprite Sprite::Region(std::shared_ptr<Texture> texture, Vec2 origin, Vec2 size, Vec4 border) {
  Sprite s;
  if (texture) {
    const Vec2 whole{float(texture->width()), float(texture->height())};
    // Origin (64, 0) and size (64, 32) in a 256 x 128 texture give (0.25, 0) to (0.5, 0.25).
    s.uv = Rect{origin / whole, (origin + size) / whole};
  }
  s.texture = std::move(texture);
  s.border = border;
  return s;
}

void Image::Paint(DrawList& out, const PaintContext& context) {
  const float scale = std::min(context.pixel_scale.x, context.pixel_scale.y);
  Quad q;
  q.rect = context.rect;
  q.clip = context.clip;
  q.color = color * Vec4{1, 1, 1, context.alpha};
  q.border_color = border_color * Vec4{1, 1, 1, context.alpha};
  // Held to half the shorter side, where the ends become half circles.
  q.radius = std::min(radius * scale, std::min(q.rect.size().x, q.rect.size().y) * 0.5f);
  q.border = border * scale;
  if (!sprite.texture) {
    out.Add(q);
    return;
  }
  q.texture = sprite.texture.get();
  q.uv = sprite.uv;
  if (sprite.border != Vec4{0}) {
    // The shader rounds and borders each quad by itself, so these would show on all the pieces,
    // inner seams included.
    q.radius = q.border = 0;
    PaintSliced(out, q, sprite, scale);
    return;
  }
  if (preserve_aspect) {
    const Vec2 picture =
        sprite.uv.size() * Vec2{float(sprite.texture->width()), float(sprite.texture->height())};
    const Vec2 size = q.rect.size();
    // The smaller ratio fits both ways: a 200 x 100 picture in a 100 x 100 box gives 0.5, so 100 x
    // 50 about the centre.
    const float fit = std::min(size.x / picture.x, size.y / picture.y);
    const Vec2 half = picture * fit * 0.5f;
    q.rect = Rect{q.rect.center() - half, q.rect.center() + half};
  }
  out.Add(q);
}

Vec4 ParseColor(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return Vec4{1};
  Vec4 c{1};
  for (size_t i = 0; i * 2 < hex.size(); ++i) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + i * 2, hex.data() + i * 2 + 2, value, 16);
    // Parsing stops at the first bad digit without an error, so "1g" is caught only by the end
    // check. With six digits the loop leaves alpha at 1.
    if (error != std::errc{} || end != hex.data() + i * 2 + 2) return Vec4{1};
    c[int(i)] = float(value) / 255.0f;
  }
  return c;
}

}  // namespace engine::ui

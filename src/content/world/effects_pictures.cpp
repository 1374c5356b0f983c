/*
 * Draws the effects' textures into RGBA byte buffers, which move into Texture::FromPixels when
 * full. The splash works out for each pixel how far it lies inside the nearest outline, and takes
 * both its soft edge and its two tones from that, on a transparent ground. The lava sheet is
 * opaque and sums sine waves that close over a tile and over the whole row of frames.
 */
#include "content/world/effects_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/math.h"
#include "engine/scene/random.h"

namespace content::effects {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Blood in the game's toy palette: a bright red with a lighter middle and a deeper rim.
constexpr engine::Vec3 kBloodMiddle{0.93f, 0.22f, 0.27f};
constexpr engine::Vec3 kBloodRim{0.66f, 0.05f, 0.12f};

void Put(std::vector<uint8_t>& rgba, int index, engine::Vec3 colour, float alpha) {
  const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  rgba[static_cast<size_t>(index) * 4 + 0] = byte(colour.r);
  rgba[static_cast<size_t>(index) * 4 + 1] = byte(colour.g);
  rgba[static_cast<size_t>(index) * 4 + 2] = byte(colour.b);
  rgba[static_cast<size_t>(index) * 4 + 3] = byte(alpha);
}

}  // namespace

std::shared_ptr<engine::render::Texture> SplashPicture(uint32_t seed, int pixels) {
  // The picture depends on the order of the draws below as well as on the seed: an added or moved
  // draw changes the splashes of existing seeds.
  engine::Random random(seed);
  const float phase_a = random.Range(0.f, kTwoPi), phase_b = random.Range(0.f, kTwoPi);
  const int lobes = random.Range(5, 8);
  struct Drop {
    engine::Vec2 at;
    float radius;
  };
  std::vector<Drop> drops;
  for (int i = 0, n = random.Range(4, 8); i < n; ++i) {
    // At most 0.45 + 0.05 = 0.5 from the middle, so the outline of a drop can touch the picture's
    // border but not cross it.
    const float angle = random.Range(0.f, kTwoPi), out = random.Range(0.36f, 0.45f);
    drops.push_back({{std::cos(angle) * out, std::sin(angle) * out}, random.Range(0.025f, 0.05f)});
  }
  std::vector<uint8_t> rgba(static_cast<size_t>(pixels * pixels) * 4, 0);
  const float pixel = 1.f / static_cast<float>(pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      // -0.5..0.5 across the picture.
      const engine::Vec2 p{(static_cast<float>(x) + 0.5f) * pixel - 0.5f,
                           (static_cast<float>(y) + 0.5f) * pixel - 0.5f};
      const float r = glm::length(p), angle = std::atan2(p.y, p.x);
      // Whole-number wave counts make the outline meet where atan2 jumps from pi to -pi. The
      // radius stays within 0.27 plus or minus 0.075, or 0.195 to 0.345.
      const float edge = 0.27f + 0.05f * std::sin(static_cast<float>(lobes) * angle + phase_a) +
                         0.025f * std::sin(static_cast<float>(2 * lobes + 1) * angle + phase_b);
      // Distance inside the nearest shape, negative outside.
      float inside = edge - r;
      for (const Drop& d : drops) inside = std::max(inside, d.radius - glm::length(p - d.at));
      // Half covered on the outline, full 0.75 pixel inside it and clear 0.75 pixel outside.
      const float alpha = std::clamp(inside / (1.5f * pixel) + 0.5f, 0.f, 1.f);
      if (alpha <= 0) continue;
      // Toon shading of a flat spill: a lighter middle, a firm band at the rim.
      const float depth = std::clamp(inside / 0.06f, 0.f, 1.f);
      // The rim is 0.35 * 0.06 = 0.021 wide, about 2.7 pixels at 128; the smallest drop, 0.025 in
      // radius, still has room for a lighter middle.
      const engine::Vec3 colour = depth > 0.35f ? kBloodMiddle : kBloodRim;
      Put(rgba, y * pixels + x, colour, alpha);
    }
  auto texture = engine::render::Texture::FromPixels(pixels, pixels, std::move(rgba));
  texture->SetWrap(engine::render::TextureWrap::Clamp);
  return texture;
}

std::shared_ptr<engine::render::Texture> LavaSheet(int tiles, int pixels) {
  const int width = tiles * pixels;
  std::vector<uint8_t> rgba(static_cast<size_t>(width * pixels) * 4, 0);
  const engine::Vec3 deep{0.75f, 0.12f, 0.02f}, glow{1.f, 0.55f, 0.08f}, hot{1.f, 0.93f, 0.55f};
  for (int tile = 0; tile < tiles; ++tile) {
    // One turn of the pattern over the whole sheet, so the loop has no seam.
    const float t = kTwoPi * static_cast<float>(tile) / static_cast<float>(tiles);
    for (int y = 0; y < pixels; ++y)
      for (int x = 0; x < pixels; ++x) {
        const float u = kTwoPi * static_cast<float>(x) / static_cast<float>(pixels);
        const float v = kTwoPi * static_cast<float>(y) / static_cast<float>(pixels);
        // Stays in 0..1, as 0.5 plus two terms of at most 0.25 either way. The whole multiples of
        // u and v also make each frame match itself at opposite edges.
        const float heat = 0.5f + 0.25f * std::sin(2 * u + t) * std::cos(v - t) +
                           0.25f * std::sin(3 * v + std::sin(u + 2 * t) + t);
        const engine::Vec3 colour =
            heat < 0.5f ? engine::Lerp(deep, glow, heat * 2) : engine::Lerp(glow, hot, heat * 2 - 1);
        // Rows span the sheet, not the tile: with 24 tiles of 32, tile 2 at x 5, y 1 is pixel 768
        // + 64 + 5 = 837.
        Put(rgba, y * width + tile * pixels + x, colour, 1);
      }
  }
  return engine::render::Texture::FromPixels(width, pixels, std::move(rgba));
}

}  // namespace content::effects

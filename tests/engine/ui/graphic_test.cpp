/*
 * Checks the quads an Image adds to a draw list and how colour strings are read. The image tests
 * call Paint directly with a context from At, with no canvas or UiSystem, and clear the list
 * before painting again.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

// The second rectangle reaches 10000 each way, so it holds every rectangle painted in these tests.
PaintContext At(Rect rect, float scale = 1) {
  return PaintContext{rect, Rect{Vec2{-1e4f}, Vec2{1e4f}}, Vec2{scale}, 1, nullptr};
}

TEST(UiImage, ASlicedPanelKeepsItsEdgesAndStretchesItsMiddle) {
  Image panel;
  panel.sprite.texture = std::make_shared<Texture>(64, 64, PixelFormat::Rgba8);
  panel.sprite.border = Vec4{16};
  DrawList out;
  panel.Paint(out, At(Rect{{0, 0}, {400, 200}}, 2));
  // Three columns by three rows, with the bottom left at index 0 and the middle at index 4.
  ASSERT_EQ(out.quads().size(), 9u);
  const Quad& corner = out.quads().front();  // bottom left
  EXPECT_EQ(corner.rect.size(), Vec2{32});   // 16 picture pixels at 2 screen pixels each
  EXPECT_NEAR(corner.uv.max.x, 16.f / 64, 1e-6f);
  const Quad& middle = out.quads()[4];
  // The 32-pixel edges on both sides come off each length, leaving 336 by 136.
  EXPECT_EQ(middle.rect.size(), (Vec2{400 - 64, 200 - 64}));
  // Smaller than both edges together, the edges shrink rather than cross.
  out.Clear();
  // Two edges would need 64 pixels where there are only 20.
  panel.Paint(out, At(Rect{{0, 0}, {20, 20}}, 2));
  for (const Quad& q : out.quads()) EXPECT_TRUE(q.rect.Inside(Rect{{0, 0}, {20, 20}}));
}

TEST(UiImage, RoundingIsCappedAtHalfTheShortSideAndInvisibleOnesAddNothing) {
  Image pill;
  pill.radius = 500;
  DrawList out;
  pill.Paint(out, At(Rect{{0, 0}, {300, 60}}));
  ASSERT_EQ(out.quads().size(), 1u);
  // Half of the 60-pixel side is 30, which replaces the 500 asked for.
  EXPECT_FLOAT_EQ(out.quads()[0].radius, 30);
  pill.color.a = 0;
  out.Clear();
  pill.Paint(out, At(Rect{{0, 0}, {300, 60}}));
  EXPECT_TRUE(out.quads().empty());
}

TEST(UiImage, ColoursReadFromHexAndAnythingElseIsWhite) {
  // The leading # may be left out, and six digits give an alpha of 1 while eight carry their own.
  // A wrong count of digits or a letter outside hex gives plain white.
  const struct {
    const char* hex;
    Vec4 expected;
  } cases[] = {{"#e5505a", {0xe5 / 255.f, 0x50 / 255.f, 0x5a / 255.f, 1}},
               {"ffd25780", {1, 0xd2 / 255.f, 0x57 / 255.f, 0x80 / 255.f}},
               {"#12345", Vec4{1}},
               {"#zz0000", Vec4{1}},
               {"", Vec4{1}}};
  for (const auto& c : cases) {
    const Vec4 got = ParseColor(c.hex);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-6f) << c.hex;
  }
}

}  // namespace
}  // namespace engine::ui

/*
 * Checks text from single layouts up to a whole drawn frame: best fit, line breaks, rich text
 * tags, the texts reported as visible and the refill of the glyph atlas. The earlier tests call
 * the layout and paint code directly with a font library of their own; the later ones put labels
 * on the fixture's canvas and ask the UI system what it shows or draws.
 */
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

TEST(UiText, BothLanguagesShrinkToFitTheirBox) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.loaded());
  const char* words[] = {"Return to the title screen and lose today's progress",
                         "返回标题画面，今天的进度将会丢失，确定吗？"};
  // The third box is the first at 1.5 pixels per unit: 260 by 80 units become 390 by 120 pixels,
  // and the fit is judged in pixels.
  const struct {
    Vec2 box;
    float pixels_per_unit;
  } boxes[] = {{{260, 80}, 1}, {{180, 56}, 1}, {{260, 80}, 1.5f}};
  for (const char* w : words)
    for (const auto& b : boxes) {
      SCOPED_TRACE(testing::Message() << w << " in " << b.box.x << "x" << b.box.y);
      Text text(w, 40);
      text.best_fit = true;
      text.min_size = 10;
      const Vec2 box = b.box * b.pixels_per_unit;
      const TextLayout fitted = text.Fit(fonts, box, b.pixels_per_unit);
      EXPECT_LE(fitted.size.x, box.x + 0.5f);
      EXPECT_LE(fitted.size.y, box.y + 0.5f);
      EXPECT_GE(fitted.lines.size(), 2u);
      EXPECT_LT(fitted.glyphs.front().pixels, 40 * b.pixels_per_unit);
      // The same text at its full size must overflow, which proves that the box was too small and
      // the fit above had work to do.
      text.best_fit = false;
      EXPECT_GT(text.Fit(fonts, box, b.pixels_per_unit).size.y, box.y);
    }
}

TEST(UiText, ChineseWrapsBetweenCharactersAndEnglishAtSpaces) {
  FontLibrary fonts;
  const float em = fonts.Metrics(U'中', 20, false).advance;
  ASSERT_GT(em, 0);
  // The limit is taken from the measured advance, so it suits whatever font is loaded. At 4.5
  // characters a line, ten characters break into 4, 4 and 2.
  TextLayout chinese = LayoutText(fonts, {TextRun{U"一二三四五六七八九十", Vec4{1}, 20}}, 1, em * 4.5f);
  ASSERT_EQ(chinese.lines.size(), 3u);
  EXPECT_EQ(chinese.lines[0].end - chinese.lines[0].begin, 4u);
  // The inner call measures "Sit Down" with no width limit; one pixel more leaves no room for
  // "here". The second line must then start with its h at x = 0, so the space at the break takes
  // up no width there.
  TextLayout english = LayoutText(fonts, {TextRun{U"Sit Down here", Vec4{1}, 20}}, 1,
                                  LayoutText(fonts, {TextRun{U"Sit Down", Vec4{1}, 20}}, 1, -1).size.x + 1);
  ASSERT_EQ(english.lines.size(), 2u);
  EXPECT_EQ(english.glyphs[english.lines[1].begin].code, U'h');
  EXPECT_FLOAT_EQ(english.glyphs[english.lines[1].begin].x, 0);
}

TEST(UiText, RichTextTagsStyleTheirRunsAndUnknownTagsStayAsWritten) {
  RichText label("<color=#e5505a>Danger</color> <b>now</b> <size=40>big</size> <i>x</i> a<b", 20);
  EXPECT_EQ(label.shown_text(), "Danger now big <i>x</i> a<b");
  FontLibrary fonts;
  const Rect box{Vec2{0}, Vec2{2000, 100}};
  DrawList list;
  label.Paint(list, PaintContext{box, box, Vec2{1}, 1, &fonts});
  ASSERT_FALSE(list.quads().empty());
  EXPECT_NEAR(list.quads().front().color.r, 0xe5 / 255.f, 1e-3f);  // the "D" of Danger
  float tallest = 0;
  for (const Quad& q : list.quads()) tallest = std::max(tallest, q.rect.size().y);
  EXPECT_GT(tallest, 24);  // the 40 of <size=40>
}

TEST_F(UiTest, TheListOfTextsOnShowSkipsHiddenAndOffScreenOnes) {
  MakeLabel(canvas, "Clock", "Time:8:50", {{0, 1}, {20, -20}, {200, 50}});
  // It starts 900 left of the canvas and is 200 wide, so no part of it reaches the screen.
  MakeLabel(canvas, "Away", "Nowhere", {{0, 1}, {-900, 0}, {200, 50}});
  Text& hint = MakeLabel(canvas, "Hint", "(△) 谈话", {{1, 0}, {-20, 20}, {200, 50}});
  Object& world_label = game.Create("NameTag");
  auto& world = world_label.AddComponent<Canvas>();
  world.render_mode = RenderMode::WorldSpace;
  world_label.AddComponent<RectTransform>().size_delta = {300, 60};
  Object& tag = game.Create("Tag", &world_label);
  tag.AddComponent<RectTransform>().Stretch();
  tag.AddComponent<RichText>("<b>Aoi</b>", 30);
  ui.SetViewProjection(Mat4{1});  // the label's origin is the middle of the screen
  EXPECT_EQ(ui.VisibleTexts(), (std::vector<std::string>{"Time:8:50", "(△) 谈话", "Aoi"}));
  hint.object().SetActive(false);
  // glm takes the numbers column by column, so the third column 0, 0, 1, 1 copies z into w. The
  // label at z = -5 gets w = -5, and a negative w marks a point behind the camera.
  ui.SetViewProjection(glm::scale(Mat4{1}, Vec3{1, 1, -1}) *
                       Mat4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0});
  world_label.transform().SetPosition({0, 0, -5});  // behind the camera
  EXPECT_EQ(ui.VisibleTexts(), std::vector<std::string>{"Time:8:50"});
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// Every glyph drawn points at inked pixels of the atlas.
bool GlyphsPointAtInk(const DrawList& list, Texture& atlas) {
  for (const Quad& q : list.quads()) {
    if (q.texture != &atlas) continue;
    // The width scales both axes, so this holds for a square atlas.
    const glm::ivec2 lo{q.uv.min * float(atlas.width())}, hi{q.uv.max * float(atlas.width())};
    int ink = 0;
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) ink += atlas.pixels()[size_t(y) * size_t(atlas.width()) + size_t(x)];
    if (ink == 0) return false;
  }
  return true;
}

TEST_F(UiTest, AFullGlyphAtlasDoesNotLeaveWrongGlyphsInTheFrame) {
  // Two pages of different characters, each most of the atlas at this size.
  auto page = [](char32_t first) {
    // 180 characters in a row: the pages run from 0x4e00 to 0x4eb3 and from 0x5e00 to 0x5eb3, so
    // they share none.
    std::u32string s;
    for (char32_t c = first; c < first + 180; ++c) s.push_back(c);
    return EncodeUtf8(s);
  };
  Text& text = MakeLabel(canvas, "Page", page(0x4e00), {{0.5f, 0.5f}, {0, 0}, {1280, 720}}, 60);
  // Best fit could shrink the glyphs, and the two pages might then fit the atlas together.
  text.best_fit = false;
  ui.BuildDrawList();
  const uint32_t first = ui.fonts().atlas_generation();
  text.text = page(0x5e00);
  const DrawList& list = ui.BuildDrawList();
  // Without a refill between the two frames the ink check below would prove nothing.
  ASSERT_NE(ui.fonts().atlas_generation(), first);
  EXPECT_TRUE(GlyphsPointAtInk(list, ui.fonts().atlas()));
}

}  // namespace
}  // namespace engine::ui

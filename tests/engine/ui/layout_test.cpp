/*
 * Checks the rectangles that anchors, pivots, sizes and scales give on screens of several shapes.
 * Each test places its nodes, runs Layout, and only then reads rect(), which is in screen pixels
 * with y growing upward from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

TEST_F(UiTest, CornerButtonsStayInTheirCornersFromNarrowToWideScreens) {
  const struct {
    int width, height;
  } screens[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2520, 1080}, {800, 600}};
  MakeButton(canvas, "OnPause", "II", {{1, 1}, {-16, -16}, {64, 64}});
  MakeButton(canvas, "OnJump_A", "A", {{1, 0}, {-24, 24}, {96, 96}});
  Image& wide = MakePanel(canvas, "Wide", {{0.5f, 0.5f}, {0, 0}, {1200, 600}});
  for (const auto& s : screens) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    ui.SetScreenSize(s.width, s.height);
    ui.Layout();
    const Vec2 screen{float(s.width), float(s.height)};
    // The smaller of the two ratios to 1280x720 is used, so neither direction overflows. For
    // 1024x768 that is min(0.8, 1.07) = 0.8, which turns the 16-unit margin into 12.8 pixels; for
    // 2520x1080 the height decides, with 1.5.
    const float scale = std::min(screen.x / 1280, screen.y / 720);
    const Rect pause = canvas.FindDeep("OnPause")->GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(pause.max.x, screen.x - 16 * scale, 0.01f);
    EXPECT_NEAR(pause.max.y, screen.y - 16 * scale, 0.01f);
    const Rect jump = canvas.FindDeep("OnJump_A")->GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(jump.max.x, screen.x - 24 * scale, 0.01f);
    // The button hangs from the bottom right corner, so its x offset is negative and its y offset
    // positive.
    EXPECT_NEAR(jump.min.y, 24 * scale, 0.01f);
    EXPECT_NEAR(jump.size().x, 96 * scale, 0.01f);
    // A layout made for 1280x720 fits whole on every shape of screen.
    const Rect screen_rect{Vec2{0}, screen};
    EXPECT_TRUE(pause.Inside(screen_rect));
    EXPECT_TRUE(wide.object().GetComponent<RectTransform>()->rect().Inside(screen_rect));
  }
}

TEST_F(UiTest, StretchedAnchorsFollowTheParentAndLocalScaleSitsOnThePivot) {
  Object& bar = MakeNode(canvas, "Bar", {});
  auto& rt = *bar.GetComponent<RectTransform>();
  rt.anchor_min = {0, 1};
  rt.anchor_max = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.size_delta = {-40, 100};  // 20 in from each side, 100 tall, along the top
  Object& half = MakeNode(bar, "Half", {{0, 0.5f}, {0, 0}, {200, 50}});
  // Shrinks the node after its size is worked out: 200 units at a screen scale of 2 and a local
  // scale of 0.5 come to 200 pixels.
  half.GetComponent<RectTransform>()->local_scale = Vec2{0.5f};
  ui.SetScreenSize(2560, 1440);
  ui.Layout();
  const Rect r = rt.rect();
  // This screen doubles the design size, so the 20-unit insets become 40 pixels: x runs from 40 to
  // 2560 - 40 = 2520. The pivot holds the top at 1440, and 100 units of height reach down to 1240.
  EXPECT_FLOAT_EQ(r.min.x, 40);
  EXPECT_FLOAT_EQ(r.max.x, 2520);
  EXPECT_FLOAT_EQ(r.max.y, 1440);
  EXPECT_FLOAT_EQ(r.min.y, 1240);
  const Rect h = half.GetComponent<RectTransform>()->rect();
  EXPECT_FLOAT_EQ(h.min.x, 40);  // the pivot on the left edge stays put
  EXPECT_FLOAT_EQ(h.size().x, 200);
  EXPECT_FLOAT_EQ(h.center().y, r.center().y);
}

TEST_F(UiTest, ThemedControlsAreNeverSmallerThanAFinger) {
  Button& tiny = MakeButton(canvas, "OnTiny", "x", {{0.5f, 0.5f}, {0, 0}, {20, 20}});
  ui.Layout();
  const Vec2 size = tiny.object().GetComponent<RectTransform>()->rect().size();
  // The floor holds for each axis on its own, so both are checked.
  EXPECT_GE(size.x, theme::kMinTouch);
  EXPECT_GE(size.y, theme::kMinTouch);
}

}  // namespace
}  // namespace engine::ui

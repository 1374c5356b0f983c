/*
 * Drives a scroll list of thirty buttons as a finger or a mouse wheel would and checks the row
 * layout, the scroll offset and which rows answer a tap. The fixture builds the rows and settles
 * one frame, and each button appends its number to a shared vector, so both the rows tapped and
 * their order can be compared.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/scroll_list.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// Thirty talk rows of 80 in a list 400 tall: most start below its bottom edge.
class ListTest : public UiTest {
 protected:
  static constexpr int kRows = 30;
  ListTest() : list(MakeScrollList(canvas, "List", {{0.5f, 0.5f}, {0, 0}, {500, 400}})) {
    for (int i = 1; i <= kRows; ++i) {
      Button& row = MakeButton(list.content->object(), "OnClick(" + std::to_string(i) + ")",
                               "Row " + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {0, 80}});
      // i is copied, since the loop variable is gone by the time a row is clicked.
      row.on_click = [this, i] { tapped.push_back(i); };
    }
    Settle();
  }
  // i must be 1 to kRows, as rows are found by the name the constructor gave them.
  Rect RowRect(int i) {
    return canvas.FindDeep("OnClick(" + std::to_string(i) + ")")->GetComponent<RectTransform>()->rect();
  }
  Rect ListRect() { return list.object().GetComponent<RectTransform>()->rect(); }
  ScrollList& list;
  std::vector<int> tapped;
};

TEST_F(ListTest, RowsStackFromTheTopWithSpacingAndPreferredHeights) {
  canvas.FindDeep("OnClick(2)")->AddComponent<LayoutElement>().preferred_height = 120;
  ui.Layout();
  EXPECT_FLOAT_EQ(RowRect(1).max.y, ListRect().max.y - list.padding);
  EXPECT_FLOAT_EQ(RowRect(1).min.y - RowRect(2).max.y, list.spacing);
  EXPECT_FLOAT_EQ(RowRect(2).size().y, 120);
  EXPECT_FLOAT_EQ(RowRect(3).size().y, 80);
}

TEST_F(ListTest, AFarRowIsListedAndFindControlScrollsItIntoViewForATap) {
  ui.Layout();
  EXPECT_FALSE(RowRect(kRows).Inside(ListRect()));
  EXPECT_TRUE(Shows("OnClick(30)"));
  ASSERT_TRUE(Tap("OnClick(30)"));
  EXPECT_EQ(tapped, std::vector<int>{30});
  EXPECT_TRUE(RowRect(kRows).Inside(ListRect()));
  // And back up to the first.
  ASSERT_TRUE(Tap("OnClick(1)"));
  EXPECT_EQ(tapped, (std::vector<int>{30, 1}));
  EXPECT_FLOAT_EQ(list.offset(), 0);
}

TEST_F(ListTest, RowsOutsideTheViewportAreClippedAndTakeNoTaps) {
  ui.Layout();
  // Nine rows of 80 lie above row 10, so it starts at least 720 below the list's top, well past
  // the 400 on show.
  const Rect hidden = RowRect(10);
  ASSERT_LT(hidden.max.y, ListRect().min.y);
  // Rectangles have y up and pointers y down on a screen 720 tall, so a centre at y = 100 is
  // touched at 620.
  const Vec2 at{hidden.center().x, 720 - hidden.center().y};
  TapAt(at);
  EXPECT_TRUE(tapped.empty());
  for (const Quad& q : ui.BuildDrawList().quads()) EXPECT_TRUE(q.clip.Inside(Rect{Vec2{0}, {1280, 720}}));
}

TEST_F(ListTest, DraggingScrollsWithoutClickingAndTheWheelStopsAtTheEnds) {
  ui.PointerDown(0, 640, 360);
  ui.PointerMove(0, 640, 300);  // finger up 60 pixels: the rows follow it
  ui.PointerMove(0, 640, 200);
  ui.PointerUp(0, 640, 200);
  EXPECT_TRUE(tapped.empty());
  // The finger ends 360 - 200 = 160 above its start, and the offset takes the whole of it.
  EXPECT_FLOAT_EQ(list.offset(), 160);
  ui.PointerMove(7, 640, 360);  // the mouse hovers over the list
  // A hundred notches outrun the list, so the offset has to stop at the content height less the
  // 400 of the viewport.
  for (int i = 0; i < 100; ++i) ui.Scroll(-1);
  ui.Layout();
  EXPECT_FLOAT_EQ(list.offset(), list.content_height() - 400);
  for (int i = 0; i < 100; ++i) ui.Scroll(1);
  ui.Layout();
  EXPECT_FLOAT_EQ(list.offset(), 0);
}

TEST_F(ListTest, ACoveredListOffersNoRows) {
  MakePanel(canvas, "Dialog", {{0.5f, 0.5f}, {0, 0}, {800, 600}});
  EXPECT_FALSE(Shows("OnClick(1)"));
  EXPECT_FALSE(Shows("OnClick(30)"));
  EXPECT_FALSE(ui.FindControl("OnClick(30)"));
}

}  // namespace
}  // namespace engine::ui

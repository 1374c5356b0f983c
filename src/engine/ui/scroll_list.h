#pragma once
// A vertical list in a clipped viewport: rows stacked from the top with
// spacing, scrolled by dragging or the wheel. The viewport is this object;
// the rows are the children of `content`.

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

class ScrollList final : public Component {
 public:
  Ref<RectTransform> content;
  float spacing = 8;  // canvas units between rows
  float padding = 8;  // above the first row and below the last
  float wheel_step = 60;

  float offset() const { return offset_; }  // canvas units scrolled down from the top
  void ScrollBy(float units) { offset_ += units; }
  float content_height() const { return content_height_; }

  // Places the rows and keeps the offset in range; the layout calls this
  // before it lays out the children.
  void Arrange(float viewport_height);
  // Scrolls the least that brings `row` (laid out) wholly into the viewport (laid out).
  void ScrollToShow(const Rect& row, const Rect& viewport, float pixels_per_unit);

 private:
  float offset_ = 0;
  float content_height_ = 0;
};

}  // namespace engine::ui

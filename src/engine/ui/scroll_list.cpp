/*
 * Stacks the active rows downwards from the top and moves the content by the scroll offset. Other
 * methods may push the offset out of range; Arrange brings it back, so it has to run after them
 * and before the children are laid out.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine::ui {

void ScrollList::Arrange(float viewport_height) {
  if (!content) return;
  float y = padding;
  bool first = true;
  for (Object* row : content->object().children()) {
    if (!row->active_self()) continue;
    auto* rt = row->GetComponent<RectTransform>();
    if (!rt) continue;
    const auto* element = row->GetComponent<LayoutElement>();
    // A negative preferred height means none is set, and the row's own height is used.
    const float height =
        element && element->preferred_height >= 0 ? element->preferred_height : rt->size_delta.y;
    if (!first) y += spacing;
    first = false;
    rt->anchor_min = {0, 1};
    rt->anchor_max = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->anchored_position = {0, -y};
    // The anchors span the full width, so this is a difference from it: padding 8 makes the row 16
    // narrower.
    rt->size_delta = {-2 * padding, height};
    y += height;
  }
  content_height_ = y + padding;
  // Content 500 in a viewport of 300 allows 0 to 200; content shorter than the viewport allows
  // only 0.
  offset_ = std::clamp(offset_, 0.0f, std::max(0.0f, content_height_ - viewport_height));
  RectTransform& c = *content;
  c.anchor_min = {0, 1};
  c.anchor_max = {1, 1};
  c.pivot = {0.5f, 1};
  c.anchored_position = {0, offset_};
  c.size_delta = {0, content_height_};
}

void ScrollList::ScrollToShow(const Rect& row, const Rect& viewport, float pixels_per_unit) {
  const float scale = std::max(pixels_per_unit, 1e-6f);
  // The padding comes along, so the first and last rows show as they do at the ends.
  const float margin = padding * scale;
  if (row.max.y > viewport.max.y) {
    // At scale 2 and padding 8, a row 20 pixels too high lowers the offset by (20 + 16) / 2 = 18
    // units.
    offset_ -= (row.max.y + margin - viewport.max.y) / scale;
  } else if (row.min.y < viewport.min.y) {
    offset_ += (viewport.min.y + margin - row.min.y) / scale;
  }
}

}  // namespace engine::ui

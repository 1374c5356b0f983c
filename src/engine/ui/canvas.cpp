/*
 * Turns anchors, pivot, offset and size into a rectangle measured from the parent's lower left
 * corner.
 */
#include "engine/ui/canvas.h"

namespace engine::ui {

RectTransform& RectTransform::Stretch(float inset) {
  anchor_min = Vec2{0};
  anchor_max = Vec2{1};
  pivot = Vec2{0.5f};
  anchored_position = Vec2{0};
  size_delta = Vec2{-2 * inset};
  return *this;
}

RectTransform& RectTransform::Anchor(Vec2 where, Vec2 position, Vec2 size) {
  anchor_min = anchor_max = pivot = where;
  anchored_position = position;
  size_delta = size;
  return *this;
}

Rect RectTransform::LocalRect(Vec2 parent_size) const {
  const Vec2 lo = anchor_min * parent_size;
  const Vec2 hi = anchor_max * parent_size;
  const Vec2 size = (hi - lo) + size_delta;
  const Vec2 anchor_point = lo + (hi - lo) * pivot;
  // In a 1280 by 720 parent, Anchor({1, 1}, {-10, -10}, {100, 50}) gives (1170, 660) to (1270,
  // 710).
  const Vec2 origin = anchor_point + anchored_position - size * pivot;
  return Rect{origin, origin + size};
}

}  // namespace engine::ui

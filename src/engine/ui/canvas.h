#pragma once
// The pieces a screen is laid out with. A canvas is an object tree: the
// canvas at its root, a rectangle transform on each object below it.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine::ui {

// A rectangle in screen pixels, y up from the bottom edge of the framebuffer.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool Inside(const Rect& o) const {
    return min.x >= o.min.x && max.x <= o.max.x && min.y >= o.min.y && max.y <= o.max.y;
  }
  Rect Intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
};

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas final : public Component {
 public:
  // Layouts are made for this size. The canvas grows past it on the longer
  // side, so a layout made for 16:9 keeps every edge-anchored control in reach
  // and everything centred whole, from 4:3 to 21:9.
  static constexpr Vec2 kReferenceSize{1280, 720};

  RenderMode render_mode = RenderMode::ScreenSpace;
  int sort_order = 0;  // higher draws later, on top
  // World space: world units per canvas unit, at the canvas object's position.
  float world_scale = 0.01f;

  // Set by the layout: canvas units to screen pixels, and the whole canvas.
  float scale() const { return scale_; }
  const Rect& rect() const { return rect_; }

 private:
  friend class UiSystem;
  float scale_ = 1;
  Rect rect_;
};

// Where a control sits inside its parent: anchors as fractions of the parent
// rectangle, then an offset of the pivot and a size in canvas units.
class RectTransform final : public Component {
 public:
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchored_position{0};
  Vec2 size_delta{100, 100};  // the size when both anchors meet; added to the anchored span otherwise
  Vec2 local_scale{1};

  // Fills the parent, with insets.
  RectTransform& Stretch(float inset = 0);
  // Anchors and pivots at one point of the parent (0..1 each way).
  RectTransform& Anchor(Vec2 where, Vec2 position, Vec2 size);

  // Set by the layout: the rectangle on screen, in pixels.
  const Rect& rect() const { return rect_; }
  // Screen pixels per canvas unit here, with the scales above.
  Vec2 pixel_scale() const { return pixel_scale_; }
  // The rectangle in the parent's canvas units, before scaling.
  Rect LocalRect(Vec2 parent_size) const;

 private:
  friend class UiSystem;
  Rect rect_;
  Vec2 pixel_scale_{1};
};

// Fades, and switches off pointer handling, for a whole subtree.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_pointer = true;
};

// A row of a scroll list asks for this height instead of its own size.
class LayoutElement final : public Component {
 public:
  float preferred_height = -1;  // negative: use the rectangle's own height
};

}  // namespace engine::ui

#pragma once
// What a frame of the interface draws, in order: rectangles that may be
// rounded, bordered, textured or glyphs, each clipped to a rectangle.

#include <memory>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/texture.h"

namespace engine::ui {

struct Quad {
  Rect rect;
  Vec4 color{1};
  float radius = 0;  // rounded corners, pixels
  float border = 0;  // border width inside the rectangle, pixels
  Vec4 border_color{0};
  Texture* texture = nullptr;
  Rect uv{Vec2{0}, Vec2{1}};  // texture coordinates, v down from the picture's top
  Rect clip;
};

class DrawList {
 public:
  void Clear() { quads_.clear(); }
  void Add(const Quad& quad) {
    if (quad.color.a <= 0 && quad.border_color.a <= 0) return;
    if (!quad.rect.Overlaps(quad.clip)) return;
    quads_.push_back(quad);
  }
  const std::vector<Quad>& quads() const { return quads_; }

 private:
  std::vector<Quad> quads_;
};

}  // namespace engine::ui

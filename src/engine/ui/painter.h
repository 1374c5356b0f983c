#pragma once
// Draws a draw list with GLES 3 in a few batches: one shader for rounded,
// bordered, textured rectangles and glyphs. Needs a current context.

#include <memory>

#include "engine/ui/draw_list.h"

namespace engine::ui {

class Painter {
 public:
  Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  // Draws over the bound framebuffer of `width` x `height` pixels.
  void Draw(const DrawList& list, int width, int height);

 private:
  struct Gl;
  std::unique_ptr<Gl> gl_;
};

}  // namespace engine::ui

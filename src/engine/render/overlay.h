#pragma once
// Something drawn over the 3D picture in the same frame: the interface canvases.
// The render system draws the scene into its own framebuffer, then every
// overlay in the order they were added, then shows or captures the result.

namespace engine::render {

struct OverlayContext {
  int width = 0;  // framebuffer size in pixels; the framebuffer is bound
  int height = 0;
};

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void DrawOverlay(const OverlayContext& context) = 0;
};

}  // namespace engine::render

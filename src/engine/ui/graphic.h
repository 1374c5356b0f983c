#pragma once
// Whatever a canvas draws: a graphic paints itself into the frame's draw list
// inside the rectangle the layout gave its object.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

class FontLibrary;

struct PaintContext {
  Rect rect;         // the object's rectangle, pixels
  Rect clip;         // nothing outside is drawn
  Vec2 pixel_scale;  // pixels per canvas unit
  float alpha = 1;   // the groups' alphas multiplied
  FontLibrary* fonts = nullptr;
};

class Graphic : public Component {
 public:
  Vec4 color{1};
  // Whether pointers stop at this graphic: a panel blocks what lies below it.
  bool raycast_target = true;

  virtual void Paint(DrawList& out, const PaintContext& context) = 0;
};

// A piece of a texture. `border` is the 9-slice margin, pixels of the
// picture (left, bottom, right, top): those edges keep their size.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect uv{Vec2{0}, Vec2{1}};
  Vec4 border{0};

  // The part of `texture` at `origin` (pixels from its top left) of `size` pixels.
  static Sprite Region(std::shared_ptr<Texture> texture, Vec2 origin, Vec2 size, Vec4 border = Vec4{0});
};

class Image final : public Graphic {
 public:
  Sprite sprite;     // no texture: a plain colour
  float radius = 0;  // rounded corners, canvas units
  float border = 0;  // an outline inside the edge, canvas units
  Vec4 border_color{0};
  bool preserve_aspect = false;

  void Paint(DrawList& out, const PaintContext& context) override;
};

// Colours from "#rrggbb" or "#rrggbbaa"; anything else is white.
Vec4 ParseColor(std::string_view hex);

}  // namespace engine::ui

#pragma once
// The interface service: finds the canvases, lays them out for the
// framebuffer, routes each finger to the topmost control under it, draws the
// canvases in order over the 3D picture, and tells a script what is on show.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"

namespace engine::ui {

class InputField;
class ScrollList;
class Painter;

class UiSystem final : public System, public render::Overlay {
 public:
  explicit UiSystem(Game& game);
  ~UiSystem() override;

  // ---- input, in framebuffer pixels with y down from the top, as windows give them
  void PointerDown(int id, float x, float y);
  void PointerMove(int id, float x, float y);  // a finger not down is a hovering mouse
  void PointerUp(int id, float x, float y);
  void Scroll(float dy);  // wheel notches, positive away from the user
  void TextInput(std::string_view utf8);
  void Backspace();
  void Submit();
  // While a field has the focus, keys only type.
  bool text_focus() const;
  InputField* focused_field() const;
  void Focus(InputField* field);
  // Whether a control has the text focus or is held down by a finger: a tap
  // on the world meanwhile is not the user's aim.
  bool control_selected() const;
  // Fingers (or mouse buttons) down on the screen now.
  size_t finger_count() const { return fingers_.size(); }

  // ---- what a finger could use now
  std::vector<std::string> VisibleControls();
  // The centre of the named control in framebuffer pixels (y down), scrolled
  // into view first; none when no finger could reach it.
  std::optional<Vec2> FindControl(std::string_view name);
  std::vector<std::string> VisibleTexts();

  // ---- taps on the world: a finger that goes down and up on one spot with no
  // interface under it taps what the main camera sees there.
  // The object with the collider that a tap at that point (framebuffer pixels,
  // y down) would reach; none when the interface is in the way or nothing is hit.
  Object* WorldObjectAt(Vec2 point);
  // The names of the objects with a Tappable component that a finger could
  // tap now, and the point to tap one at (framebuffer pixels, y down).
  std::vector<std::string> VisibleModels();
  std::optional<Vec2> FindModel(std::string_view name);

  // ---- layout and drawing
  // The size the next layout is made for; drawing sets it too.
  void SetScreenSize(int width, int height);
  // World-space canvases are placed through this; the camera sets it each frame.
  void SetViewProjection(const Mat4& view_projection) { view_projection_ = view_projection; }
  void Layout();
  // Builds the frame's draw list from a fresh layout.
  const DrawList& BuildDrawList();
  void DrawOverlay(const render::OverlayContext& context) override;
  // Frees the GL objects; call while the context is still current.
  void ReleaseGpu();
  FontLibrary& fonts() { return *fonts_; }

  void Input(Game& game) override;
  void SceneUnloading(Game& game) override;

 private:
  struct Node {
    Object* object;
    Rect rect;
    Rect clip;
    Vec2 pixel_scale;
    float alpha;
    bool interactable;
    bool blocks;
    ScrollList* list;  // the innermost list around this node
    size_t end;        // one past this node's last descendant
  };
  struct Hit {
    size_t node = SIZE_MAX;  // the topmost node that stops pointers
    Control* control = nullptr;
    ScrollList* list = nullptr;
  };
  struct Finger {
    Ref<Control> control;
    Ref<ScrollList> list;
    Vec2 start{0}, last{0};
    bool scrolling = false;
    bool over_world = false;  // went down where no interface stops it
  };

  void LayoutWithFields();
  void PaintNodes();
  void LayoutCanvas(Canvas& canvas);
  void Visit(Object& object, const Rect& parent, Vec2 parent_units, Vec2 scale, Rect clip, float alpha,
             bool interactable, bool blocks, ScrollList* list);
  Hit HitTest(Vec2 point) const;
  const Node* NodeOf(const Object* object) const;
  bool Usable(const Node& node, const Control& control) const;
  bool Reachable(size_t index);
  PointerEvent EventFor(int id, Vec2 point, Vec2 delta, const Control& control) const;
  Vec2 ToScreen(float x, float y) const { return {x, screen_.y - y}; }
  // The world object under a point of the laid-out screen (y up); the layout must be fresh.
  Object* WorldHit(Vec2 screen_point) const;
  void TapWorld(Vec2 screen_point);
  std::optional<Vec2> ModelPoint(Object& model);

  Game& game_;
  Vec2 screen_{Canvas::kReferenceSize};
  Mat4 view_projection_{1};
  std::vector<Node> nodes_;
  std::map<int, Finger> fingers_;
  Ref<InputField> focus_;
  Vec2 hover_{-1};
  std::unique_ptr<FontLibrary> fonts_;
  DrawList draw_list_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine::ui

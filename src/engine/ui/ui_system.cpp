/*
 * Flattens the scene's canvases into one list of nodes, parents before children, and paints or
 * reads texts from that list. Each layout rebuilds the list: a canvas works out its scale, then a
 * recursive walk hands rect, clip, alpha and input flags down to the children. Drawing sets the
 * screen size first, lays out, updates the controls' looks, paints the nodes in list order and
 * passes the result to the painter. Nodes hold plain object pointers, so the list must be laid out
 * afresh once objects have gone. Rects are in pixels with y up.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/game.h"
#include "engine/ui/input_field.h"
#include "engine/ui/painter.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
constexpr float kPressedScale = 0.95f;    // a pressed control sinks a little
constexpr float kInvisibleAlpha = 0.01f;  // fainter than this, nothing is on show
constexpr float kCaretWidth = 3;          // canvas units
constexpr float kCaretBlinkSeconds = 0.5f;

// A canvas nested in another is reached by its ancestor's walk; taking it as a root too would lay
// it out and paint it twice.
bool IsRootCanvas(const Canvas& canvas) {
  const Object* parent = canvas.object().parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}
}  // namespace

UiSystem::UiSystem(Game& game) : game_(game), fonts_(std::make_unique<FontLibrary>()) {}

// Defined here because the header only forward-declares Painter, and destroying the unique_ptr
// needs the complete type.
UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(int width, int height) {
  // A minimised window may report zero; at least one pixel keeps the canvas scale above zero,
  // since the layout divides by it.
  screen_ = Vec2{float(std::max(width, 1)), float(std::max(height, 1))};
}

void UiSystem::Layout() {
  nodes_.clear();
  std::vector<Canvas*> canvases;
  for (Canvas* c : game_.FindObjectsOfType<Canvas>())
    if (IsRootCanvas(*c)) canvases.push_back(c);
  // Lower orders come first and are painted first. The stable sort keeps canvases of equal order
  // in the sequence they were found, so they don't swap.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  for (Canvas* c : canvases) LayoutCanvas(*c);
}

void UiSystem::LayoutCanvas(Canvas& canvas) {
  const Rect screen{Vec2{0}, screen_};
  Object& root = canvas.object();
  if (canvas.render_mode == RenderMode::ScreenSpace) {
    // Scale to whichever side is shorter than the reference, so nothing is cut.
    canvas.scale_ = std::min(screen_.x / Canvas::kReferenceSize.x, screen_.y / Canvas::kReferenceSize.y);
    canvas.rect_ = screen;
    if (auto* rt = root.GetComponent<RectTransform>()) {
      rt->rect_ = screen;
      rt->pixel_scale_ = Vec2{canvas.scale_};
    }
    // The screen measured in canvas units. Were the reference 1000 by 500, a 2000 by 800 screen
    // would give a scale of min(2, 1.6) = 1.6 and 1250 by 500 units.
    const Vec2 units = screen_ / canvas.scale_;
    float alpha = 1;
    bool interactable = true, blocks = true;
    // The walk starts at the children, so the root's own groups are folded in here.
    for (CanvasGroup* group : root.GetComponents<CanvasGroup>()) {
      alpha *= group->alpha;
      interactable = interactable && group->interactable;
      blocks = blocks && group->blocks_pointer;
    }
    for (Object* child : root.children())
      Visit(*child, screen, units, Vec2{canvas.scale_}, screen, alpha, interactable, blocks, nullptr);
    return;
  }
  // A label in the world: the canvas stands upright at its object, sized by distance.
  const Vec3 at = root.transform().position();
  const Vec4 clip_at = view_projection_ * Vec4{at, 1};
  const Vec4 clip_up = view_projection_ * Vec4{at + Vec3{0, canvas.world_scale, 0}, 1};
  if (clip_at.w <= 1e-4f || clip_up.w <= 1e-4f) return;  // behind the camera
  auto to_pixels = [&](const Vec4& c) { return (Vec2{c} / c.w * 0.5f + 0.5f) * screen_; };
  const Vec2 centre = to_pixels(clip_at);
  // Pixels per canvas unit: the on-screen length of a step of world_scale straight up from the
  // canvas.
  const float scale = glm::length(to_pixels(clip_up) - centre);
  // Written as a negation so that a NaN scale is turned away as well.
  if (!(scale > 1e-4f)) return;
  canvas.scale_ = scale;
  auto* rt = root.GetComponent<RectTransform>();
  const Vec2 size = rt ? rt->size_delta : Vec2{200, 50};
  const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f};
  // The pivot lands on the projected point. A 200 by 50 label with a centred pivot at scale 2
  // reaches 200 pixels to each side and 50 up and down.
  canvas.rect_ = Rect{centre - size * pivot * scale, centre + size * (Vec2{1} - pivot) * scale};
  if (rt) rt->rect_ = canvas.rect_, rt->pixel_scale_ = Vec2{scale};
  // World labels never catch pointers: taps go to the world behind them.
  nodes_.push_back({&root, canvas.rect_, screen, Vec2{scale}, 1, false, false, nullptr, 0});
  // Kept as an index because the visits below append to nodes_, which may move its elements.
  const size_t index = nodes_.size() - 1;
  for (Object* child : root.children())
    Visit(*child, canvas.rect_, size, Vec2{scale}, screen, 1, false, false, nullptr);
  nodes_[index].end = nodes_.size();
}

void UiSystem::Visit(Object& object, const Rect& parent, Vec2 parent_units, Vec2 scale, Rect clip,
                     float alpha, bool interactable, bool blocks, ScrollList* list) {
  // Returning here drops the whole subtree, so the object's own flag is enough.
  if (!object.active_self() || object.destroying()) return;
  Rect rect = parent;
  Vec2 units = parent_units;
  auto* rt = object.GetComponent<RectTransform>();
  if (rt) {
    const Rect local = rt->LocalRect(parent_units);
    const Vec2 parent_scale = scale;
    scale *= rt->local_scale;
    // Units stay unscaled: children lay out against the size before local_scale, which reaches
    // them through scale instead.
    units = local.size();
    // Scaling is about the pivot, as a layout expects when it pops a panel open.
    const Vec2 pivot_point = parent.min + (local.min + local.size() * rt->pivot) * parent_scale;
    // Along one axis, with a parent at 0 and scale 1, a local span of 100 to 200, a centred pivot
    // and local_scale 2 give a pivot point of 150 and a rect from 50 to 250.
    rect.min = pivot_point - local.size() * rt->pivot * scale;
    rect.max = rect.min + local.size() * scale;
  }
  if (auto* control = object.GetComponent<Control>();
      control && control->pressed() && control->SinksWhenPressed()) {
    // A control 200 pixels wide becomes 190, drawn in by 5 on each side; scale and units are left
    // as they were.
    const Vec2 half = rect.size() * (0.5f * kPressedScale);
    rect = Rect{rect.center() - half, rect.center() + half};
  }
  if (rt) rt->rect_ = rect, rt->pixel_scale_ = scale;
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a flag once false stays false for all
    // descendants.
    alpha *= group->alpha;
    interactable = interactable && group->interactable;
    blocks = blocks && group->blocks_pointer;
  }
  auto* own_list = object.GetComponent<ScrollList>();
  if (own_list && own_list->enabled()) {
    // Must run before the children are visited, as their rects are worked out below. The narrowed
    // clip applies to the list's own node too.
    own_list->Arrange(units.y);
    clip = clip.Intersect(rect);
  }
  nodes_.push_back({&object, rect, clip, scale, alpha, interactable, blocks, list, 0});
  const size_t index = nodes_.size() - 1;
  // The list's own node records the list around it; only its descendants record this one.
  ScrollList* inner = own_list && own_list->enabled() ? own_list : list;
  for (Object* child : object.children())
    Visit(*child, rect, units, scale, clip, alpha, interactable, blocks, inner);
  // Descendants fill the slots straight after their parent, so a node at 3 with two leaf children
  // ends at 6.
  nodes_[index].end = nodes_.size();
}

// Null when the object was not laid out, such as an inactive one. The pointer lasts only until the
// next layout.
const UiSystem::Node* UiSystem::NodeOf(const Object* object) const {
  for (const Node& n : nodes_)
    if (n.object == object) return &n;
  return nullptr;
}

bool UiSystem::Usable(const Node& node, const Control& control) const {
  return node.interactable && control.interactable && control.IsActiveAndEnabled() &&
         node.alpha > kInvisibleAlpha;
}

void UiSystem::LayoutWithFields() {
  Layout();
  // A field picks what it shows from its laid-out size, and may hide its placeholder.
  bool any = false;
  for (const Node& node : nodes_)
    if (auto* field = node.object->GetComponent<InputField>()) field->UpdateView(*fonts_), any = true;
  if (any) Layout();
}

const DrawList& UiSystem::BuildDrawList() {
  LayoutWithFields();
  for (const Node& node : nodes_)
    if (auto* control = node.object->GetComponent<Control>()) control->ApplyLook(Usable(node, *control));
  // A full glyph atlas starts again part way through; the glyphs painted
  // before that point would be wrong, so the frame is painted once more.
  const uint32_t generation = fonts_->atlas_generation();
  PaintNodes();
  if (fonts_->atlas_generation() != generation) PaintNodes();
  return draw_list_;
}

void UiSystem::PaintNodes() {
  // Clearing first lets a second paint replace the first instead of adding to it.
  draw_list_.Clear();
  // On for the first half second, off for the next. Unscaled time keeps the caret blinking while
  // game time is slowed or stopped.
  const bool blink_on = int(game_.time().unscaled_time / kCaretBlinkSeconds) % 2 == 0;
  for (const Node& node : nodes_) {
    if (node.alpha <= kInvisibleAlpha) continue;
    PaintContext context{node.rect, node.clip, node.pixel_scale, node.alpha, fonts_.get()};
    for (Graphic* g : node.object->GetComponents<Graphic>())
      if (g->enabled()) g->Paint(draw_list_, context);
    auto* field = node.object->GetComponent<InputField>();
    if (!field || !field->focused() || !field->text_view || !blink_on) continue;
    const Node* view = NodeOf(&field->text_view->object());
    if (!view) continue;
    // Text of size 20 at scale 2 gives a height of 40, so the caret runs from 24 pixels below the
    // view's centre to 24 above.
    const float height = field->text_view->size * view->pixel_scale.y;
    Quad caret;
    caret.rect.min = {field->caret_x(), view->rect.center().y - height * 0.6f};
    caret.rect.max = caret.rect.min + Vec2{kCaretWidth * view->pixel_scale.x, height * 1.2f};
    caret.color = field->text_view->color * Vec4{1, 1, 1, node.alpha};
    caret.clip = node.clip;
    draw_list_.Add(caret);
  }
}

void UiSystem::DrawOverlay(const render::OverlayContext& context) {
  SetScreenSize(context.width, context.height);
  BuildDrawList();
  // Made at the first draw, and again at the next draw after ReleaseGpu has dropped it.
  if (!painter_) painter_ = std::make_unique<Painter>();
  painter_->Draw(draw_list_, context.width, context.height);
}

void UiSystem::ReleaseGpu() {
  fonts_->atlas().ReleaseGpu();
  painter_.reset();
}

void UiSystem::SceneUnloading(Game& game) {
  (void)game;
  // Fingers and focus belong to the screens that are going.
  for (auto& [id, finger] : fingers_)
    if (finger.control) finger.control->PointerCancel();
  fingers_.clear();
  focus_.reset();
}

std::vector<std::string> UiSystem::VisibleTexts() {
  LayoutWithFields();
  std::vector<std::string> texts;
  const Rect screen{Vec2{0}, screen_};
  for (const Node& node : nodes_) {
    // A text scrolled out of its list or off the screen is left out; one partly in view counts.
    if (node.alpha <= kInvisibleAlpha || !node.rect.Overlaps(node.clip) || !node.rect.Overlaps(screen))
      continue;
    for (Text* t : node.object->GetComponents<Text>())
      if (t->enabled() && t->color.a > kInvisibleAlpha)
        if (std::string shown = t->shown_text(); !shown.empty()) texts.push_back(std::move(shown));
  }
  return texts;
}

}  // namespace engine::ui

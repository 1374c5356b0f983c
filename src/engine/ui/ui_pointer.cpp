// Fingers, the wheel and typing: which control each event goes to.

#include <algorithm>

#include "engine/scene/game.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
constexpr float kDragStartPixels = 12;  // a finger moving less than this is still a tap
}

UiSystem::Hit UiSystem::HitTest(Vec2 point) const {
  Hit hit;
  for (size_t i = nodes_.size(); i-- > 0;) {
    const Node& n = nodes_[i];
    if (!n.blocks || !n.clip.Contains(point) || !n.rect.Contains(point)) continue;
    bool catches = n.object->GetComponent<Control>() || n.object->GetComponent<ScrollList>();
    if (!catches)
      for (Graphic* g : n.object->GetComponents<Graphic>())
        catches = catches || (g->enabled() && g->raycast_target);
    if (!catches) continue;
    hit.node = i;
    // The control is the nearest one at or above what was hit.
    for (Object* o = n.object; o && !hit.control; o = o->parent()) {
      auto* c = o->GetComponent<Control>();
      if (c && c->enabled()) hit.control = c;
      if (o->GetComponent<Canvas>()) break;
    }
    if (hit.control) {
      const Node* owner = NodeOf(&hit.control->object());
      if (!owner || !Usable(*owner, *hit.control)) hit.control = nullptr;
    }
    hit.list = n.object->GetComponent<ScrollList>();
    if (!hit.list) hit.list = n.list;
    return hit;
  }
  return hit;
}

PointerEvent UiSystem::EventFor(int id, Vec2 point, Vec2 delta, const Control& control) const {
  PointerEvent e{id, point, delta, Vec2{1}, Rect{}};
  if (const Node* n = NodeOf(&control.object())) e.pixel_scale = n->pixel_scale, e.rect = n->rect;
  return e;
}

void UiSystem::PointerDown(int id, float x, float y) {
  Layout();
  const Vec2 p = ToScreen(x, y);
  hover_ = p;
  if (auto old = fingers_.find(id); old != fingers_.end()) {
    if (old->second.control) old->second.control->PointerCancel();
    fingers_.erase(old);
  }
  const Hit hit = HitTest(p);
  // A touch anywhere but the focused field ends its edit.
  if (focus_ && hit.control != focus_.get()) Focus(nullptr);
  Finger finger{hit.control, hit.list, p, p, false, hit.node == SIZE_MAX};
  // A finger on a control another finger holds gets nothing: each keeps its own.
  for (auto& [other, held] : fingers_)
    if (hit.control && held.control == hit.control) finger.control = nullptr;
  fingers_[id] = finger;
  if (finger.control) finger.control->PointerDown(*this, EventFor(id, p, Vec2{0}, *finger.control));
}

void UiSystem::PointerMove(int id, float x, float y) {
  const Vec2 p = ToScreen(x, y);
  hover_ = p;
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Layout();
  Finger& f = it->second;
  const Vec2 delta = p - f.last;
  f.last = p;
  if (!f.scrolling && f.list && glm::length(p - f.start) > kDragStartPixels &&
      (!f.control || f.control->YieldsDragToScroll())) {
    f.scrolling = true;
    if (f.control) f.control->PointerCancel();
    f.control.reset();
  }
  if (f.scrolling && f.list) {
    const Node* n = NodeOf(&f.list->object());
    // Dragging up moves the rows up: further down the list.
    f.list->ScrollBy(delta.y / (n ? n->pixel_scale.y : 1));
    return;
  }
  if (f.control) f.control->PointerDrag(*this, EventFor(id, p, delta, *f.control));
}

void UiSystem::PointerUp(int id, float x, float y) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Layout();
  const Vec2 p = ToScreen(x, y);
  Finger f = it->second;
  fingers_.erase(it);
  if (!f.control) {
    // A finger that neither moved nor met the interface taps the world.
    if (f.over_world && !f.scrolling && glm::length(p - f.start) <= kDragStartPixels &&
        HitTest(p).node == SIZE_MAX)
      TapWorld(p);
    return;
  }
  const PointerEvent e = EventFor(id, p, p - f.last, *f.control);
  const Node* n = NodeOf(&f.control->object());
  // A control switched off under the finger takes its release but does nothing.
  const bool inside = n && Usable(*n, *f.control) && n->clip.Contains(p) && n->rect.Contains(p);
  f.control->PointerUp(*this, e, inside);
}

void UiSystem::Scroll(float dy) {
  Layout();
  const Hit hit = HitTest(hover_);
  if (hit.list) hit.list->ScrollBy(-dy * hit.list->wheel_step);
}

void UiSystem::Focus(InputField* field) {
  if (focus_.get() == field) return;
  if (InputField* old = focus_.get()) {
    old->focused_ = false;
    focus_.reset();
    if (old->on_end_edit) old->on_end_edit(old->text());
  }
  focus_ = field;
  if (field) field->focused_ = true;
}

bool UiSystem::text_focus() const {
  const InputField* f = focus_.get();
  return f && f->IsActiveAndEnabled();
}

InputField* UiSystem::focused_field() const { return text_focus() ? focus_.get() : nullptr; }

void UiSystem::TextInput(std::string_view utf8) {
  if (InputField* f = focused_field()) f->Type(utf8);
}

void UiSystem::Backspace() {
  if (InputField* f = focused_field()) f->Backspace();
}

void UiSystem::Submit() {
  if (focused_field()) Focus(nullptr);
}

void UiSystem::Input(Game& game) {
  (void)game;
  // A field that was hidden or destroyed gives up the focus.
  if (focus_ && !focus_->IsActiveAndEnabled()) Focus(nullptr);
}

bool UiSystem::Reachable(size_t index) {
  const Node& node = nodes_[index];
  auto* control = node.object->GetComponent<Control>();
  if (!control || !Usable(node, *control) || node.rect.size().x <= 0 || node.rect.size().y <= 0) return false;
  const Rect screen{Vec2{0}, screen_};
  const Rect shown = node.rect.Intersect(node.clip).Intersect(screen);
  // Partly off screen is still in reach; partly scrolled away, the list brings it in.
  if (!node.list || node.rect.Inside(node.clip)) {
    if (shown.size().x <= 0 || shown.size().y <= 0) return false;
    return HitTest(shown.center()).control == control;
  }
  // Hidden by scrolling: reachable when the list itself can be touched.
  const Node* list = NodeOf(&node.list->object());
  if (!list || !list->rect.Inside(screen)) return false;
  const Hit hit = HitTest(list->rect.center());
  const size_t list_index = size_t(list - nodes_.data());
  return hit.node != SIZE_MAX && hit.node >= list_index && hit.node < list->end;
}

std::vector<std::string> UiSystem::VisibleControls() {
  Layout();
  std::vector<std::string> names;
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (auto* c = nodes_[i].object->GetComponent<Control>(); c && !c->control_name.empty() && Reachable(i))
      names.push_back(c->control_name);
  return names;
}

std::optional<Vec2> UiSystem::FindControl(std::string_view name) {
  Layout();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    auto* c = nodes_[i].object->GetComponent<Control>();
    if (!c || c->control_name != name || !Reachable(i)) continue;
    Object* object = nodes_[i].object;
    if (ScrollList* list = nodes_[i].list; list && !nodes_[i].rect.Inside(nodes_[i].clip)) {
      const Node* viewport = NodeOf(&list->object());
      list->ScrollToShow(nodes_[i].rect, viewport->rect, viewport->pixel_scale.y);
      Layout();
    }
    const Node* n = NodeOf(object);
    if (!n) return std::nullopt;
    const Vec2 centre = n->rect.Intersect(n->clip).center();
    return Vec2{centre.x, screen_.y - centre.y};
  }
  return std::nullopt;
}

}  // namespace engine::ui

/*
 * Turns pointer events into control state: a press is remembered on the way down, and a release
 * inside fires a button or flips a toggle. The joystick instead follows the pointer while held and
 * returns to zero on release or cancel. ApplyLook tints the target image from the stored normal
 * colour.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

void Control::OnStart() {
  if (!target) target = object().GetComponent<Image>();
  // A negative red marks the normal colour as unset, so the image's own colour is taken.
  if (target && look.normal.r < 0) look.normal = target->color;
}

void Control::PointerDown(UiSystem& ui, const PointerEvent& e) {
  (void)ui, (void)e;
  pressed_ = true;
}

void Control::PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) {
  (void)ui, (void)e, (void)inside;
  pressed_ = false;
}

void Control::ApplyLook(bool usable) {
  if (!target) return;
  if (look.normal.r < 0) look.normal = target->color;
  // Starts from the normal colour each time, so shading does not build up over repeated calls.
  Vec4 c = look.normal;
  if (!usable) {
    c.a *= look.disabled_alpha;
  } else if (pressed_) {
    c = Vec4{Vec3{c} * look.pressed_shade, c.a};
  }
  target->color = c;
}

void Button::PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) {
  // Saved first, because the base call clears the flag.
  const bool was_pressed = pressed_;
  Control::PointerUp(ui, e, inside);
  if (was_pressed && inside && on_click) on_click();
}

void Toggle::OnStart() {
  Control::OnStart();
  ShowPictures();
}

void Toggle::SetIsOn(bool on, bool notify) {
  const bool changed = on != is_on_;
  is_on_ = on;
  ShowPictures();
  // Runs last, so a handler already sees the new state and pictures. Setting the same value does
  // not call it.
  if (changed && notify && on_changed) on_changed(on);
}

void Toggle::PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) {
  const bool was_pressed = pressed_;
  Control::PointerUp(ui, e, inside);
  if (was_pressed && inside) SetIsOn(!is_on_);
}

void Toggle::ShowPictures() {
  if (on_picture) on_picture->SetActive(is_on_);
  if (off_picture) off_picture->SetActive(!is_on_);
}

void Joystick::PointerDown(UiSystem& ui, const PointerEvent& e) {
  Control::PointerDown(ui, e);
  Follow(e);
}

void Joystick::PointerDrag(UiSystem& ui, const PointerEvent& e) {
  (void)ui;
  Follow(e);
}

void Joystick::PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) {
  Control::PointerUp(ui, e, inside);
  Release();
}

void Joystick::PointerCancel() {
  Control::PointerCancel();
  Release();
}

void Joystick::Follow(const PointerEvent& e) {
  const float travel_units = radius > 0 ? radius : e.rect.size().x * 0.5f / e.pixel_scale.x;
  // Travel in pixels, at least 1 so the division below is defined. With no radius, a 200 pixel
  // wide rectangle at scale 2 gives 50 units, or 100 pixels; a pointer 150 pixels to the right is
  // then cut from 1.5 to 1.
  const float travel = std::max(1.0f, travel_units * e.pixel_scale.x);
  Vec2 v = (e.position - e.rect.center()) / travel;
  // Dropped before the length is limited, so vertical movement cannot reduce the horizontal value.
  if (!vertical_enabled) v.y = 0;
  const float length = glm::length(v);
  if (length > 1) v /= length;
  value_ = v;
  if (stick) stick->anchored_position = v * travel_units;
}

void Joystick::Release() {
  value_ = Vec2{0};
  if (stick) stick->anchored_position = Vec2{0};
}

}  // namespace engine::ui

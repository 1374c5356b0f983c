#pragma once
// Things a finger can use. Each is named after the operation it calls, with
// its argument ("OnClickStart", "SetHair(3)"), so a script can find and tap it.

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class UiSystem;

struct PointerEvent {
  int id = 0;
  Vec2 position{0};  // screen pixels, y up
  Vec2 delta{0};     // since the last event of this finger, pixels
  Vec2 pixel_scale{1};
  Rect rect;  // the control's rectangle
};

// How the picture of a control shows its state. A negative normal colour
// takes the picture's own colour when the control starts.
struct ControlLook {
  Vec4 normal{-1};
  float pressed_shade = 0.78f;  // the normal colour times this
  float disabled_alpha = 0.45f;
};

class Control : public Component {
 public:
  std::string control_name;
  bool interactable = true;
  Ref<Image> target;  // defaults to the image on the same object
  ControlLook look;

  bool pressed() const { return pressed_; }

 protected:
  friend class UiSystem;
  void OnStart() override;

  virtual void PointerDown(UiSystem& ui, const PointerEvent& e);
  virtual void PointerDrag(UiSystem& ui, const PointerEvent& e) { (void)ui, (void)e; }
  virtual void PointerUp(UiSystem& ui, const PointerEvent& e, bool inside);
  // The finger left for a scroll list, or the control went away under it.
  virtual void PointerCancel() { pressed_ = false; }
  // A drag that starts here may scroll the list around it.
  virtual bool YieldsDragToScroll() const { return true; }
  // A pressed control sinks a little; a stick stays put under its finger.
  virtual bool SinksWhenPressed() const { return true; }
  // Sets the picture's colour for the state; `usable` adds the groups' say.
  virtual void ApplyLook(bool usable);

  bool pressed_ = false;
};

class Button final : public Control {
 public:
  std::function<void()> on_click;

 protected:
  void PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) override;
};

// On or off; shows `on_picture` or `off_picture` to match.
class Toggle final : public Control {
 public:
  std::function<void(bool)> on_changed;
  Ref<Object> on_picture;
  Ref<Object> off_picture;

  bool is_on() const { return is_on_; }
  void SetIsOn(bool on, bool notify = true);

 protected:
  void OnStart() override;
  void PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) override;

 private:
  void ShowPictures();
  bool is_on_ = false;
};

// An on-screen stick: reports a 2-vector of length up to 1 while dragged, zero on release.
class Joystick final : public Control {
 public:
  Ref<RectTransform> stick;  // the knob, moved with the finger
  float radius = 0;          // canvas units the knob travels; 0 half the width
  bool vertical_enabled = true;

  Vec2 value() const { return value_; }

 protected:
  void PointerDown(UiSystem& ui, const PointerEvent& e) override;
  void PointerDrag(UiSystem& ui, const PointerEvent& e) override;
  void PointerUp(UiSystem& ui, const PointerEvent& e, bool inside) override;
  void PointerCancel() override;
  bool YieldsDragToScroll() const override { return false; }
  bool SinksWhenPressed() const override { return false; }

 private:
  void Follow(const PointerEvent& e);
  void Release();
  Vec2 value_{0};
};

}  // namespace engine::ui

#pragma once
// The named buttons and axes the rules read, fed by the keyboard and every
// connected game pad alike, plus the fingers handed on to the interface.
// Events arrive between frames and take effect at the frame's input stage,
// so a button's down and up edges last exactly one frame.

#include <array>
#include <bitset>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_settings.h"
#include "engine/input/pointer_sink.h"
#include "engine/scene/system.h"

namespace engine::input {

// A class cannot have a member named after itself, so the stage-1 call reaches
// Input through this small step.
class InputStage : public System {
 public:
  void Input(Game& game) final { RunInputStage(game); }

 protected:
  virtual void RunInputStage(Game& game) = 0;
};

class Input final : public InputStage {
 public:
  explicit Input(InputSettings settings = DesktopInputSettings());

  // Queued until the next input stage, in arrival order.
  void HandleEvent(InputEvent event);
  void SetPointerSink(PointerSink* sink) { sink_ = sink; }
  bool text_focus() const { return sink_ && sink_->text_focus(); }

  const std::string& prefix() const { return settings_.prefix; }
  // Unknown names read as rest.
  float GetAxis(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // Raw keys for small desktop components; silent while a text field has the focus.
  bool GetKey(Key key) const { return keys_now_[Index(key)]; }
  bool GetKeyDown(Key key) const { return keys_now_[Index(key)] && !keys_before_[Index(key)]; }
  bool GetMouseButton(MouseButton button) const { return mouse_held_[static_cast<size_t>(button)]; }

  // Holds a button or an axis as a pad would, for the test driver; the edges
  // show at the next frame. An axis held at 0 lets go.
  void SetButton(std::string_view name, bool held);
  void SetAxis(std::string_view name, float value);

  // Connected pads' names, in the order they were connected.
  std::vector<std::string> connected_pads() const;

  // The gyroscope reads zero while switched off or where there is none.
  void SetGyroEnabled(bool enabled);
  bool gyro_enabled() const { return gyro_enabled_; }
  Vec3 gyro_rate() const { return gyro_enabled_ ? gyro_rate_ : Vec3(0); }

  // Wishes for the window's cursor; the SDL front end applies them.
  void SetCursorLocked(bool locked) { cursor_locked_ = locked; }
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  bool cursor_locked() const { return cursor_locked_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  // Applies the queued events, then works out this frame's buttons and axes.
  void RunInputStage(Game& game) override;

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
  static constexpr size_t kPadAxes = static_cast<size_t>(PadAxis::Count);

  struct Pad {
    int id = 0;
    std::string name;
    std::bitset<kPadButtons> held, tapped;  // tapped: went down since the last frame
    std::array<float, kPadAxes> axes{};
  };
  struct ButtonState {
    bool held = false, down = false, up = false;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static size_t Index(PadButton b) { return static_cast<size_t>(b); }
  static size_t Index(PadAxis a) { return static_cast<size_t>(a); }

  void Apply(const InputEvent& event);
  void ApplyKey(const KeyEvent& key);
  Pad* FindPad(int id);
  bool PadButtonHeld(PadButton button) const;
  float Rested(float value) const;
  void Publish();

  InputSettings settings_;
  PointerSink* sink_ = nullptr;
  std::vector<InputEvent> queue_;

  std::bitset<kKeys> keys_held_, keys_tapped_;  // as the events left them
  std::bitset<kKeys> keys_now_, keys_before_;   // as this frame and the last one saw them
  std::bitset<static_cast<size_t>(MouseButton::Count)> mouse_held_;
  std::vector<Pad> pads_;
  std::map<std::string, bool, std::less<>> button_overrides_;
  std::set<std::string, std::less<>> overrides_tapped_;
  std::map<std::string, float, std::less<>> axis_overrides_;

  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::map<std::string, float, std::less<>> axes_;

  bool gyro_enabled_ = false;
  Vec3 gyro_rate_{0};
  bool cursor_locked_ = false;
  bool cursor_visible_ = true;
};

}  // namespace engine::input

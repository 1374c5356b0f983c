/*
 * Turns SDL events into the engine's input events and queues them on Input, and carries Input's
 * wishes back to SDL. HandleEvent does the first job: small converters map key, button and axis
 * codes, and pads are opened and closed as SDL reports them. Update does the second by comparing
 * what Input asks for with what SDL was last told. Both share Impl, which holds the open pads and
 * the gyroscope sensor until the destructor closes them.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/platform/log.h"

namespace engine::input {

namespace {

constexpr float kStickRange = 32767.0f;

// Letters, 1 to 9 and F1 to F12 run in the same order in SDL and in Key, so an offset from the
// first one converts them: SDL_SCANCODE_C is 2 past A and gives Key::C. Reordering Key would break
// this.
Key KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    // SDL places 0 after 9 while Key places Num0 before Num1, so 0 falls outside the run above.
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    // A phone's back key is the desktop's Escape.
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    default:
      return Key::Unknown;
  }
}

// Returns false and leaves out untouched for a button that is not in the table; the caller then
// queues nothing.
bool PadButtonFromSdl(Uint8 button, PadButton& out) {
  static const std::map<int, PadButton> table = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::South},
      {SDL_CONTROLLER_BUTTON_B, PadButton::East},
      {SDL_CONTROLLER_BUTTON_X, PadButton::West},
      {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
      {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
  };
  auto it = table.find(button);
  if (it == table.end()) return false;
  out = it->second;
  return true;
}

// SDL's sticks read down as positive; ours read up, so that forward is +1.
PadAxisEvent AxisFromSdl(int pad, Uint8 axis, Sint16 raw) {
  // A raw value of -32768 divides to just below -1, which the clamp cuts back to -1. A left stick
  // pushed fully up arrives as about -1 and leaves as about +1.
  const float value = std::clamp(raw / kStickRange, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return {pad, PadAxis::LeftX, value};
    case SDL_CONTROLLER_AXIS_LEFTY:
      return {pad, PadAxis::LeftY, -value};
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return {pad, PadAxis::RightX, value};
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return {pad, PadAxis::RightY, -value};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return {pad, PadAxis::LeftTrigger, value};
    default:
      return {pad, PadAxis::RightTrigger, value};
  }
}

std::optional<MouseButton> MouseButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    default:
      return std::nullopt;
  }
}

// Touch positions come as fractions of the window; the interface wants pixels.
void WindowSize(Uint32 window_id, int& w, int& h) {
  SDL_Window* window = SDL_GetWindowFromID(window_id);
  if (!window) window = SDL_GetKeyboardFocus();
  // Used only when neither lookup finds a window; a touch at (0.5, 0.5) then lands on (640, 360).
  w = 1280, h = 720;
  if (window) SDL_GetWindowSize(window, &w, &h);
}

}  // namespace

struct SdlInput::Impl {
  Input& input;
  // Keyed by instance id, which later events carry. Each handle here is closed once, by ClosePad
  // or by ~SdlInput.
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  SDL_Sensor* gyro = nullptr;
  // Borrowed from pads, not owned; SwitchGyro sets at most one of gyro and gyro_pad.
  SDL_GameController* gyro_pad = nullptr;
  bool mouse_down = false;
  bool typing = false;
  bool cursor_locked = false;
  bool cursor_visible = true;

  // SDL may already have text input on, so the starting value is asked for; otherwise the first
  // Update could miss the need to stop it.
  explicit Impl(Input& i) : input(i), typing(SDL_IsTextInputActive() == SDL_TRUE) {}

  void OpenPad(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
      Log("Game pad {} could not be opened: {}", device_index, SDL_GetError());
      return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads.contains(id)) {  // SDL reports pads already open at start-up again
      // The second open only raised SDL's reference count on the same pad, so this close takes
      // that back and the handle in pads stays good.
      SDL_GameControllerClose(pad);
      return;
    }
    pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    input.HandleEvent(PadAdded{id, name ? name : "Game pad"});
    Log("Game pad connected: {}", name ? name : "Game pad");
  }

  void ClosePad(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    // Must go before the close, or SwitchGyro would later use a closed pad. With it null, the next
    // Update that wants a gyroscope looks for another source.
    if (gyro_pad == it->second) gyro_pad = nullptr;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    input.HandleEvent(PadRemoved{id});
    Log("Game pad disconnected");
  }

  // Called with the current wish on every Update, so it returns early once a source is held. While
  // it is on and no source has been found, each call searches again, which picks up a pad
  // connected later.
  void SwitchGyro(bool on) {
    if (!on) {
      if (gyro) SDL_SensorClose(gyro);
      if (gyro_pad) SDL_GameControllerSetSensorEnabled(gyro_pad, SDL_SENSOR_GYRO, SDL_FALSE);
      gyro = nullptr, gyro_pad = nullptr;
      return;
    }
    if (gyro || gyro_pad) return;
    // The phone's own gyroscope first, then one in a pad.
    for (int i = 0; i < SDL_NumSensors() && !gyro; ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) gyro = SDL_SensorOpen(i);
    if (gyro) return;
    for (auto& [id, pad] : pads)
      if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_GYRO) &&
          SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_GYRO, SDL_TRUE) == 0) {
        gyro_pad = pad;
        break;
      }
  }
};

SdlInput::SdlInput(Input& input) : impl_(std::make_unique<Impl>(input)) {}

SdlInput::~SdlInput() {
  // Comes before the pads are closed, since it may still have to switch off the sensor in one of
  // them.
  impl_->SwitchGyro(false);
  for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  Input& input = impl_->input;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      input.HandleEvent(
          KeyEvent{KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN, e.key.repeat != 0});
      break;
    case SDL_TEXTINPUT:
      input.HandleEvent(TextEvent{e.text.text});
      break;
    // The which field is a device index here but an instance id on removal, so OpenPad has to ask
    // SDL for the id itself.
    case SDL_CONTROLLERDEVICEADDED:
      impl_->OpenPad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      impl_->ClosePad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (PadButton b; PadButtonFromSdl(e.cbutton.button, b))
        input.HandleEvent(PadButtonEvent{e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN});
      break;
    case SDL_CONTROLLERAXISMOTION:
      input.HandleEvent(AxisFromSdl(e.caxis.which, e.caxis.axis, e.caxis.value));
      break;
    case SDL_CONTROLLERSENSORUPDATE:
      if (e.csensor.sensor == SDL_SENSOR_GYRO)
        input.HandleEvent(GyroEvent{Vec3(e.csensor.data[0], e.csensor.data[1], e.csensor.data[2])});
      break;
    case SDL_SENSORUPDATE:
      // Updates from other sensors, and late ones after the gyroscope was closed, are dropped.
      if (impl_->gyro && e.sensor.which == SDL_SensorGetInstanceID(impl_->gyro))
        input.HandleEvent(GyroEvent{Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2])});
      break;
    // The mouse is a finger while its left button is down. SDL also copies
    // touches as mouse events and the reverse; those copies are skipped.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // A left press queues two events, the button and then the pointer; the middle and right
      // buttons queue only the first.
      if (const auto button = MouseButtonFromSdl(e.button.button))
        input.HandleEvent(MouseButtonEvent{*button, e.type == SDL_MOUSEBUTTONDOWN});
      if (e.button.button != SDL_BUTTON_LEFT) break;
      impl_->mouse_down = e.type == SDL_MOUSEBUTTONDOWN;
      input.HandleEvent(PointerEvent{impl_->mouse_down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
                                     kMousePointer, float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !impl_->mouse_down) break;
      input.HandleEvent(
          PointerEvent{PointerEvent::Phase::Move, kMousePointer, float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports the opposite sign, so 1.5 becomes -1.5 and the direction keeps its
      // meaning.
      const float dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      input.HandleEvent(ScrollEvent{dy});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int w = 0, h = 0;
      WindowSize(e.tfinger.windowID, w, h);
      const auto phase = e.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                         : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                  : PointerEvent::Phase::Move;
      // A touch at x 0.25 in a window 1280 wide becomes 320.
      input.HandleEvent(PointerEvent{phase, e.tfinger.fingerId, e.tfinger.x * w, e.tfinger.y * h});
      break;
    }
    default:
      break;
  }
}

void SdlInput::Update() {
  Input& input = impl_->input;
  // SDL is called only on a change, so the remembered value must be updated with each call.
  if (input.text_focus() != impl_->typing) {
    impl_->typing = input.text_focus();
    impl_->typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (input.cursor_locked() != impl_->cursor_locked) {
    impl_->cursor_locked = input.cursor_locked();
    SDL_SetRelativeMouseMode(impl_->cursor_locked ? SDL_TRUE : SDL_FALSE);
  }
  if (input.cursor_visible() != impl_->cursor_visible) {
    impl_->cursor_visible = input.cursor_visible();
    SDL_ShowCursor(impl_->cursor_visible ? SDL_ENABLE : SDL_DISABLE);
  }
  impl_->SwitchGyro(input.gyro_enabled());
}

}  // namespace engine::input

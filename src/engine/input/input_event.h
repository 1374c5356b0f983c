#pragma once
// What the window and the devices report, in the engine's own terms. The SDL
// front end (sdl_input.h) converts its events into these; tests and the
// playtest driver can make them directly.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/scene/math.h"

namespace engine::input {

// Keys by their place on the keyboard, not by the letter printed on them, so
// that the walking keys sit under the left hand on every layout.
// clang-format off
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Return, Escape, Backspace, Tab,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// A game pad's buttons by position: South is the lower face button.
enum class PadButton {
  South, East, West, North,
  LeftShoulder, RightShoulder,
  Back, Start,
  LeftStick, RightStick,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};
// clang-format on

// Sticks read -1..1 with up and right positive; triggers read 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The mouse is one more finger, with an id no touch screen hands out.
inline constexpr int64_t kMousePointer = -1;

struct KeyEvent {
  Key key = Key::Unknown;
  bool down = false;
  bool repeat = false;  // sent again while held; only a text field cares
};

struct PadAdded {
  int pad = 0;  // stays the same while the pad is connected
  std::string name;
};

struct PadRemoved {
  int pad = 0;
};

struct PadButtonEvent {
  int pad = 0;
  PadButton button = PadButton::South;
  bool down = false;
};

struct PadAxisEvent {
  int pad = 0;
  PadAxis axis = PadAxis::LeftX;
  float value = 0;
};

struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Down;
  int64_t pointer = 0;
  float x = 0, y = 0;  // window pixels from the top left
};

// The mouse's buttons beside its finger role: the left one also moves the
// pointer, the others only report being held (the camera orbits on the right).
enum class MouseButton { Left, Middle, Right, Count };

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool down = false;
};

struct ScrollEvent {
  float dy = 0;  // positive away from the user
};

struct TextEvent {
  std::string utf8;
};

struct GyroEvent {
  Vec3 rate{0};  // radians per second about x, y, z
};

using InputEvent = std::variant<KeyEvent, PadAdded, PadRemoved, PadButtonEvent, PadAxisEvent, PointerEvent,
                                MouseButtonEvent, ScrollEvent, TextEvent, GyroEvent>;

}  // namespace engine::input

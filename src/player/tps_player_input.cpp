// The game pad and the keyboard, read once a frame: held buttons into the pad
// state, pressed buttons into the action handlers, the sticks and the eight
// digital directions into the move and camera axes.

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "player/input/pad.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"

namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kDiagonal = 0.7071068f;

struct DirectionRow {
  int horizontal, vertical;  // -1, 0 or 1
  engine::Vec2 axes;
};
// Right is one degree below the horizontal axis, as the game has always had it.
constexpr DirectionRow kDirections[] = {
    {0, 1, {0, 1}},
    {1, 1, {kDiagonal, kDiagonal}},
    {1, 0, {0.9998477f, -0.0174524f}},
    {1, -1, {kDiagonal, -kDiagonal}},
    {0, -1, {0, -1}},
    {-1, -1, {-kDiagonal, -kDiagonal}},
    {-1, 0, {-1, 0}},
    {-1, 1, {-kDiagonal, kDiagonal}},
};

int Sign(float v) { return v > kDeadZone ? 1 : v < -kDeadZone ? -1 : 0; }

}  // namespace

bool TPSPlayer::DigitalDirection(float horizontal, float vertical, engine::Vec2& out) {
  const int h = Sign(horizontal), v = Sign(vertical);
  for (const DirectionRow& row : kDirections)
    if (row.horizontal == h && row.vertical == v) {
      out = row.axes;
      return true;
    }
  return false;
}

void TPSPlayer::PollGamePad(engine::input::Input& input) {
  const std::string& prefix = input.prefix();
  const auto name = [&prefix](const char* button) { return prefix + button; };
  const bool prev = IsGamePad;
  IsGamePad = false;

  const auto hold = [&](const char* button, bool& flag) {
    if (input.GetButton(name(button))) flag = true;
    if (input.GetButtonUp(name(button))) flag = false;
  };
  hold("X", Pad::bPressX);
  hold("Y", Pad::bPressY);
  hold("A", Pad::bPressA);

  const auto press = [&](const char* button, void (TPSPlayer::*action)()) {
    if (!input.GetButtonDown(name(button))) return;
    IsGamePad = true;
    (this->*action)();
  };
  press("A", &TPSPlayer::OnJump_A);
  press("B", &TPSPlayer::OnAttack_B);
  press("X", &TPSPlayer::OnCrouch_X);
  press("Y", &TPSPlayer::OnAisatsu_Y);
  press("R", &TPSPlayer::OnVision);
  if (input.GetButtonUp(name("R"))) {
    IsGamePad = true;
    OffVision();
  }
  if (input.GetButton(name("L"))) m_bDash = true;
  if (input.GetButtonUp(name("L"))) m_bDash = false;
  // The on-screen weapon button has no pad button of its own (L is the dash);
  // on a desktop the G key works it.
  if (input.GetKeyDown(engine::input::Key::G)) OnButtonWepon();

  // A stick at rest writes 0 only just after the pad was in use, so a touch
  // stick keeps its value while the pad lies idle.
  const auto stick = [&](const char* axis, float& value, float sign) {
    const float v = input.GetAxis(name(axis)) * sign;
    if (std::abs(v) > kDeadZone) {
      value = v;
      IsGamePad = true;
    } else if (prev) {
      value = 0;
    }
  };
  stick("LeftX", Pad::m_InputX, 1);
  stick("LeftY", Pad::m_InputY, 1);
  stick("RightX", Pad::m_RotationX, 1);
  stick("RightY", Pad::m_RotationY, -1);

  const float horizontal = input.GetAxis(name("Horizontal")), vertical = input.GetAxis(name("Vertical"));
  if (Sign(horizontal) != 0 || Sign(vertical) != 0) IsGamePad = true;
  if (engine::Vec2 axes; DigitalDirection(horizontal, vertical, axes)) {
    Pad::m_InputX = axes.x;
    Pad::m_InputY = axes.y;
    CalDash();
  }
  // The menu hides the touch controls once the pad has been used on a few frames.
  if (IsGamePad) ++EditCanvas::GamePadInputCount;
}

/*
 * Builds the desktop map of keys and pad controls afresh on each call and returns it by value.
 */
#include "engine/input/input_settings.h"

namespace engine::input {

InputSettings DesktopInputSettings() {
  InputSettings s;
  s.prefix = "win_";
  // The prefix is read at each call, so it has to be set before the first one: "A" is stored under
  // "win_A".
  const auto button = [&](std::string_view name, std::vector<Key> keys, std::vector<PadButton> pad) {
    s.buttons[s.prefix + std::string(name)] = ButtonBinding{std::move(keys), std::move(pad)};
  };
  // A jumps, B strikes, X crouches, Y greets or talks, L dashes, R looks.
  button("A", {Key::Space}, {PadButton::South});
  button("B", {Key::F}, {PadButton::East});
  button("X", {Key::C}, {PadButton::West});
  button("Y", {Key::E}, {PadButton::North});
  button("L", {Key::LeftShift}, {PadButton::LeftShoulder});
  button("R", {Key::R}, {PadButton::RightShoulder});
  button("Back", {Key::Escape}, {PadButton::Back});

  const auto axis = [&](std::string_view name, AxisBinding binding) {
    s.axes[s.prefix + std::string(name)] = std::move(binding);
  };
  axis("LeftX", {{{Key::A, Key::D}, {Key::Left, Key::Right}}, {PadAxis::LeftX}, {}});
  axis("LeftY", {{{Key::S, Key::W}, {Key::Down, Key::Up}}, {PadAxis::LeftY}, {}});
  axis("RightX", {{{Key::J, Key::L}}, {PadAxis::RightX}, {}});
  axis("RightY", {{{Key::K, Key::I}}, {PadAxis::RightY}, {}});
  // An axis lists key pairs, pad axes and pad button pairs in that order, with the control towards
  // -1 first in a pair, so the left d-pad button pulls Horizontal to -1.
  axis("Horizontal", {{}, {}, {{PadButton::DpadLeft, PadButton::DpadRight}}});
  axis("Vertical", {{}, {}, {{PadButton::DpadDown, PadButton::DpadUp}}});
  return s;
}

}  // namespace engine::input

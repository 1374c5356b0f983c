#pragma once
// Which keys and pad controls feed each named button and axis. The names carry
// the platform's prefix ("win_A", "win_LeftX"), as the game's rules ask for them.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace engine::input {

struct ButtonBinding {
  std::vector<Key> keys;
  std::vector<PadButton> pad_buttons;
};

// An axis takes the strongest of its sources.
struct AxisBinding {
  std::vector<std::pair<Key, Key>> key_pairs;  // (towards -1, towards +1)
  std::vector<PadAxis> pad_axes;
  std::vector<std::pair<PadButton, PadButton>> pad_button_pairs;  // the d-pad as an axis
};

struct InputSettings {
  std::string prefix;
  // Stick values this close to rest read as rest: worn sticks never settle on 0.
  float dead_zone = 0.1f;
  std::map<std::string, ButtonBinding, std::less<>> buttons;
  std::map<std::string, AxisBinding, std::less<>> axes;
};

// The desktop map: the pad's face buttons, shoulders, sticks and d-pad, and
// WASD or the arrows for walking, Space to jump, Escape to go back.
InputSettings DesktopInputSettings();

}  // namespace engine::input

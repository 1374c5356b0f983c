#pragma once
// The music player's debug panel as plain data: boxes, labels and buttons in
// screen pixels from the top left, for whichever interface draws it.

#include <functional>
#include <string>

struct BgmDebugItem {
  enum class Kind { Box, Label, Button };
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
  };

  Kind kind = Kind::Label;
  Rect rect;
  std::string text;
  std::function<void()> on_press;  // buttons only
};

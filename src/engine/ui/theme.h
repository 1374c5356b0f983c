#pragma once
// The game's one look: rounded panels and controls in its palette, large
// enough to touch at 1280x720. Screens build from these rather than by hand.

#include <string>

#include "engine/scene/math.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace engine::ui {

class Button;
class Image;
class InputField;
class Joystick;
class ScrollList;
class Text;
class Toggle;

namespace palette {
inline constexpr Vec4 kSky{0x7f / 255.f, 0xc0 / 255.f, 0xf5 / 255.f, 1};
inline constexpr Vec4 kGrass{0x8f / 255.f, 0xc7 / 255.f, 0x74 / 255.f, 1};
inline constexpr Vec4 kBlossom{0xff / 255.f, 0xc6 / 255.f, 0xdc / 255.f, 1};
inline constexpr Vec4 kCream{0xf6 / 255.f, 0xef / 255.f, 0xe0 / 255.f, 1};
inline constexpr Vec4 kSand{0xe8 / 255.f, 0xdc / 255.f, 0xc8 / 255.f, 1};
inline constexpr Vec4 kBrick{0xc8 / 255.f, 0x62 / 255.f, 0x5a / 255.f, 1};
inline constexpr Vec4 kNavy{0x34 / 255.f, 0x46 / 255.f, 0x7a / 255.f, 1};
inline constexpr Vec4 kRed{0xe5 / 255.f, 0x50 / 255.f, 0x5a / 255.f, 1};
inline constexpr Vec4 kYellow{0xff / 255.f, 0xd2 / 255.f, 0x57 / 255.f, 1};
inline constexpr Vec4 kInk{0x4a / 255.f, 0x34 / 255.f, 0x44 / 255.f, 1};
}  // namespace palette

namespace theme {
inline constexpr float kMinTouch = 56;  // canvas units: the smallest thing a finger must hit
inline constexpr float kPanelRadius = 20;
inline constexpr float kButtonRadius = 16;
inline constexpr float kOutline = 3;
inline constexpr float kTextSize = 28;
inline constexpr float kSmallTextSize = 22;
}  // namespace theme

// Where a piece goes: a point of the parent (0..1 each way) that is also the
// piece's own pivot, an offset from it and a size, in canvas units.
struct Place {
  Vec2 anchor{0.5f};
  Vec2 position{0};
  Vec2 size{200, 80};
};

// A screen-space canvas at the reference size, drawn after lower sort orders.
Object& MakeCanvas(Game& game, std::string name, int sort_order = 0);
Object& MakeNode(Object& parent, std::string name, const Place& place);
Image& MakePanel(Object& parent, std::string name, const Place& place, Vec4 color = palette::kCream);
Text& MakeLabel(Object& parent, std::string name, std::string text, const Place& place,
                float size = theme::kTextSize, Vec4 color = palette::kInk);
// A rounded button with a centred label that shrinks to fit in either language.
Button& MakeButton(Object& parent, std::string control_name, std::string label, const Place& place,
                   Vec4 color = palette::kNavy);
Toggle& MakeToggle(Object& parent, std::string control_name, std::string label, const Place& place);
InputField& MakeInputField(Object& parent, std::string control_name, std::string hint, const Place& place);
// The rows go under the returned list's `content`.
ScrollList& MakeScrollList(Object& parent, std::string name, const Place& place);
Joystick& MakeJoystick(Object& parent, std::string control_name, const Place& place);

}  // namespace engine::ui

/*
 * Builds ready-styled pieces of interface as small object trees. MakeNode creates and places an
 * object, and the other placed builders add graphics and controls to it, directly or through
 * MakePanel. Controls are also handed the child objects or components they work with. Each builder
 * returns the main component, or the object itself for canvases and nodes, so that a caller can
 * adjust the defaults afterwards.
 */
#include "engine/ui/theme.h"

#include <algorithm>

#include "engine/scene/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

constexpr float kLabelInset = 10;
constexpr float kToggleBox = 44;

constexpr float kLightFace = 0.55f;  // above this a face takes dark text

// Scales the colour and leaves alpha alone, so a translucent face keeps its translucency in its
// border.
Vec4 Darker(Vec4 c, float by) { return Vec4{Vec3{c} * by, c.a}; }
float Luminance(Vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Touch targets never fall below the smallest a finger can hit.
Place Touchable(Place place) {
  // Each axis is raised on its own: 200 x 40 becomes 200 x 56.
  place.size = glm::max(place.size, Vec2{theme::kMinTouch});
  return place;
}

}  // namespace

Object& MakeCanvas(Game& game, std::string name, int sort_order) {
  Object& o = game.Create(std::move(name));
  o.AddComponent<Canvas>().sort_order = sort_order;
  o.AddComponent<RectTransform>().Stretch();
  return o;
}

Object& MakeNode(Object& parent, std::string name, const Place& place) {
  Object& o = parent.game().Create(std::move(name), &parent);
  o.AddComponent<RectTransform>().Anchor(place.anchor, place.position, place.size);
  return o;
}

// The outline is a shade of sand whatever `color` is. Builders that need another look overwrite
// the radius and border on the returned image.
Image& MakePanel(Object& parent, std::string name, const Place& place, Vec4 color) {
  Image& image = MakeNode(parent, std::move(name), place).AddComponent<Image>();
  image.color = color;
  image.radius = theme::kPanelRadius;
  image.border = theme::kOutline;
  image.border_color = Darker(palette::kSand, 0.85f);
  return image;
}

Text& MakeLabel(Object& parent, std::string name, std::string text, const Place& place, float size,
                Vec4 color) {
  Text& label = MakeNode(parent, std::move(name), place).AddComponent<Text>(std::move(text), size);
  label.color = color;
  label.best_fit = true;
  // The floor is 22 * 0.75 = 16.5, but never above the requested size: a label of 28 may shrink to
  // 16.5, while one of 12 stays at 12.
  label.min_size = std::min(size, theme::kSmallTextSize * 0.75f);
  return label;
}

Button& MakeButton(Object& parent, std::string control_name, std::string label, const Place& place,
                   Vec4 color) {
  // The name is copied here because it is used again below; moving it already would leave the
  // button's control_name without its text.
  Object& o = MakeNode(parent, control_name, Touchable(place));
  Image& face = o.AddComponent<Image>();
  face.color = color;
  face.radius = theme::kButtonRadius;
  face.border = theme::kOutline;
  face.border_color = Darker(color, 0.7f);
  Button& button = o.AddComponent<Button>();
  button.control_name = std::move(control_name);
  // The label is a child covering the face. Text does not catch touches by default, so HitTest
  // passes over it and finds the button's own object.
  Object& text = parent.game().Create("Text", &o);
  text.AddComponent<RectTransform>().Stretch(kLabelInset);
  Text& t = text.AddComponent<Text>(std::move(label), theme::kTextSize);
  // Navy has a luminance of about 0.27 and gets cream text; grass, at about 0.71, gets ink.
  t.color = Luminance(color) > kLightFace ? palette::kInk : palette::kCream;
  t.best_fit = true;
  t.min_size = theme::kSmallTextSize * 0.75f;
  return button;
}

// The whole row is the touch target, not just the box: HitTest climbs from whichever picture was
// hit to the nearest enabled control above it.
Toggle& MakeToggle(Object& parent, std::string control_name, std::string label, const Place& place) {
  Object& o = MakeNode(parent, control_name, Touchable(place));
  Image& back = o.AddComponent<Image>();
  back.color = palette::kCream;
  back.radius = theme::kButtonRadius;
  back.border = theme::kOutline;
  back.border_color = palette::kSand;
  Toggle& toggle = o.AddComponent<Toggle>();
  toggle.control_name = std::move(control_name);
  // Anchored and pivoted at the middle of the left edge, the box covers 12 to 56 units across the
  // row.
  Image& box = MakePanel(o, "Background", {{0, 0.5f}, {12, 0}, Vec2{kToggleBox}}, palette::kCream);
  box.radius = 10;
  box.border_color = palette::kNavy;
  // Both marks are centred in the 44-unit box: this one is 24 wide, leaving 10 on each side, and
  // the checkmark is 30, leaving 7.
  Image& off = MakePanel(box.object(), "Off", {Vec2{0.5f}, Vec2{0}, Vec2{kToggleBox - 20}}, palette::kSand);
  off.radius = 6;
  off.border = 0;
  Image& mark =
      MakePanel(box.object(), "Checkmark", {Vec2{0.5f}, Vec2{0}, Vec2{kToggleBox - 14}}, palette::kGrass);
  mark.radius = 8;
  mark.border_color = Darker(palette::kGrass, 0.7f);
  toggle.on_picture = &mark.object();
  toggle.off_picture = &off.object();
  // Margin, box and gap come to 12 + 44 + 12 = 68. Half of that, 34, shifts the label right, and
  // its width delta becomes -68 - 10 = -78, which keeps the words clear of the box.
  const float text_left = 12 + kToggleBox + 12;
  Object& text = parent.game().Create("Label", &o);
  text.AddComponent<RectTransform>().Stretch(kLabelInset).anchored_position = {text_left * 0.5f, 0};
  text.GetComponent<RectTransform>()->size_delta.x = -text_left - kLabelInset;
  Text& t = text.AddComponent<Text>(std::move(label), theme::kTextSize);
  t.color = palette::kInk;
  t.horizontal = HorizontalAlign::Left;
  t.best_fit = true;
  t.min_size = theme::kSmallTextSize * 0.75f;
  return toggle;
}

// The typed text and the hint are two children with the same inset of 16, so they share one place.
// Neither wraps, and neither catches touches, which therefore reach the field behind them.
InputField& MakeInputField(Object& parent, std::string control_name, std::string hint, const Place& place) {
  Object& o = MakeNode(parent, control_name, Touchable(place));
  Image& back = o.AddComponent<Image>();
  back.color = Vec4{1, 1, 1, 1};
  back.radius = 12;
  back.border = theme::kOutline;
  back.border_color = palette::kNavy;
  InputField& field = o.AddComponent<InputField>();
  field.control_name = std::move(control_name);
  Object& view = parent.game().Create("Text", &o);
  view.AddComponent<RectTransform>().Stretch(16);
  Text& t = view.AddComponent<Text>("", theme::kTextSize);
  t.color = palette::kInk;
  t.horizontal = HorizontalAlign::Left;
  t.wrap = false;
  field.text_view = &t;
  Object& hint_object = parent.game().Create("Placeholder", &o);
  hint_object.AddComponent<RectTransform>().Stretch(16);
  Text& h = hint_object.AddComponent<Text>(std::move(hint), theme::kTextSize);
  h.color = Vec4{Vec3{palette::kInk}, 0.45f};
  h.horizontal = HorizontalAlign::Left;
  h.wrap = false;
  // Only the hint shrinks to fit, down to Text's default minimum of 14; typed text keeps its size.
  h.best_fit = true;
  field.placeholder = &h;
  return field;
}

// The list sits on the panel's own object, whose rectangle serves as the viewport, and the rows
// belong under the separate content child. The size is used as given, without the minimum that the
// touch controls get.
ScrollList& MakeScrollList(Object& parent, std::string name, const Place& place) {
  Image& back = MakePanel(parent, std::move(name), place, palette::kSand);
  back.radius = 14;
  ScrollList& list = back.object().AddComponent<ScrollList>();
  Object& content = parent.game().Create("Content", &back.object());
  list.content = &content.AddComponent<RectTransform>();
  return list;
}

Joystick& MakeJoystick(Object& parent, std::string control_name, const Place& place) {
  Object& o = MakeNode(parent, control_name, Touchable(place));
  Image& base = o.AddComponent<Image>();
  base.color = Vec4{Vec3{Darker(palette::kGrass, 0.6f)}, 0.75f};
  base.radius = std::max(place.size.x, place.size.y);
  Joystick& stick = o.AddComponent<Joystick>();
  stick.control_name = std::move(control_name);
  const float knob = place.size.x * 0.42f;
  Image& k = MakePanel(o, "Stick", {Vec2{0.5f}, Vec2{0}, Vec2{knob}}, palette::kCream);
  k.radius = knob;
  k.border = 0;
  // Touches on the knob fall through to the base, which holds the control. A knob moved past the
  // base's edge therefore catches nothing out there.
  k.raycast_target = false;
  stick.stick = k.object().GetComponent<RectTransform>();
  // The stick keeps its own look while held: a change of shade would only flicker.
  stick.look.pressed_shade = 1;
  return stick;
}

}  // namespace engine::ui

/*
 * Wraps the interface kit's makers so that the front screens share one kind of text, button,
 * picture and card. A text in two languages is made with the words of the current language and
 * then given a component that holds both forms, so that it can follow a later switch. The makers
 * return references to what they have just put in the scene, for callers to store or adjust.
 */
#include "content/front/screen_kit.h"

#include "content/props.h"
#include "content/world/town_backdrop.h"
#include "core/language/language_components.h"
#include "core/language/language_manager.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace content {

namespace ui = engine::ui;

// Picks once and returns a copy, so a text that stays on screen also needs FollowLanguage. Any
// language other than English gets the Chinese form.
std::string Say(const std::string& english, const std::string& chinese) {
  return LanguageManager::mLanguage == Language::English ? english : chinese;
}

namespace {
void FollowLanguage(ui::Text& text, std::string english, std::string chinese) {
  auto& swap = text.object().AddComponent<LanguageTextComponent>();
  swap.EnglishText = std::move(english);
  swap.ChineseText = std::move(chinese);
}
}  // namespace

ui::Text& TwoLanguageLabel(engine::Object& parent, std::string name, std::string english, std::string chinese,
                           const ui::Place& place, float size, engine::Vec4 color) {
  ui::Text& text = ui::MakeLabel(parent, std::move(name), Say(english, chinese), place, size, color);
  // The strings are moved only now, after Say has read them; the other way round the label could
  // start out empty.
  FollowLanguage(text, std::move(english), std::move(chinese));
  return text;
}

ui::Button& Action(engine::Object& parent, std::string control_name, std::string english, std::string chinese,
                   const ui::Place& place, std::function<void()> on_click, engine::Vec4 color) {
  ui::Button& button = ui::MakeButton(parent, std::move(control_name), Say(english, chinese), place, color);
  button.on_click = std::move(on_click);
  // A button in which no Text is found simply gets no language component.
  if (auto* text = button.object().GetComponentInChildren<ui::Text>(true))
    FollowLanguage(*text, std::move(english), std::move(chinese));
  return button;
}

ui::Button& PictureButton(engine::Object& parent, std::string control_name, const ui::Sprite& sprite,
                          const ui::Place& place, std::function<void()> on_click, engine::Vec4 color) {
  ui::Button& button = ui::MakeButton(parent, std::move(control_name), "", place, color);
  button.on_click = std::move(on_click);
  // Leaves a margin of 6 on the shorter side: a button of 96 by 72 gets a picture of 60 by 60.
  const float side = std::min(place.size.x, place.size.y) - 12;
  ui::Image& picture = Picture(button.object(), "Picture", sprite, {{0.5f, 0.5f}, {0, 0}, {side, side}});
  picture.raycast_target = false;
  return button;
}

ui::Image& Picture(engine::Object& parent, std::string name, const ui::Sprite& sprite,
                   const ui::Place& place) {
  ui::Image& image = ui::MakeNode(parent, std::move(name), place).AddComponent<ui::Image>();
  image.sprite = sprite;
  image.preserve_aspect = true;
  // A picture takes no taps, so one that lies on a button leaves them to the button.
  image.raycast_target = false;
  return image;
}

ui::Image& Card(engine::Object& parent, std::string name, const ui::Place& place) {
  ui::Image& card = ui::MakePanel(parent, std::move(name), place, ui::palette::kCream);
  card.color.a = 0.96f;
  return card;
}

ui::Image& LoadingCurtain(engine::Game& game) {
  constexpr int kOverEverything = 100;
  engine::Object& canvas = ui::MakeCanvas(game, "Curtain", kOverEverything);
  ui::Image& black = ui::MakePanel(canvas, "Black", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0, 0, 0, 0});
  // Starts switched off as well as transparent, so a loader has to activate it before a fade can
  // show.
  black.object().SetActive(false);
  return black;
}

void MenuBackdrop(engine::Game& game) {
  BuildTownBackdrop(game);
  MakeMainCamera(game, {-58, 2.4f, -4}, {-6, 200, 0});
}

}  // namespace content

#pragma once
// What the front screens are laid out with, over the interface kit's theme:
// texts and buttons in both languages, pictures, and the 3D backdrop.

#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace content {

// The form of the current language.
std::string Say(const std::string& english, const std::string& chinese);

// A text that follows the language switch.
engine::ui::Text& TwoLanguageLabel(engine::Object& parent, std::string name, std::string english,
                                   std::string chinese, const engine::ui::Place& place, float size,
                                   engine::Vec4 color = engine::ui::palette::kInk);
// A button named after its operation, with a label in both languages.
engine::ui::Button& Action(engine::Object& parent, std::string control_name, std::string english,
                           std::string chinese, const engine::ui::Place& place,
                           std::function<void()> on_click, engine::Vec4 color = engine::ui::palette::kNavy);
// A button that shows a picture, with an optional caption under it.
engine::ui::Button& PictureButton(engine::Object& parent, std::string control_name,
                                  const engine::ui::Sprite& sprite, const engine::ui::Place& place,
                                  std::function<void()> on_click,
                                  engine::Vec4 color = engine::ui::palette::kCream);
engine::ui::Image& Picture(engine::Object& parent, std::string name, const engine::ui::Sprite& sprite,
                           const engine::ui::Place& place);
// A panel of the screen's cards: cream, rounded, outlined.
engine::ui::Image& Card(engine::Object& parent, std::string name, const engine::ui::Place& place);

// The black that a scene loader fades in over everything; while it shows it
// takes every tap, so nothing changes under a screen that is leaving.
engine::ui::Image& LoadingCurtain(engine::Game& game);

// Every menu stands before the school: its yard and front, and the camera.
void MenuBackdrop(engine::Game& game);

}  // namespace content

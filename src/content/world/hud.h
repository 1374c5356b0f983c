#pragma once
// The world scene's HUD: the notice banner, the in-game menu with its pause
// screen and settings canvas, and the phone's template.

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace content {

// Builds "Canvas_UI" and "CanvasScript"; `touch_controls` hide for a pad.
void BuildHud(engine::Game& game, engine::Object* touch_controls, engine::Object* game_over);

}  // namespace content

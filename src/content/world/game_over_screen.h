#pragma once

namespace engine {
class Game;
class Object;
}  // namespace engine
class GameMgr;

namespace content {
// The game-over screen, hidden until the game-over task shows it.
engine::Object& BuildGameOverScreen(engine::Game& game, GameMgr& day);
}  // namespace content

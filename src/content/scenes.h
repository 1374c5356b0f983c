#pragma once

namespace engine {
class Game;
}

namespace content {
// Registers every scene of the game by name.
void RegisterScenes(engine::Game& game);
}  // namespace content

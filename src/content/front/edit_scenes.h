#pragma once
// The two wardrobe screens, "creategirl" and "createboy".

namespace engine {
class Game;
}

namespace content {
void BuildCreateGirl(engine::Game& game);
void BuildCreateBoy(engine::Game& game);
}  // namespace content

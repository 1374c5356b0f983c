#pragma once

namespace engine {
class Game;
}

namespace content {
// The gameplay scene: the registry, the managers, the weather clock, the
// player and the place they stand in.
void BuildWorld(engine::Game& game);
}  // namespace content

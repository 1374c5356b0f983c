#pragma once

namespace engine {
class Game;
}

namespace content::town {
// The on-screen clock with its weather icon, driving the tower clock.
void BuildClockDisplay(engine::Game& game);
}  // namespace content::town

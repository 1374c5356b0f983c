#pragma once
// The story slot screen, "savemain".

namespace engine {
class Game;
}

namespace content {
void BuildSlots(engine::Game& game);
}  // namespace content

#pragma once

namespace engine {
class Game;
}

namespace content {
// The school seen from its yard, behind the title.
void BuildTitleBackdrop(engine::Game& game);
}  // namespace content

#pragma once
// The scenes before play: boot, logo, title and the loading card.

namespace engine {
class Game;
}

namespace content {
void BuildBoot(engine::Game& game);
void BuildLogo(engine::Game& game);
void BuildTitle(engine::Game& game);
void BuildLoading(engine::Game& game);
}  // namespace content

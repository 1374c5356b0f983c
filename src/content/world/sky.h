#pragma once
// The world's sky: dome, sun, moon, clouds and what falls, following the weather clock.

namespace engine {
class Game;
}

namespace content {

void BuildSky(engine::Game& game);

}  // namespace content

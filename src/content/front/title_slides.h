#pragma once
// The skies that slide by behind the title: a camera of their own draws them
// first, and the title's camera lets them show through where it sees only sky.

namespace engine {
class Game;
namespace render {
class Camera;
}
}  // namespace engine

namespace content {

void BuildTitleSlides(engine::Game& game, engine::render::Camera& main);

}  // namespace content

#pragma once

namespace engine {
class Game;
}

namespace content {

inline constexpr float kGroundHeight = 0.68f;

// The yard before the school's front: ground, the main building, trees and the fountain.
void BuildSchoolFront(engine::Game& game);

}  // namespace content

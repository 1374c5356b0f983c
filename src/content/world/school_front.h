#pragma once

#include "content/world/town/site.h"

namespace engine {
class Game;
}

namespace content {

inline constexpr float kGroundHeight = town::kGround;

// The whole town as scenery, for the menus' backdrop: its spots go nowhere.
void BuildSchoolFront(engine::Game& game);

}  // namespace content

#pragma once

#include "content/world/town/site.h"

namespace engine {
class Game;
}

namespace content {

// The whole town as scenery, for the menus' backdrop: its spots go nowhere.
void BuildTownBackdrop(engine::Game& game);

}  // namespace content

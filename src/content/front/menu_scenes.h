#pragma once
// The menus reached from the title: options, the controls help, the mission
// select and the game-clear screen.

#include "engine/platform/publisher_settings.h"

namespace engine {
class Game;
}

namespace content {
// The shipped publisher settings: store and social links, empty as shipped.
engine::PublisherSettings PublisherLinks();
void BuildOptions(engine::Game& game);
void BuildIntroduction(engine::Game& game);
void BuildMissionSelect(engine::Game& game);
void BuildGameClear(engine::Game& game);
}  // namespace content

#pragma once
// The interface sounds of the menu and the phone: 0 select, 1 confirm, 2 save.
// Kept apart because the game-wide operations and the sound forwarders share a name.

namespace engine {
class Game;
}

void MenuSe(engine::Game& game, int no);

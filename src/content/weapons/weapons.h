#pragma once
// The weapons of the town: the held and dropped form of every weapon number,
// the items lying where they belong, and the weapon button on the screen.

namespace engine {
class Game;
}
class TPSPlayer;

namespace content {

void BuildWeapons(engine::Game& game, TPSPlayer& player);

}  // namespace content

#pragma once
// The part of the game-wide operations that reaches the persistent music player.

namespace engine {
class Game;
}

namespace Global {

// Interface sound `no` (0 select or toggle, 1 confirm, back or scene change,
// 2 save) on the object named "BgmManager", looked up on every call; nothing
// when there is none.
void PlaySe(engine::Game& game, int no);
// The same, in the game of the music player made last; nothing when no music
// player was ever made.
void PlaySe(int no);

}  // namespace Global

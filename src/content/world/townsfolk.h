#pragma once
// The people who stand about to be talked to: the senior, the twelve club
// leaders at their clubs, the ten residents at their places, and the cat.
// And the talk itself: the player's sensor, the prompt, the six panels and
// the button hints.

namespace engine {
class Game;
class Object;
}  // namespace engine
class PositionMgr;
class TPSPlayer;

namespace content {

void BuildTownsfolk(engine::Game& game, PositionMgr& spots);
// The cat's figure, with its own clips.
engine::Object& BuildCat(engine::Game& game);
// The talk sensor on the player, and the talk panel and hints on `canvas`.
void BuildTalk(engine::Game& game, TPSPlayer& player, engine::Object& canvas);

}  // namespace content

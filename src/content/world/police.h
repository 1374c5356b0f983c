#pragma once
// The police: the post's dispatcher with its two officer templates, the
// marker an officer walks to, and the officers' bodies with a controller of
// their own that walks, runs and shoots (the shot is the effects' MagmaShot).

#include <memory>

namespace engine {
class AnimatorController;
class Game;
struct Template;
}  // namespace engine
class PoliceMgr;
class PositionMgr;

namespace content {

void BuildPolice(engine::Game& game, PoliceMgr& police, const PositionMgr& spots);

// An officer of costume `number` (0 or 1), as the dispatcher sends one out.
engine::Template OfficerTemplate(int number);
// The officers' controller: idle, walk, run, and the shot on "SlashTrigger",
// whose clip raises "AnimAttack".
std::shared_ptr<const engine::AnimatorController> OfficerController();

}  // namespace content

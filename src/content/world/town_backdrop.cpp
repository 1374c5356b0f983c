/*
 * Runs the full town builder to make the menus' scenery.
 */
#include "content/world/town_backdrop.h"

#include "characters/position_mgr.h"
#include "content/world/town/town.h"
#include "engine/scene/game.h"

namespace content {

void BuildTownBackdrop(engine::Game& game) {
  // BuildTown pushes warp points into this manager, so one must exist even here.
  town::BuildTown(game, game.Create("BackdropSpots").AddComponent<PositionMgr>());
}

}  // namespace content

/*
 * Builds the town for the backdrop, giving it a PositionMgr on a new object of its own.
 */
#include "content/world/school_front.h"

#include "characters/position_mgr.h"
#include "content/world/town/town.h"
#include "engine/scene/game.h"

namespace content {

void BuildSchoolFront(engine::Game& game) {
  town::BuildTown(game, game.Create("BackdropSpots").AddComponent<PositionMgr>());
}

}  // namespace content

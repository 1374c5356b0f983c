#pragma once
// The gameplay scene's effects: the managers with their templates, and the
// decals that blood leaves on floors and bodies.

#include "engine/scene/template.h"

namespace engine {
class Game;
}

namespace content {

// Makes "EffectMgr", "MakerMgr" and the decal pools "Blood" and "Paint".
void BuildEffects(engine::Game& game);
// The drop of blood flung from a hit toward the player.
engine::Template BloodDropTemplate();

}  // namespace content

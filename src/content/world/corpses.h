#pragma once
// The ragdoll bodies of the world: the copy a player's death leaves, the
// corpse templates, and the corpses that lie in the town.

#include "engine/scene/template.h"

namespace engine {
class Game;
}

namespace content {

// The player's look on a ragdoll, posed by the death that made it; it goes by
// itself after ten seconds.
engine::Template PlayerRagdoll();
// A corpse of a student body, laid on its back.
engine::Template Corpse(bool male, int costume);
// The corpses the town holds, as the record leaves them in story play.
void PlaceCorpses(engine::Game& game);

}  // namespace content

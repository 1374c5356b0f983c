/*
 * Puts the sky into a game as one object carrying the engine's Sky component.
 */
#include "content/world/sky.h"

#include "engine/scene/game.h"
#include "engine/weather/sky.h"

namespace content {

void BuildSky(engine::Game& game) {
  engine::Object& sky = game.Create("Sky");
  sky.AddComponent<engine::Sky>();
}

}  // namespace content

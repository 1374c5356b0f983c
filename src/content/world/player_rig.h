#pragma once
// What the player needs around its controller: the capsule it walks in, the
// orbit camera with its distance modes, vision and fade-in, and the on-screen
// controls (move stick, a drag area that turns the camera, the action buttons).

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace content {

// Gives `player` its capsule, body and pad, and makes `camera` follow it.
void BuildPlayerRig(engine::Game& game, engine::Object& player, engine::Object& camera);

}  // namespace content

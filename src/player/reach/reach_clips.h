#pragma once
// The player's clips for what the action buttons start: sitting down, lying
// down, picking up and throwing a held body. Their key frames call the
// controller's handlers through the clip-event relay.

namespace engine {
class AnimatorController;
class Layer;
}  // namespace engine

// Adds the reach's parameters, states and transitions to the player's base layer.
void AddReachStates(engine::AnimatorController& controller, engine::Layer& base);

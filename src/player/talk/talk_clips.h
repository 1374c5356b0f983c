#pragma once
// The talk gestures, kept as clips: a beckon, a bow with a wave, a wave
// overhead, a raised palm and the peck on the cheek. Their key frames raise
// the talk's clip events, so the answer comes when the gesture is made.

#include <memory>

#include "engine/animation/clip.h"

namespace engine {
class Layer;
class AnimatorController;
}  // namespace engine

enum class TalkAction;

std::shared_ptr<const engine::Clip> TalkGestureClip(TalkAction action);
// Adds the gesture states to a controller's base layer: the player's chosen
// by "ActionNo", everyone else's (whose "ActionNo" stays -1) by "AisatsuNo"
// (0 greeting, 1 goodbye, 2 follow, 3 kiss), both on "AisatsuTrigger".
void AddTalkGestures(engine::AnimatorController& controller, engine::Layer& base);

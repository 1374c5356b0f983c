#pragma once
// The player's animation controller: its states, parameters and clips.

#include <memory>
#include <string_view>

namespace engine {
class AnimatorController;
}

// One controller shared by every player body.
std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController();

// The playback rate of a moving state ("walk", "run", "crouch", "swim") at
// which its feet keep pace with `ground_speed`; 1 for any other state.
float PlayerLocomotionRate(std::string_view state, float ground_speed);

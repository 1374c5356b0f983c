#pragma once
// The player's animation controller: its states, parameters and clips.

#include <memory>

namespace engine {
class AnimatorController;
}

// One controller shared by every player body.
std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController();

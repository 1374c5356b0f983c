#pragma once
// The senior's animation controller: the students' own, for the walk, the
// seat at the fountain and the goodbye and follow-me gestures, with the peck
// on the cheek added as "AisatsuNo" 3. Built once and shared.

#include <memory>

namespace engine {
class AnimatorController;
}

std::shared_ptr<const engine::AnimatorController> SenpaiController();

#pragma once
// The animation controllers of the students and the teachers: one of each,
// built once and shared by every body of that kind. Each body keeps only its
// own parameter values and clocks.

#include <memory>

namespace engine {
class AnimatorController;
}

namespace npc_animator {

// Walking is below this "speed" and running above; standing is below kMove.
inline constexpr float kMove = 0.1f;
inline constexpr float kRunFrom = 2.5f;

std::shared_ptr<const engine::AnimatorController> StudentController();
std::shared_ptr<const engine::AnimatorController> TeacherController();

}  // namespace npc_animator

#pragma once
// The builders behind HumanClips(), split by theme.

#include "engine/animation/clip.h"

namespace engine::base_clips {

Clip Walk();
Clip Run();
Clip Jump();
Clip Fall();
Clip Crouch();
Clip CrouchWalk();
Clip Idle();
Clip Swim();
Clip Sit();
Clip LieDown();

}  // namespace engine::base_clips

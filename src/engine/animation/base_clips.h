#pragma once
// The clips every person shares: standing, walking, running, jumping,
// falling, crouching, swimming, sitting and lying down. Each has a wind-up,
// a follow-through and is blended in and out by the transitions that use it.

#include <memory>
#include <string_view>

#include "engine/animation/clip.h"

namespace engine {

struct BaseClips {
  std::shared_ptr<const Clip> idle, walk, run, jump, fall, crouch, crouch_walk, swim, sit, lie_down;
};

// Built once, shared by every controller.
const BaseClips& HumanClips();
// A base clip by its name ("idle", "walk", ..., "lie_down"), or none.
std::shared_ptr<const Clip> HumanClip(std::string_view name);

// The playback rate at which `clip` covers `speed` units a second without its
// feet sliding, for a body of `height`.
float PlaybackRateFor(const Clip& clip, float speed, float height);

}  // namespace engine

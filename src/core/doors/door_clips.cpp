/*
 * Plays one named clip at a time by turning the transform from a start rotation to the clip's end
 * as time passes.
 */
#include "core/doors/door_clips.h"

#include <algorithm>

#include "engine/scene/transform.h"

// The pointer aims into `clips`, so changing that vector while a clip is set can leave playing_
// dangling.
const DoorClips::Clip* DoorClips::FindClip(std::string_view name) const {
  for (const Clip& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

void DoorClips::Play(std::string_view name) {
  playing_ = FindClip(name);
  if (!playing_) return;
  start_ = playing_->from;
  time_ = 0;
  transform().SetLocalRotation(start_);
}

void DoorClips::CrossFade(std::string_view name) {
  playing_ = FindClip(name);
  start_ = transform().local_rotation();
  time_ = 0;
}

bool DoorClips::IsPlaying(std::string_view name) const {
  return playing_ && playing_->name == name && time_ < playing_->seconds;
}

void DoorClips::OnFrame(float dt) {
  // Also keeps a clip of zero length away from the division below.
  if (!playing_ || time_ >= playing_->seconds) return;
  time_ = std::min(time_ + dt, playing_->seconds);
  transform().SetLocalRotation(engine::Slerp(start_, playing_->to, time_ / playing_->seconds));
}

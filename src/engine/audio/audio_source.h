#pragma once
// The components that make and hear sound. A source plays one clip at a time
// from its object's position; a listener marks the ears of the scene.

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine::audio {

class AudioSystem;

// Distances over which a positional sound fades from full volume to silence.
struct Rolloff {
  float full_volume_distance = 3;
  float silent_distance = 80;
};

class AudioSource final : public Component {
 public:
  ClipPtr clip;
  float volume = 1;
  bool loop = false;
  bool play_on_awake = false;
  bool spatial = false;  // positional at the object, or heard the same everywhere
  Rolloff rolloff;

  void Play();
  void Stop();
  // Plays a clip once beside whatever this source plays; it ends by itself.
  void PlayOneShot(const ClipPtr& one_shot, float volume_scale = 1);
  bool is_playing() const;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  AudioSystem* system() const;

  uint64_t voice_ = 0;
  bool playing_without_system_ = false;  // bookkeeping for a game with no audio system
};

// The scene's ears; the audio system follows the first enabled one unless told
// to follow another object.
class AudioListener final : public Component {};

}  // namespace engine::audio

/*
 * Turns a component's play and stop calls into calls on the game's AudioSystem, keeping only the
 * voice id it gets back. The system is looked up on each call and may be absent; a flag then
 * stands in for the voice until Stop. Starting again first ends the voice already held.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine::audio {

AudioSystem* AudioSource::system() const { return game().Get<AudioSystem>(); }

void AudioSource::Play() {
  if (AudioSystem* s = system()) {
    s->StopVoice(voice_);
    voice_ = clip ? s->StartSource(*this) : 0;
  } else {
    playing_without_system_ = clip != nullptr;
  }
}

void AudioSource::Stop() {
  if (AudioSystem* s = system()) s->StopVoice(voice_);
  voice_ = 0;
  playing_without_system_ = false;
}

// The new voice's id is dropped, so a later Stop does not cut the one-shot short.
void AudioSource::PlayOneShot(const ClipPtr& one_shot, float volume_scale) {
  AudioSystem* s = system();
  if (!s || !one_shot) return;
  if (spatial)
    s->PlayAtPoint(one_shot, transform().position(), volume * volume_scale, rolloff);
  else
    s->PlayFlat(one_shot, volume * volume_scale);
}

bool AudioSource::is_playing() const {
  if (AudioSystem* s = system()) return s->IsPlaying(voice_);
  return playing_without_system_;
}

void AudioSource::OnStart() {
  if (play_on_awake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine::audio

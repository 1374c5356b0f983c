#pragma once
// How loud the game's sounds play and how far they carry. The files themselves
// are baked to even loudness by kind (voices, then effects, then music, then the
// quiet beds of weather and birds); what is left for the game is distance and
// the few sounds meant to sit under the rest.

#include "engine/audio/audio_source.h"

namespace mix {

// A one-shot of the yard (a door, a blow, a voice) is gone within 30 units.
inline constexpr engine::audio::Rolloff kOneShot{2, 30};
// The bell is meant to be heard over the whole school grounds.
inline constexpr engine::audio::Rolloff kBell{20, 150};
// A footstep is a close sound: a passer-by, not someone across the yard.
inline constexpr engine::audio::Rolloff kFootstep{1, 15};
inline constexpr float kFootstepVolume = 0.35f;

// The weather and the birds are heard at the listener, wherever it is.
inline constexpr float kBirdsVolume = 1;
inline constexpr float kBirdCallVolume = 0.8f;
inline constexpr float kThunderVolume = 0.9f;

}  // namespace mix

#pragma once
// Wires the baked sound files to the sound manager and the music player, for
// the scenes that place them.

#include <string>
#include <vector>

#include "core/sound/sound_mgr.h"

class Ambience;
class Footsteps;

namespace engine {
class Object;
}
namespace engine::audio {
class AudioSystem;
}

// Every clip field of the sound manager, from se/, cat/ and voice/. A file that
// is missing leaves its field empty and is logged.
void LoadBakedSounds(SoundMgr& sounds, engine::audio::AudioSystem& audio);
// The birds, rain and thunder of amb/, into the fields that are still empty.
void LoadBakedAmbience(Ambience& ambience, engine::audio::AudioSystem& audio);
// The steps of step/, into the fields that are still empty.
void LoadBakedFootsteps(Footsteps& steps, engine::audio::AudioSystem& audio);
// The interface sounds of ui/, by number.
std::vector<SoundMgr::Clip> LoadBakedInterfaceSounds(engine::audio::AudioSystem& audio);
// Puts the interface sound source and then the music player on `object`, as an
// early scene places them; `audio` may be null in a game without sound.
class BgmManager;
BgmManager& AddMusicPlayer(engine::Object& object, engine::audio::AudioSystem* audio);

// The baked files, relative to the clip root, for checking the bake.
std::vector<std::string> BakedSoundFiles();

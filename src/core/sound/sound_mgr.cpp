/*
 * Maps each named sound to its clip field and plays it once at the given point. Plain effects go
 * straight to PlayAt, the cat's go through PlayEntry, and voice lines first choose a list by
 * gender and then an entry by language. All paths end in the three-argument PlayAt, the one place
 * that checks the effects switch and reaches the audio system. A sound that cannot be played is
 * skipped without a report.
 */
#include "core/sound/sound_mgr.h"

#include "core/save/save_data.h"
#include "core/sound/mix.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/game.h"

using engine::Vec3;

// Every sound here obeys the effects switch. Students' own voices play through
// their own sources and do not ask it.
void SoundMgr::PlayAt(const Clip& clip, Vec3 at, engine::audio::Rolloff rolloff) {
  // The switch is read as a sound starts, so turning it off here does not cut one already playing.
  // An unset clip field simply stays silent.
  if (SaveData::bSeOffFlag || !clip) return;
  if (auto* audio = game().Get<engine::audio::AudioSystem>()) audio->PlayAtPoint(clip, at, 1, rolloff);
}

void SoundMgr::PlayAt(const Clip& clip, Vec3 at) { PlayAt(clip, at, mix::kOneShot); }

void SoundMgr::PlayEntry(const std::vector<Clip>& clips, size_t entry, Vec3 at) {
  // A list too short for the entry plays nothing: entry 4 needs at least five clips.
  if (entry < clips.size()) PlayAt(clips[entry], at);
}

void SoundMgr::PlayerLine(const VoiceLine& female, const VoiceLine& male, Vec3 at) {
  // GenderNo 1 picks the male list and any other value the female one. A negative LanguageNo turns
  // into a huge size_t, which PlayEntry's range check rejects.
  PlayEntry(SaveData::GenderNo == 1 ? male : female, static_cast<size_t>(SaveData::LanguageNo), at);
}

void SoundMgr::SeniorLine(const VoiceLine& female, const VoiceLine& male, Vec3 at) {
  // The mirror of PlayerLine for the values 0 and 1: a player with 0 hears the male list, a player
  // with 1 the female.
  PlayEntry(SaveData::GenderNo != 0 ? female : male, static_cast<size_t>(SaveData::LanguageNo), at);
}

void SoundMgr::Drink(Vec3 at) { PlayAt(Clip_Drink, at); }
void SoundMgr::CameraShot(Vec3 at) { PlayAt(Clip_Camera, at); }
void SoundMgr::Umeru(Vec3 at) { PlayAt(Clip_umeru, at); }
void SoundMgr::Horu(Vec3 at) { PlayAt(Clip_horu, at); }
void SoundMgr::fireplace(Vec3 at) { PlayAt(Clip_fireplace, at); }
void SoundMgr::toilet(Vec3 at) { PlayAt(Clip_toilet, at); }
void SoundMgr::door(Vec3 at) { PlayAt(Clip_door, at); }
void SoundMgr::doorclose(Vec3 at) { PlayAt(Clip_doorclose, at); }
void SoundMgr::akeru(Vec3 at) { PlayAt(Clip_akeru, at); }
void SoundMgr::shimeru(Vec3 at) { PlayAt(Clip_shimeru, at); }
void SoundMgr::gun(Vec3 at) { PlayAt(Clip_gun, at); }
void SoundMgr::taiko(Vec3 at) { PlayAt(Clip_taiko, at); }
void SoundMgr::kiduku(Vec3 at) { PlayAt(Clip_kiduku, at); }
// Passes its own rolloff, so it carries to 150 units instead of the 30 of the other effects.
void SoundMgr::chaimu(Vec3 at) { PlayAt(Clip_chaimu, at, mix::kBell); }
void SoundMgr::jump(Vec3 at) { PlayAt(Clip_jump, at); }
void SoundMgr::hit(Vec3 at) { PlayAt(Clip_hit, at); }
void SoundMgr::attack(Vec3 at) { PlayAt(Clip_attack, at); }
void SoundMgr::Phone(Vec3 at) { PlayAt(Clip_Phone, at); }
// The entry numbers here must match the order in which Clip_CatVoice is filled.
void SoundMgr::CatVoiceFollow(Vec3 at) { PlayEntry(Clip_CatVoice, 0, at); }
void SoundMgr::CatVoiceByebye(Vec3 at) { PlayEntry(Clip_CatVoice, 1, at); }
void SoundMgr::CatVoiceStop(Vec3 at) { PlayEntry(Clip_CatVoice, 2, at); }

// The female list goes first and the male second; both have the same type, so the compiler would
// not notice a swap.
void SoundMgr::Player_Pick(Vec3 at) { PlayerLine(Clip_pick, Clip_pick_boy, at); }
void SoundMgr::fllowMe(Vec3 at) { PlayerLine(Clip_fllowMe, Clip_fllowMe_boy, at); }
void SoundMgr::fire(Vec3 at) { PlayerLine(Clip_fire, Clip_fire_boy, at); }
void SoundMgr::go(Vec3 at) { PlayerLine(Clip_go, Clip_go_boy, at); }
void SoundMgr::ohayou(Vec3 at) { PlayerLine(Clip_ohayou, Clip_ohayou_boy, at); }
void SoundMgr::bye(Vec3 at) { PlayerLine(Clip_bye, Clip_bye_boy, at); }
void SoundMgr::stop(Vec3 at) { PlayerLine(Clip_stop, Clip_stop_boy, at); }
void SoundMgr::call(Vec3 at) { PlayerLine(Clip_call, Clip_call_boy, at); }
void SoundMgr::club(Vec3 at) { PlayerLine(Clip_club, Clip_club_boy, at); }
// The senior shares the player's greeting and goodbye recordings, only with the gender choice
// reversed.
void SoundMgr::ohayou2(Vec3 at) { SeniorLine(Clip_ohayou, Clip_ohayou_boy, at); }
void SoundMgr::bye2(Vec3 at) { SeniorLine(Clip_bye, Clip_bye_boy, at); }

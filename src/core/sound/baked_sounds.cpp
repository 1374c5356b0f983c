/*
 * Ties fixed tables of file names to the clip fields they fill, and lists the same tables back as
 * plain paths. LoadBakedSounds assigns its fields afresh on each call, while the ambience and
 * footstep loaders keep whatever is already set. BakedSoundFiles walks the tables that the loaders
 * use, so a row added to one of them is both loaded and listed.
 */
#include "core/sound/baked_sounds.h"

#include <fmt/format.h>

#include "core/sound/ambience.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/footsteps.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/object.h"

using engine::audio::AudioSystem;

namespace {

using Clip = SoundMgr::Clip;
using VoiceLine = SoundMgr::VoiceLine;

constexpr int kVoiceEntries = 5;  // by SaveData::LanguageNo: 1 English, 4 Chinese

// The member pointer says which field to fill without naming a manager, so one loop in
// LoadBakedSounds can serve differently named fields.
struct Effect {
  Clip SoundMgr::*field;
  const char* file;
};
constexpr Effect kEffects[] = {
    {&SoundMgr::Clip_Camera, "se/Camera.ogg"},
    {&SoundMgr::Clip_Phone, "se/Phone.ogg"},
    {&SoundMgr::Clip_Drink, "se/Drink.ogg"},
    {&SoundMgr::Clip_horu, "se/horu.ogg"},
    {&SoundMgr::Clip_umeru, "se/umeru.ogg"},
    {&SoundMgr::Clip_fireplace, "se/fireplace.ogg"},
    {&SoundMgr::Clip_toilet, "se/toilet.ogg"},
    {&SoundMgr::Clip_door, "se/door.ogg"},
    {&SoundMgr::Clip_doorclose, "se/doorclose.ogg"},
    {&SoundMgr::Clip_gun, "se/gun.ogg"},
    {&SoundMgr::Clip_shimeru, "se/shimeru.ogg"},
    {&SoundMgr::Clip_akeru, "se/akeru.ogg"},
    {&SoundMgr::Clip_taiko, "se/taiko.ogg"},
    {&SoundMgr::Clip_chaimu, "se/chaimu.ogg"},
    {&SoundMgr::Clip_kiduku, "se/kiduku.ogg"},
    {&SoundMgr::Clip_jump, "se/jump.ogg"},
    {&SoundMgr::Clip_hit, "se/hit.ogg"},
    {&SoundMgr::Clip_attack, "se/attack.ogg"},
};
// A row's place becomes its index in Clip_CatVoice, so reordering the rows changes which voice a
// number gives.
constexpr const char* kCatVoices[] = {"cat/cat_follow.ogg", "cat/cat_byebye.ogg", "cat/cat_stop.ogg"};
// The order is the numbering: ui2_save must stay third to be entry 2 of SeList.
constexpr const char* kInterfaceSounds[] = {"ui/ui0_select.ogg", "ui/ui1_confirm.ogg", "ui/ui2_save.ogg"};

constexpr const char* kBirds = "amb/amb_birds.ogg";
constexpr const char* kRain = "amb/amb_rain.ogg";
constexpr const char* kBirdCalls[] = {"amb/amb_bird1.ogg", "amb/amb_bird2.ogg", "amb/amb_bird3.ogg"};
constexpr const char* kThunder[] = {"amb/amb_thunder1.ogg", "amb/amb_thunder2.ogg", "amb/amb_thunder3.ogg"};
constexpr const char* kPavingSteps[] = {"step/step_paving1.ogg", "step/step_paving2.ogg",
                                        "step/step_paving3.ogg"};
constexpr const char* kGrassSteps[] = {"step/step_grass1.ogg", "step/step_grass2.ogg",
                                       "step/step_grass3.ogg"};

// N is deduced from the table, so rows can be added without keeping a count in step.
template <size_t N>
void LoadSet(std::vector<Clip>& clips, AudioSystem& audio, const char* const (&files)[N]) {
  // A single clip is enough to keep the set as it is; a partly filled set is not topped up.
  if (!clips.empty()) return;
  // A file that gives no clip is left out, so a random pick does not land on an empty entry. With
  // two of three thunder files present, the set holds two claps.
  for (const char* file : files)
    if (Clip clip = audio.LoadClip(file)) clips.push_back(clip);
}

// One row stands for ten files: a female and a male field, each with kVoiceEntries clips.
struct Line {
  VoiceLine SoundMgr::*female;
  VoiceLine SoundMgr::*male;
  const char* name;
};
constexpr Line kLines[] = {
    {&SoundMgr::Clip_pick, &SoundMgr::Clip_pick_boy, "pick"},
    {&SoundMgr::Clip_fllowMe, &SoundMgr::Clip_fllowMe_boy, "fllowMe"},
    {&SoundMgr::Clip_fire, &SoundMgr::Clip_fire_boy, "fire"},
    {&SoundMgr::Clip_go, &SoundMgr::Clip_go_boy, "go"},
    {&SoundMgr::Clip_ohayou, &SoundMgr::Clip_ohayou_boy, "ohayou"},
    {&SoundMgr::Clip_bye, &SoundMgr::Clip_bye_boy, "bye"},
    {&SoundMgr::Clip_stop, &SoundMgr::Clip_stop_boy, "stop"},
    {&SoundMgr::Clip_call, &SoundMgr::Clip_call_boy, "call"},
    {&SoundMgr::Clip_club, &SoundMgr::Clip_club_boy, "club"},
};

std::string VoiceFile(const char* line, const char* gender, int entry) {
  // The first female entry of the "pick" line is voice/pick_female_0.ogg.
  return fmt::format("voice/{}_{}_{}.ogg", line, gender, entry);
}

// Keeps an empty clip in the place of a missing file, so that index and entry number agree. If
// entry 2 were skipped instead, entry 3 would be found at index 2 and a language would get
// another's voice.
VoiceLine LoadLine(AudioSystem& audio, const char* line, const char* gender) {
  VoiceLine clips;
  for (int entry = 0; entry < kVoiceEntries; ++entry)
    clips.push_back(audio.LoadClip(VoiceFile(line, gender, entry)));
  return clips;
}

}  // namespace

void LoadBakedSounds(SoundMgr& sounds, AudioSystem& audio) {
  for (const auto& effect : kEffects) sounds.*effect.field = audio.LoadClip(effect.file);
  // The loop below appends, so without this a second call would leave six cat voices instead of
  // three.
  sounds.Clip_CatVoice.clear();
  for (const char* file : kCatVoices) sounds.Clip_CatVoice.push_back(audio.LoadClip(file));
  for (const auto& line : kLines) {
    sounds.*line.female = LoadLine(audio, line.name, "female");
    sounds.*line.male = LoadLine(audio, line.name, "male");
  }
}

void LoadBakedAmbience(Ambience& ambience, AudioSystem& audio) {
  // Ambience::OnCreate calls this on itself, so a loop assigned before creation wins over the
  // baked one.
  if (!ambience.birds) ambience.birds = audio.LoadClip(kBirds);
  if (!ambience.rain) ambience.rain = audio.LoadClip(kRain);
  LoadSet(ambience.bird_calls, audio, kBirdCalls);
  LoadSet(ambience.thunder, audio, kThunder);
}

void LoadBakedFootsteps(Footsteps& steps, AudioSystem& audio) {
  // Each surface is judged by itself: paving steps that are already set do not stop the grass
  // steps from loading.
  LoadSet(steps.paving, audio, kPavingSteps);
  LoadSet(steps.grass, audio, kGrassSteps);
}

std::vector<Clip> LoadBakedInterfaceSounds(AudioSystem& audio) {
  std::vector<Clip> clips;
  // Unlike LoadSet, this also pushes an empty clip, because callers find a sound by its number and
  // a gap would shift the later ones.
  for (const char* file : kInterfaceSounds) clips.push_back(audio.LoadClip(file));
  return clips;
}

BgmManager& AddMusicPlayer(engine::Object& object, AudioSystem* audio) {
  object.AddComponent<engine::audio::AudioSource>();
  auto& player = object.AddComponent<BgmManager>();
  // Without an audio system the player is still added and returned; its SeList is just not filled
  // here.
  if (audio) player.SeList = LoadBakedInterfaceSounds(*audio);
  return player;
}

// Builds names only, opening no file and needing no audio system.
std::vector<std::string> BakedSoundFiles() {
  std::vector<std::string> files;
  for (const auto& effect : kEffects) files.emplace_back(effect.file);
  for (const char* file : kCatVoices) files.emplace_back(file);
  for (const char* file : kInterfaceSounds) files.emplace_back(file);
  files.emplace_back(kBirds);
  files.emplace_back(kRain);
  // The four tables can share this list because each has three rows. The row count is part of an
  // array's type, so a table of another length would not compile here and needs a loop of its own.
  for (const auto* set : {&kBirdCalls, &kThunder, &kPavingSteps, &kGrassSteps})
    for (const char* file : *set) files.emplace_back(file);
  // Nine lines, two genders and five entries give 90 paths, built by the same VoiceFile that
  // LoadLine uses.
  for (const auto& line : kLines)
    for (const char* gender : {"female", "male"})
      for (int entry = 0; entry < kVoiceEntries; ++entry)
        files.push_back(VoiceFile(line.name, gender, entry));
  return files;
}

#include "core/sound/ambience.h"

#include <algorithm>

#include "core/save/save_data.h"
#include "core/sound/baked_sounds.h"
#include "core/sound/mix.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/weather/weather_system.h"

using engine::audio::AudioSource;

namespace {

constexpr int kThunderstorm = 11;

// How hard it rains in each wet forecast, as the loop's volume.
float RainStrength(int forecast) {
  switch (forecast) {
    case 7:
      return 0.45f;  // light rain
    case 8:
      return 0.8f;  // heavy rain
    case 9:         // heavy rain on a colder day
    case kThunderstorm:
      return 1.0f;
    default:
      return 0;
  }
}

}  // namespace

engine::WeatherSystem* Ambience::weather() const {
  if (weather_) return weather_.get();
  return object().GetComponent<engine::WeatherSystem>();
}

float Ambience::BirdsWanted() const {
  const auto* w = weather();
  if (!w || SaveData::bSeOffFlag || !w->day_sounds) return 0;
  const int hour = w->hour();
  return hour >= kBirdsFromHour && hour < kBirdsUntilHour ? 1.f : 0.f;
}

float Ambience::RainWanted() const {
  const auto* w = weather();
  if (!w || SaveData::bSeOffFlag) return 0;
  return RainStrength(w->forecast());
}

bool Ambience::ThunderWanted() const {
  const auto* w = weather();
  return w && !SaveData::bSeOffFlag && w->forecast() == kThunderstorm;
}

void Ambience::OnCreate() {
  weather_ = object().GetComponent<engine::WeatherSystem>();
  if (!weather_)
    if (auto* w = game().FindObjectOfType<engine::WeatherSystem>()) weather_ = w;
  if (auto* audio = game().Get<engine::audio::AudioSystem>()) LoadBakedAmbience(*this, *audio);
  for (auto* source : {&birds_source_, &rain_source_}) {
    auto& s = object().AddComponent<AudioSource>();
    s.loop = true;
    s.volume = 0;
    *source = &s;
  }
  // The first clap of a storm comes after a while, not as the game starts.
  until_thunder_ = game().random().Range(kThunderGapMin, kThunderGapMax);
  until_bird_call_ = game().random().Range(kBirdCallGapMin, kBirdCallGapMax);
}

float Ambience::Fade(float level, float wanted, float dt) {
  const float step = dt / kFadeSeconds;
  return level < wanted ? std::min(wanted, level + step) : std::max(wanted, level - step);
}

// A loop plays only while it can be heard, so a silent bed costs no source.
void Ambience::Drive(AudioSource& source, const Clip& clip, float level, float volume) {
  if (!source.is_playing()) source.clip = clip;
  source.volume = level * volume;
  if (level > 0 && !source.is_playing() && source.clip) source.Play();
  if (level <= 0 && source.is_playing()) source.Stop();
}

void Ambience::PlayFlat(const std::vector<Clip>& clips, float volume) {
  if (clips.empty()) return;
  auto* audio = game().Get<engine::audio::AudioSystem>();
  const auto& clip = clips[static_cast<size_t>(game().random().Range(0, static_cast<int>(clips.size())))];
  if (audio && clip) audio->PlayFlat(clip, volume);
}

void Ambience::OnFrame(float dt) {
  birds_level_ = Fade(birds_level_, BirdsWanted(), dt);
  rain_level_ = Fade(rain_level_, RainWanted(), dt);
  if (birds_source_) Drive(*birds_source_, birds, birds_level_, mix::kBirdsVolume);
  if (rain_source_) Drive(*rain_source_, rain, rain_level_, 1);

  // Single calls over the chorus, so that the loop is not heard as one.
  if (birds_level_ > 0 && (until_bird_call_ -= dt) <= 0) {
    auto& random = game().random();
    PlayFlat(bird_calls, mix::kBirdCallVolume * birds_level_ * random.Range(0.4f, 1.f));
    until_bird_call_ = random.Range(kBirdCallGapMin, kBirdCallGapMax);
  }
  if (ThunderWanted() && (until_thunder_ -= dt) <= 0) {
    auto& random = game().random();
    // Some claps are near, some far off.
    PlayFlat(thunder, mix::kThunderVolume * random.Range(0.5f, 1.f));
    until_thunder_ = random.Range(kThunderGapMin, kThunderGapMax);
  }
}

#pragma once
// The sounds of the day and the weather, heard the same wherever the listener
// is: birds by day while the day sounds are on, rain in wet weather and thunder
// claps at random in a thunderstorm. Birds and rain are loops that fade in and
// out over a few seconds, so a change of weather or of the hour never cuts them
// off. Belongs on the scene object that carries the WeatherSystem.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace engine {
class WeatherSystem;
}

class Ambience final : public engine::Component {
 public:
  using Clip = engine::audio::ClipPtr;

  static constexpr int kBirdsFromHour = 6;    // birds start at 6:00
  static constexpr int kBirdsUntilHour = 19;  // and are quiet from 19:00
  static constexpr float kFadeSeconds = 3;    // silence to full, or back
  static constexpr float kThunderGapMin = 8;  // seconds between claps
  static constexpr float kThunderGapMax = 25;
  static constexpr float kBirdCallGapMin = 3;  // seconds between single calls over the chorus
  static constexpr float kBirdCallGapMax = 10;

  // Empty fields are filled from the baked files when the object is created.
  Clip birds, rain;              // loops
  std::vector<Clip> bird_calls;  // single calls over the birds' loop
  std::vector<Clip> thunder;     // claps, one picked at random

  // What the weather and the hour ask for now, 0..1; the loops fade towards it.
  float BirdsWanted() const;
  float RainWanted() const;
  bool ThunderWanted() const;

  float birds_level() const { return birds_level_; }
  float rain_level() const { return rain_level_; }

 private:
  void OnCreate() override;
  void OnFrame(float dt) override;

  engine::WeatherSystem* weather() const;
  static float Fade(float level, float wanted, float dt);
  void Drive(engine::audio::AudioSource& source, const Clip& clip, float level, float volume);
  void PlayFlat(const std::vector<Clip>& clips, float volume);

  engine::Ref<engine::WeatherSystem> weather_;
  engine::Ref<engine::audio::AudioSource> birds_source_;
  engine::Ref<engine::audio::AudioSource> rain_source_;
  float birds_level_ = 0;
  float rain_level_ = 0;
  float until_thunder_ = 0;
  float until_bird_call_ = 0;
};

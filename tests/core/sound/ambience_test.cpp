/*
 * Runs the ambience frame by frame in a private game without a sound device and checks it from two
 * sides: the levels it wants for a given hour, forecast and switches, and the voices and one-shot
 * sounds the audio system then reports. A test sets the weather first, then reads the wanted
 * levels at once or runs frames so that fades and random timers advance. The effects switch is
 * global SaveData state, so replacing the world does not reset it.
 */
#include "core/sound/ambience.h"

#include <algorithm>
#include <cmath>

#include "engine/weather/weather_system.h"
#include "sound_scene.h"

namespace {

constexpr float kFrame = 0.1f;
constexpr int kClear = 3, kDrizzle = 7, kRain = 8, kHeavyRain = 9, kThunderstorm = 11, kSnow = 12;

// A game of its own with the weather's object and the ambience on it, the clock held still.
struct AmbientWorld {
  AmbientWorld() {
    engine::SetLogEcho(false);
    engine::audio::AudioOptions options;
    options.open_device = false;
    audio = &game.AddSystem(std::make_unique<engine::audio::AudioSystem>(options));
    engine::Object& o = game.Create("WeatherSystem");
    weather = &o.AddComponent<engine::WeatherSystem>();
    weather->day_length = weather->night_length = 0;
    ambience = &o.AddComponent<Ambience>();
  }
  void Set(int hour, int minute, int forecast, bool day_sounds) {
    weather->SetClock(hour, minute);
    weather->SetForecast(forecast);
    weather->day_sounds = day_sounds;
  }
  void Run(float seconds) {
    // The small slack absorbs float rounding in the repeated sum, which could otherwise land just
    // under the target and add a frame.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) game.Frame(kFrame);
  }
  // The gain of the loop of that clip now heard, or -1 when it is not playing.
  float LoopGain(const std::string& clip) const {
    // A loop faded to nothing but still going would give 0, so -1 tells a stopped voice from a
    // silent one.
    for (const auto& v : audio->Voices())
      if (v.clip == clip && v.looping) return v.gain;
    return -1;
  }
  int OneShotsOf(std::string_view prefix) const {
    const auto& shots = audio->recent_one_shots();
    // Searching backwards from position 0 can match only at the start, so this counts the names
    // that begin with the prefix.
    return static_cast<int>(std::count_if(shots.begin(), shots.end(),
                                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
  }

  engine::Game game;
  engine::audio::AudioSystem* audio;
  engine::WeatherSystem* weather;
  Ambience* ambience;
};

class AmbienceScene : public SoundScene {
 protected:
  std::unique_ptr<AmbientWorld> world = std::make_unique<AmbientWorld>();
};

TEST_F(AmbienceScene, BirdsSingByDayWithTheDaySoundsAndRainFallsInWetWeather) {
  // The rows pin the edges: birds sing from 6:00 inclusive to 19:00 exclusive, so 5:59 is silent
  // and 18:59 is not. The last row shows the effects switch silencing birds, rain and thunder
  // together.
  const struct {
    int hour, minute, forecast;
    bool day_sounds, effects_off;
    float birds, rain;
    bool thunder;
  } cases[] = {
      {8, 0, kClear, true, false, 1, 0, false},        {6, 0, kClear, true, false, 1, 0, false},
      {5, 59, kClear, true, false, 0, 0, false},       {18, 59, kClear, true, false, 1, 0, false},
      {19, 0, kClear, true, false, 0, 0, false},       {12, 0, kClear, false, false, 0, 0, false},
      {12, 0, kDrizzle, true, false, 1, 0.45f, false}, {12, 0, kRain, true, false, 1, 0.8f, false},
      {12, 0, kHeavyRain, true, false, 1, 1, false},   {23, 0, kThunderstorm, true, false, 0, 1, true},
      {12, 0, kSnow, true, false, 1, 0, false},        {12, 0, kThunderstorm, true, true, 0, 0, false},
  };
  for (const auto& c : cases) {
    world->Set(c.hour, c.minute, c.forecast, c.day_sounds);
    SaveData::bSeOffFlag = c.effects_off;
    const std::string at =
        std::to_string(c.hour) + ":" + std::to_string(c.minute) + " forecast " + std::to_string(c.forecast);
    EXPECT_EQ(world->ambience->BirdsWanted(), c.birds) << at;
    EXPECT_FLOAT_EQ(world->ambience->RainWanted(), c.rain) << at;
    EXPECT_EQ(world->ambience->ThunderWanted(), c.thunder) << at;
  }
}

TEST_F(AmbienceScene, TheRainFadesInAndOutOverSecondsAndIsHeardEverywhere) {
  world->Set(12, 0, kHeavyRain, false);
  world->Run(1);
  // The fade is linear, so one second covers 1 / kFadeSeconds of the way to heavy rain's full gain
  // of 1.
  EXPECT_NEAR(world->LoopGain("amb_rain"), 1 / Ambience::kFadeSeconds, 0.05f);
  world->Run(Ambience::kFadeSeconds);
  EXPECT_FLOAT_EQ(world->LoopGain("amb_rain"), 1);
  // Heard at the listener: full volume however far the weather's object is.
  world->weather->transform().SetPosition({500, 0, 500});
  world->Run(kFrame);
  EXPECT_FLOAT_EQ(world->LoopGain("amb_rain"), 1);

  world->weather->SetForecast(kClear);
  world->Run(1);
  EXPECT_NEAR(world->LoopGain("amb_rain"), 1 - 1 / Ambience::kFadeSeconds, 0.05f) << "still going, quieter";
  world->Run(Ambience::kFadeSeconds);
  EXPECT_EQ(world->LoopGain("amb_rain"), -1) << "stopped once silent";
}

TEST_F(AmbienceScene, ThunderClapsComeAtRandomOnlyInAStormAndBirdCallsOnlyWithTheBirds) {
  constexpr float kSeconds = 100;
  const struct {
    int hour, forecast;
    bool effects_off;
    // Over 100 s, gaps of 8 to 25 s allow about 4 to 12 claps and gaps of 3 to 10 s about 10 to 33
    // calls; the bounds leave one spare at each end.
    int min_claps, max_claps, min_calls, max_calls;
  } cases[] = {
      {23, kThunderstorm, false, 3, 13, 0, 0},  // 8 to 25 s between claps
      {23, kRain, false, 0, 0, 0, 0},
      {10, kClear, false, 0, 0, 9, 34},  // 3 to 10 s between calls
      {10, kThunderstorm, true, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A fresh world starts with an empty one-shot list, so no case counts the sounds of the one
    // before.
    world = std::make_unique<AmbientWorld>();
    world->Set(c.hour, 0, c.forecast, true);
    SaveData::bSeOffFlag = c.effects_off;
    world->Run(kSeconds);
    const int claps = world->OneShotsOf("amb_thunder"), calls = world->OneShotsOf("amb_bird");
    EXPECT_GE(claps, c.min_claps) << c.hour << " " << c.forecast;
    EXPECT_LE(claps, c.max_claps) << c.hour << " " << c.forecast;
    EXPECT_GE(calls, c.min_calls) << c.hour << " " << c.forecast;
    EXPECT_LE(calls, c.max_calls) << c.hour << " " << c.forecast;
  }
  // The last row leaves effects off, which would keep the storms below silent.
  SaveData::bSeOffFlag = false;
  // The seeded chance: the same seed claps at the same moments.
  auto ClapTimes = [] {
    AmbientWorld w;
    w.Set(23, 0, kThunderstorm, false);
    std::vector<int> frames;
    // 600 frames are 60 s, longer than the longest gap of 25 s, so at least one clap must fall
    // inside.
    for (int frame = 0; frame < 600; ++frame) {
      const auto before = w.audio->recent_one_shots().size();
      w.Run(kFrame);
      if (w.audio->recent_one_shots().size() != before) frames.push_back(frame);
    }
    return frames;
  };
  const auto first = ClapTimes();
  // Two empty lists would also compare equal, so claps must be shown to happen first.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, ClapTimes());
}

}  // namespace

#pragma once
// A yard whose sound is rendered instead of played: the effects player with
// the door and the bell, the music player, and ears at the origin looking along
// +Z. What the ears hear comes back as stereo samples to be measured.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/save/save_data.h"
#include "core/sound/baked_sounds.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_mgr.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace listening {

inline constexpr int kRate = 24000;
inline constexpr float kFrame = 0.05f;
inline constexpr int kFrameSamples = static_cast<int>(kFrame * kRate);

using Samples = std::vector<float>;  // interleaved left, right

struct Level {
  double left = 0, right = 0;
  double both() const { return std::sqrt((left * left + right * right) / 2); }
};

inline Level Rms(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size() / 2);
  double l = 0, r = 0;
  for (size_t i = from; i < to; ++i) {
    l += s[2 * i] * s[2 * i];
    r += s[2 * i + 1] * s[2 * i + 1];
  }
  const double n = static_cast<double>(std::max<size_t>(1, to - from));
  return {std::sqrt(l / n), std::sqrt(r / n)};
}

inline float Peak(const Samples& s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  return peak;
}

inline size_t At(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

class Yard {
 public:
  Yard() {
    engine::SetLogEcho(false);
    engine::audio::AudioOptions options;
    options.loopback = true;
    options.loopback_rate = kRate;
    audio = &game.AddSystem(std::make_unique<engine::audio::AudioSystem>(options));
    game.RegisterScene("yard", [this](engine::Game& g) {
      g.Create("ears").AddComponent<engine::audio::AudioListener>();
      sounds = &g.Create("SoundMgr").AddComponent<SoundMgr>();
      sounds->Clip_door = audio->LoadClip("se/door.ogg");
      sounds->Clip_chaimu = audio->LoadClip("se/chaimu.ogg");
      music = &AddMusicPlayer(g.Create("BgmManager"), audio);
    });
    game.LoadSceneNow("yard");
  }

  // Runs the game for `seconds`, listening to every frame as it goes.
  Samples Run(float seconds) {
    Samples heard;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
      game.Frame(kFrame);
      const Samples piece = audio->Listen(kFrameSamples);
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    return heard;
  }
  engine::Object& ears() { return *game.Find("ears"); }

  engine::Game game;
  engine::audio::AudioSystem* audio = nullptr;
  SoundMgr* sounds = nullptr;
  BgmManager* music = nullptr;
};

// Puts the sound switches back after each test.
class Listening : public ::testing::Test {
 protected:
  ~Listening() override {
    SaveData::bSeOffFlag = false;
    SaveData::bBgmOffFlag = false;
  }
};

}  // namespace listening

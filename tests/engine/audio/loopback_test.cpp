// The loopback device: what the listener hears, rendered without a sound card.

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine::audio {
namespace {

constexpr int kRate = 48000;
constexpr int kClipRate = 22050;
constexpr float kFrame = 0.05f;
constexpr int kFrameSamples = static_cast<int>(kFrame * kRate);

// A mono sine of the given amplitude, 0..1 of full scale.
ClipPtr Sine(float seconds, float amplitude) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kClipRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(
        amplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / kClipRate));
  return AudioClip::FromSamples("sine", std::move(samples), 1, kClipRate);
}

struct Level {
  double left = 0, right = 0;
};

Level Rms(const std::vector<float>& stereo) {
  Level sum;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    sum.left += stereo[i] * stereo[i];
    sum.right += stereo[i + 1] * stereo[i + 1];
  }
  const double frames = std::max<size_t>(1, stereo.size() / 2);
  return {std::sqrt(sum.left / frames), std::sqrt(sum.right / frames)};
}

class Loopback : public ::testing::Test {
 protected:
  Loopback() {
    SetLogEcho(false);
    AudioOptions options;
    options.loopback = true;
    options.loopback_rate = kRate;
    audio = &game.AddSystem(std::make_unique<AudioSystem>(options));
    game.Create("ears").AddComponent<AudioListener>();
  }
  // Runs `frames` game frames, listening to each as it goes.
  Level Hear(int frames) {
    std::vector<float> heard;
    for (int i = 0; i < frames; ++i) {
      game.Frame(kFrame);
      const auto piece = audio->Listen(kFrameSamples);
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    return Rms(heard);
  }

  Game game;
  AudioSystem* audio;
};

TEST_F(Loopback, HearsASoundAtItsLevelFromItsStartToItsEnd) {
  ASSERT_TRUE(audio->has_device());
  EXPECT_EQ(audio->loopback_rate(), kRate);
  EXPECT_EQ(audio->Listen(100).size(), 200u);
  EXPECT_EQ(Hear(2).left, 0) << "nothing plays yet";

  // Each heard alone, over the same stretch of frames.
  audio->PlayFlat(Sine(0.3f, 0.5f), 0.8f);
  const Level playing = Hear(10);
  EXPECT_GT(playing.left, 0.05);
  EXPECT_NEAR(playing.left, playing.right, 1e-4) << "a flat sound sits in the middle";
  EXPECT_EQ(audio->audible_count(), 0) << "it has ended";
  EXPECT_EQ(Hear(2).left, 0);

  // Each of volume and master volume scales what is heard.
  audio->PlayFlat(Sine(0.3f, 0.5f), 0.4f);
  EXPECT_NEAR(Hear(10).left / playing.left, 0.5, 0.02);
  audio->SetMasterVolume(0.5f);
  audio->PlayFlat(Sine(0.3f, 0.5f), 0.8f);
  EXPECT_NEAR(Hear(10).left / playing.left, 0.5, 0.02);
}

TEST_F(Loopback, APausedSoundIsSilentAndGoesOnWhenResumed) {
  audio->PlayFlat(Sine(1, 0.5f), 1);
  EXPECT_GT(Hear(4).left, 0.05);
  audio->SetPaused(true);
  EXPECT_EQ(Hear(20).left, 0);
  audio->SetPaused(false);
  EXPECT_GT(Hear(4).left, 0.05) << "the rest of the second is still to come";
}

// A sound far beyond its reach is started and silenced in the same call: not
// even its first few samples may slip out at full volume.
TEST_F(Loopback, ASoundBeyondItsReachIsNeverHeard) {
  audio->PlayAtPoint(Sine(0.5f, 0.9f), {0, 0, 100}, 1, {2, 30});
  EXPECT_EQ(Hear(4).left, 0);
}

TEST(AudioSystem, WithoutLoopbackThereIsNothingToListenTo) {
  AudioOptions options;
  options.open_device = false;
  AudioSystem audio(options);
  EXPECT_EQ(audio.loopback_rate(), 0);
  EXPECT_TRUE(audio.Listen(100).empty());
}

}  // namespace
}  // namespace engine::audio

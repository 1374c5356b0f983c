/*
 * Checks which sounds are audible, how loud they are and when they end. Most tests use an
 * AudioSystem with no device: they start sounds by one-shot calls or AudioSource components,
 * advance time with frames or Update, then read the voice list. Gains are settled during an
 * update, so the tests step time before reading them. The last test runs against the sound
 * library's null driver and is skipped if no device opens.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine::audio {
namespace {

constexpr int kRate = 8000;

// A mono clip of constant samples; with no device only its length matters. Half a second at 8000
// samples a second makes 4000 samples.
ClipPtr Tone(std::string name, float seconds) {
  return AudioClip::FromSamples(std::move(name),
                                std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 1000), 1, kRate);
}

// A game whose sound has no device, so the bookkeeping alone is what is heard.
struct SilentGame {
  explicit SilentGame(int sources = 32) {
    AudioOptions options;
    options.open_device = false;
    options.max_sources = sources;
    audio = &game.AddSystem(std::make_unique<AudioSystem>(options));
  }
  // Names of the voices that hold a source, sorted so that a comparison doesn't depend on the
  // order of the voices.
  std::vector<std::string> Audible() const {
    std::vector<std::string> names;
    for (const auto& v : audio->Voices())
      if (v.audible) names.push_back(v.clip);
    std::sort(names.begin(), names.end());
    return names;
  }
  Game game;
  // Not owned: the game holds the system, so this pointer is good only as long as the game lives.
  AudioSystem* audio;
};

TEST(AudioSystem, WithoutADeviceSaysSoOnceAndPlaysOnInSilence) {
  SetLogEcho(false);
  // The log may already hold lines from earlier, so only those after this count are searched.
  const size_t before = RecentLogLines().size();
  AudioOptions options;
  options.device_name = "no such sound card";
  Game game;
  // The sound library and the servers beneath it print nothing of their own.
  testing::internal::CaptureStderr();
  auto& audio = game.AddSystem(std::make_unique<AudioSystem>(options));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(audio.has_device());
  const auto& lines = RecentLogLines();
  EXPECT_EQ(
      std::count_if(lines.begin() + static_cast<long>(before), lines.end(),
                    [](const std::string& l) { return l.find("No sound device") != std::string::npos; }),
      1);

  // Without a device these calls must still be accepted. The pause is lifted again so that time
  // runs for the shot below.
  audio.SetMasterVolume(0.5f);
  audio.SetPaused(true);
  audio.SetPaused(false);
  const uint64_t shot = audio.PlayAtPoint(Tone("knock", 0.5f), {1, 0, 0});
  EXPECT_TRUE(audio.IsPlaying(shot));
  game.Frame(0.1f);
  EXPECT_EQ(audio.audible_count(), 1);
  EXPECT_EQ(audio.LoadClip("no/such/file.ogg"), nullptr);
}

TEST(AudioSystem, MoreSoundsThanSourcesTheQuietestGiveWay) {
  SilentGame g(3);
  auto& hum = g.game.Create("hum").AddComponent<AudioSource>();
  hum.clip = Tone("hum", 1);
  hum.loop = true;
  hum.volume = 0.05f;
  hum.Play();
  // The shots get volumes 0.1 to 0.4, all above the hum's 0.05, so five sounds compete for three
  // sources.
  for (int i = 1; i <= 4; ++i) g.audio->PlayFlat(Tone("shot" + std::to_string(i), 0.5f), 0.1f * i);
  g.game.Frame(0.05f);

  // The three loudest shots hold the sources; the quietest shot is dropped and
  // the looping hum waits in silence.
  EXPECT_EQ(g.Audible(), (std::vector<std::string>{"shot2", "shot3", "shot4"}));
  // Three shots plus the hum: a looping sound keeps its voice while inaudible, whereas the dropped
  // one-shot loses its own.
  EXPECT_EQ(g.audio->Voices().size(), 4u);
  EXPECT_TRUE(hum.is_playing());

  // When the shots have ended the hum takes a source again.
  for (int i = 0; i < 6; ++i) g.game.Frame(0.1f);
  // The 0.05 s frame and six of 0.1 s add up to 0.65 s, past the end of the 0.5 s shots.
  EXPECT_EQ(g.Audible(), (std::vector<std::string>{"hum"}));

  g.game.Destroy(hum.object());
  g.game.Frame(0.05f);
  EXPECT_TRUE(g.audio->Voices().empty());
}

TEST(AudioSystem, OneShotsFadeWithDistanceFromTheListener) {
  SilentGame g;
  Object& ears = g.game.Create("camera");
  ears.AddComponent<AudioListener>();
  ears.transform().SetPosition({10, 0, 0});
  // Full gain up to a distance of 2, then a straight fall to nothing at 42. The cases lie 1, 22
  // and 50 from the listener; at 22 the gain is 1 - 20 / 40 = 0.5.
  const Rolloff rolloff{2, 42};
  const struct {
    Vec3 at;
    float gain;
  } cases[] = {{{10, 0, 1}, 1.f}, {{10, 0, 22}, 0.5f}, {{-40, 0, 0}, 0.f}};
  for (const auto& c : cases) g.audio->PlayAtPoint(Tone("step", 1), c.at, 1, rolloff);
  g.game.Frame(0.02f);
  const auto voices = g.audio->Voices();
  // The sound out of reach keeps its voice at zero gain, and voices come in the order they were
  // started, which the indices below rely on.
  ASSERT_EQ(voices.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(voices[i].gain, cases[i].gain, 1e-4f) << i;

  // A listener object named by the game wins over the scene's listener.
  Object& player = g.game.Create("player");
  player.transform().SetPosition({-40, 0, 0});
  g.audio->SetListener(&player);
  g.game.Frame(0.02f);
  // The player stands right on the third sound and about 50 from the first, so the gains swap
  // ends.
  EXPECT_NEAR(g.audio->Voices()[2].gain, 1.f, 1e-4f);
  EXPECT_NEAR(g.audio->Voices()[0].gain, 0.f, 1e-4f);
}

TEST(AudioSystem, OneShotsEndByThemselvesAndPauseHoldsThem) {
  SilentGame g;
  const uint64_t shot = g.audio->PlayFlat(Tone("bell", 0.5f));
  g.audio->Update(g.game, 0.3f);
  g.audio->SetPaused(true);
  // The paused second must not count: 0.3 s before and 0.3 s after make 0.6 s, enough to end the
  // 0.5 s bell only once it resumes.
  g.audio->Update(g.game, 1.f);
  EXPECT_TRUE(g.audio->IsPlaying(shot));
  g.audio->SetPaused(false);
  g.audio->Update(g.game, 0.3f);
  EXPECT_FALSE(g.audio->IsPlaying(shot));
}

TEST(AudioSource, PlaysStopsAndLoopsWithItsOwnVolume) {
  SilentGame g;
  auto& source = g.game.Create("radio").AddComponent<AudioSource>();
  source.clip = Tone("song", 0.2f);
  source.loop = true;
  source.volume = 0.25f;
  source.Play();
  // Half a second runs through the 0.2 s clip two and a half times.
  for (int i = 0; i < 5; ++i) g.game.Frame(0.1f);
  ASSERT_TRUE(source.is_playing());
  EXPECT_NEAR(g.audio->Voices().at(0).gain, 0.25f, 1e-6f);
  EXPECT_LT(g.audio->Voices().at(0).seconds, 0.2f);  // wrapped, not run past the end
  // A playing source's volume is read anew on the next frame, with no need to call Play again.
  source.volume = 0.75f;
  g.game.Frame(0.02f);
  EXPECT_NEAR(g.audio->Voices().at(0).gain, 0.75f, 1e-6f);
  source.Stop();
  EXPECT_FALSE(source.is_playing());
  // Stop removes the voice at once, without waiting for a frame.
  EXPECT_TRUE(g.audio->Voices().empty());
}

TEST(AudioSource, KeepsItsStateInAGameWithoutSound) {
  // No AudioSystem is added here, so the source must remember by itself that it is playing, and a
  // one-shot must do no harm.
  Game game;
  auto& source = game.Create("radio").AddComponent<AudioSource>();
  source.clip = Tone("song", 1);
  source.Play();
  source.PlayOneShot(Tone("blip", 0.1f));
  EXPECT_TRUE(source.is_playing());
  source.Stop();
  EXPECT_FALSE(source.is_playing());
}

// The null back end of the sound library mixes to nowhere in real time: the
// device path runs for real, decoded and streamed.
TEST(AudioDevice, PlaysDecodedAndStreamedClipsOnARealMixer) {
  // Must come before the system opens its device. The last argument, 0, leaves a driver already
  // chosen in the environment in place.
  setenv("ALSOFT_DRIVERS", "null", 0);
  Game game;
  AudioOptions options;
  options.max_sources = 4;
  auto& audio = game.AddSystem(std::make_unique<AudioSystem>(options));
  if (!audio.has_device()) GTEST_SKIP() << "the sound library offers no device here";
  EXPECT_LE(audio.source_limit(), 4);
  auto music = audio.LoadFolder("BGM", AudioClip::Mode::Streamed);
  ASSERT_FALSE(music.empty());
  auto& player = game.Create("music").AddComponent<AudioSource>();
  player.clip = music.front();
  player.loop = true;
  player.Play();
  // With the music this makes seven sounds for at most four sources. The ten frames after it last
  // 0.5 s, far longer than a tick.
  for (int i = 0; i < 6; ++i) audio.PlayAtPoint(Tone("tick", 0.05f), {0, 0, float(i)}, 0.2f);
  for (int i = 0; i < 10; ++i) game.Frame(0.05f);
  EXPECT_TRUE(player.is_playing());
  EXPECT_EQ(audio.Voices().size(), 1u);  // the ticks ended or gave way
  audio.SetPaused(true);
  audio.SetMasterVolume(0.3f);
  game.Frame(0.05f);
  // Pausing holds the music but does not stop it, so it still counts as playing.
  EXPECT_TRUE(player.is_playing());
}

}  // namespace
}  // namespace engine::audio

// The mix as it was baked: every file is read back and measured.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sound/baked_sounds.h"
#include "engine/audio/audio_clip.h"
#include "sound_scene.h"

namespace {

using engine::audio::AudioClip;

constexpr double kCeilingDb = -1;  // nothing may come nearer full scale than this

struct Level {
  std::string file;
  double peak_db = 0;
  double rms_db = 0;
  double crossings_per_second = 0;  // a rough pitch: high for birds, low for thunder
};

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

Level Measure(const std::filesystem::path& root, const std::string& file) {
  const auto clip = AudioClip::Load(root / file, AudioClip::Mode::Decoded);
  Level level{file};
  if (!clip || clip->samples().empty()) return level;
  const auto& s = clip->samples();
  const int channels = clip->channels();
  double peak = 0, sum = 0;
  int64_t crossings = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double x = s[i] / 32768.0;
    peak = std::max(peak, std::abs(x));
    sum += x * x;
    if (i >= static_cast<size_t>(channels) && (s[i] < 0) != (s[i - channels] < 0)) ++crossings;
  }
  level.peak_db = Db(peak);
  level.rms_db = Db(std::sqrt(sum / s.size()));
  level.crossings_per_second = crossings / static_cast<double>(channels) / clip->length_seconds();
  return level;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

class BakedMix : public SoundScene {
 protected:
  BakedMix() {
    for (const auto& file : BakedSoundFiles()) levels.push_back(Measure(audio->clip_root(), file));
    for (const auto& entry : std::filesystem::directory_iterator(audio->clip_root() / "BGM"))
      levels.push_back(Measure(audio->clip_root(), "BGM/" + entry.path().filename().string()));
  }
  std::vector<Level> Of(std::string_view prefix) const {
    std::vector<Level> found;
    for (const auto& l : levels)
      if (StartsWith(l.file, prefix)) found.push_back(l);
    return found;
  }
  static double Loudest(const std::vector<Level>& ls) {
    double db = -200;
    for (const auto& l : ls) db = std::max(db, l.rms_db);
    return db;
  }
  static double Quietest(const std::vector<Level>& ls) {
    double db = 0;
    for (const auto& l : ls) db = std::min(db, l.rms_db);
    return db;
  }

  std::vector<Level> levels;
};

TEST_F(BakedMix, NothingClipsAndMusicSitsUnderTheVoicesAndEffects) {
  ASSERT_GT(Of("BGM/").size(), 5u);
  for (const auto& l : levels) EXPECT_LT(l.peak_db, kCeilingDb) << l.file;

  const auto voices = Of("voice/");
  const auto music = Of("BGM/");
  std::vector<Level> effects;
  for (const char* folder : {"se/", "cat/", "ui/", "step/", "amb/amb_thunder"})
    for (const auto& l : Of(folder)) effects.push_back(l);
  std::vector<Level> beds = Of("amb/amb_bird");
  beds.push_back(Of("amb/amb_rain").at(0));

  // Even: a voice line is never much louder than another, nor an effect than a
  // voice. Speech has pauses, so a line that would peak too high sits a little
  // under the rest.
  EXPECT_LT(Loudest(voices) - Quietest(voices), 6);
  EXPECT_LT(Loudest(effects), Loudest(voices) + 0.5);
  EXPECT_GT(Quietest(effects), Quietest(voices) - 9);
  // Music under every voice line, and the birds and rain under the music.
  EXPECT_LT(Loudest(music), Quietest(voices) - 3);
  EXPECT_LT(Loudest(beds), Quietest(music) - 3);
}

// Birds sing high, thunder rumbles low, rain hisses, a step is short and a
// clap of thunder long.
TEST_F(BakedMix, EachWeatherAndStepSoundIsWhatItSaysItIs) {
  const struct {
    const char* prefix;
    double min_crossings, max_crossings;
    float min_seconds, max_seconds;
  } kinds[] = {
      {"amb/amb_bird", 2000, 1e9, 0.3f, 20},       {"amb/amb_rain", 1000, 1e9, 5, 20},
      {"amb/amb_thunder", 0, 600, 3, 12},          {"step/step_paving", 300, 1e9, 0.05f, 0.4f},
      {"step/step_grass", 1000, 1e9, 0.05f, 0.4f},
  };
  for (const auto& kind : kinds) {
    const auto found = Of(kind.prefix);
    ASSERT_FALSE(found.empty()) << kind.prefix;
    for (const auto& l : found) {
      EXPECT_GE(l.crossings_per_second, kind.min_crossings) << l.file;
      EXPECT_LE(l.crossings_per_second, kind.max_crossings) << l.file;
      const auto clip = audio->LoadClip(l.file);
      EXPECT_GE(clip->length_seconds(), kind.min_seconds) << l.file;
      EXPECT_LE(clip->length_seconds(), kind.max_seconds) << l.file;
    }
  }
  EXPECT_GE(Of("amb/amb_thunder").size(), 3u) << "claps vary";
  EXPECT_GE(Of("step/step_grass").size(), 2u) << "steps vary";
}

}  // namespace

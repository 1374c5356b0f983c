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

constexpr double kCeilingDb = -1;    // nothing may come nearer full scale than this
constexpr double kQuietestDb = -45;  // the birds' bed, the quietest sound, is well above this
constexpr int kFullScale = 32767;

struct Level {
  std::string file;
  double peak_db = 0;
  double rms_db = 0;
  double crossings_per_second = 0;  // a rough pitch: high for birds, low for thunder
  bool decoded = false;
  // The longest stretch of one channel at full scale: where the decoder had to
  // cut off a wave that went past it.
  int longest_at_full_scale = 0;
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
  for (int ch = 0; ch < channels; ++ch) {
    int run = 0;
    for (size_t i = ch; i < s.size(); i += channels) {
      run = std::abs(static_cast<int>(s[i])) >= kFullScale ? run + 1 : 0;
      level.longest_at_full_scale = std::max(level.longest_at_full_scale, run);
    }
  }
  level.decoded = true;
  level.peak_db = Db(peak);
  level.rms_db = Db(std::sqrt(sum / s.size()));
  level.crossings_per_second = crossings / static_cast<double>(channels) / clip->length_seconds();
  return level;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

class BakedMix : public SoundScene {
 protected:
  // Every file of the bake, whether or not the game names it yet.
  BakedMix() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(audio->clip_root()))
      if (entry.path().extension() == ".ogg")
        levels.push_back(Measure(audio->clip_root(),
                                 entry.path().lexically_relative(audio->clip_root()).generic_string()));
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

TEST_F(BakedMix, EveryClipDecodesIsHeardAndIsNeverCutOffAtFullScale) {
  ASSERT_GE(levels.size(), BakedSoundFiles().size());
  for (const auto& file : BakedSoundFiles())
    EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), [&](const Level& l) { return l.file == file; }))
        << file;
  for (const auto& l : levels) {
    ASSERT_TRUE(l.decoded) << l.file;
    EXPECT_GT(l.rms_db, kQuietestDb) << l.file;
    EXPECT_LT(l.peak_db, 0) << l.file;
    EXPECT_LT(l.longest_at_full_scale, 2) << l.file;
  }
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

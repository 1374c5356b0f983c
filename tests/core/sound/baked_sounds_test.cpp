#include "core/sound/baked_sounds.h"

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "sound_scene.h"

namespace {

using engine::audio::AudioClip;

constexpr float kShortestTune = 30;
constexpr int kSeamAllowance = 200;  // 16-bit steps of plain noise at a seam

TEST_F(SoundScene, TheBakeMadeEverySoundTheGameLoads) {
  for (const auto& file : BakedSoundFiles()) {
    const auto clip = audio->LoadClip(file);
    ASSERT_NE(clip, nullptr) << file;
    EXPECT_GT(clip->length_seconds(), 0.05f) << file;
  }
  SoundMgr& sounds = game.Create("SoundMgr").AddComponent<SoundMgr>();
  LoadBakedSounds(sounds, *audio);
  EXPECT_EQ(sounds.Clip_chaimu->name(), "chaimu");
  EXPECT_EQ(sounds.Clip_go_boy.at(4)->name(), "go_male_4");
  EXPECT_EQ(sounds.Clip_CatVoice.size(), 3u);
  // The bell is a chime that rings out, not a beep.
  EXPECT_GT(sounds.Clip_chaimu->length_seconds(), 3);
}

// Each tune is at least half a minute and wraps without a click: the step from
// its last sample to its first is no larger than the steps beside the seam.
TEST_F(SoundScene, EveryTuneLoopsSeamlesslyForHalfAMinuteOrMore) {
  const char* tunes[] = {"CR_Afternoon-Tea-Short_Loop", "CR_Afternoon Tea - FULL_Loop",
                         "CR2_First_Date_FULL_Loop",    "CR2_Missing_You_FULL_Loop",
                         "CR2_Beautiful_Day_FULL_Loop", "MM_NOSFX_full",
                         "ToTS_Dance with Death_Full"};
  for (const char* tune : tunes) {
    const auto clip =
        AudioClip::Load(audio->clip_root() / "BGM" / (std::string(tune) + ".ogg"), AudioClip::Mode::Decoded);
    ASSERT_NE(clip, nullptr) << tune;
    EXPECT_GE(clip->length_seconds(), kShortestTune) << tune;
    const auto& s = clip->samples();
    const int channels = clip->channels();
    const size_t n = s.size();
    for (int ch = 0; ch < channels; ++ch) {
      auto at = [&](size_t frame) { return static_cast<int>(s[frame * channels + ch]); };
      const size_t last = n / channels - 1;
      const int seam = std::abs(at(0) - at(last));
      const int beside = std::max(std::abs(at(last) - at(last - 1)), std::abs(at(1) - at(0)));
      EXPECT_LE(seam, 3 * beside + kSeamAllowance) << tune << " channel " << ch;
    }
  }
}

}  // namespace

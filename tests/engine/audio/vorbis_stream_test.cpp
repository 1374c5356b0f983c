/*
 * Checks that a tune streamed in pieces gives the same samples as one decoded whole, and that
 * files which cannot be read as sound load as null. The comparison needs a baked tune below the
 * folder named by WENDALOO_ASSETS and fails without one.
 */
#include "engine/audio/audio_clip.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace engine::audio {
namespace {

// Any baked tune will do: the decoder knows nothing of what it reads.
std::filesystem::path SomeBakedTune() {
  const char* assets = std::getenv("WENDALOO_ASSETS");
  if (!assets) return {};
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(assets) / "audio" / "BGM"))
    if (entry.path().extension() == ".ogg") return entry.path();
  // An empty path means that no tune was found; the caller asserts on it.
  return {};
}

TEST(VorbisStream, ReadsInPiecesWhatWholeDecodingGivesAndWrapsToTheStart) {
  const auto path = SomeBakedTune();
  ASSERT_FALSE(path.empty()) << "the sound bake has not run";
  const auto whole = AudioClip::Load(path, AudioClip::Mode::Decoded);
  ASSERT_TRUE(whole);
  const auto streamed = AudioClip::Load(path, AudioClip::Mode::Streamed);
  EXPECT_TRUE(streamed->samples().empty());
  EXPECT_EQ(streamed->frames(), whole->frames());

  VorbisStream stream(path);
  ASSERT_TRUE(stream.ok());
  const int channels = stream.channels();
  constexpr size_t kPiece = 4096;
  constexpr size_t kPastTheEnd = 1000;
  // Counted in frames, each holding one sample per channel, hence the factor of channels in the
  // offsets: a stereo piece of 4096 frames fills 8192 samples.
  const size_t total = static_cast<size_t>(stream.frames()) + kPastTheEnd;
  std::vector<int16_t> read(total * channels);
  for (size_t done = 0; done < total;) {
    const size_t got = stream.Read(read.data() + done * channels, std::min(kPiece, total - done), true);
    // A read may give less than asked, so progress follows what came back. A zero would keep this
    // loop running for ever.
    ASSERT_GT(got, 0u);
    done += got;
  }
  const auto& expected = whole->samples();
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), read.begin()));
  // The 1000 frames read past the end must repeat the tune's first 1000.
  EXPECT_TRUE(std::equal(read.end() - kPastTheEnd * channels, read.end(), expected.begin()));

  // Without looping the end is the end.
  std::vector<int16_t> rest(kPiece * channels);
  stream.SeekSeconds(0);
  EXPECT_GT(stream.Read(rest.data(), kPiece, false), 0u);
}

TEST(AudioClip, AFileThatIsNotSoundLoadsAsNothing) {
  const auto bogus = std::filesystem::temp_directory_path() / "not_a_sound.ogg";
  {
    std::FILE* f = std::fopen(bogus.c_str(), "w");
    std::fputs("hello", f);
    std::fclose(f);
  }
  EXPECT_EQ(AudioClip::Load(bogus, AudioClip::Mode::Decoded), nullptr);
  // A missing file is refused in streamed mode too, at loading and not at the first read.
  EXPECT_EQ(AudioClip::Load(bogus.parent_path() / "missing.ogg", AudioClip::Mode::Streamed), nullptr);
  std::filesystem::remove(bogus);
}

}  // namespace
}  // namespace engine::audio

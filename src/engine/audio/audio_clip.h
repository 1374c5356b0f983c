#pragma once
// A sound that can be played: short clips are decoded once and kept in memory,
// music is read from its file a little at a time while it plays.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
 public:
  enum class Mode { Decoded, Streamed };

  // Reads an Ogg Vorbis file; nullptr (and one log line) when it cannot be read.
  // The clip is named after the file's stem.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, Mode mode);
  // A clip made in memory: interleaved 16-bit samples.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                      int channels, int rate);

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  bool streamed() const { return streamed_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  int64_t frames() const { return frames_; }
  float length_seconds() const { return rate_ > 0 ? static_cast<float>(frames_) / rate_ : 0.f; }
  // Interleaved samples; empty for a streamed clip.
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  std::string name_;
  std::filesystem::path path_;
  bool streamed_ = false;
  int channels_ = 1;
  int rate_ = 0;
  int64_t frames_ = 0;
  std::vector<int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Reads an Ogg Vorbis file in pieces, optionally wrapping to its start so a
// looped tune never runs dry.
class VorbisStream {
 public:
  // Opens the file; check `ok()` before reading.
  explicit VorbisStream(const std::filesystem::path& path);
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  ~VorbisStream();

  bool ok() const { return ok_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  int64_t frames() const { return frames_; }

  // Fills up to `max_frames` frames of interleaved samples into `out` and returns
  // the number of frames written. With `loop` it wraps at the end and fills
  // completely; without it, 0 means the end was reached.
  size_t Read(int16_t* out, size_t max_frames, bool loop);
  void SeekSeconds(double seconds);

 private:
  struct File;
  std::unique_ptr<File> file_;
  bool ok_ = false;
  int channels_ = 1;
  int rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine::audio

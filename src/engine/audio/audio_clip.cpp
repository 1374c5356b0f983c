/*
 * Decodes Ogg Vorbis through libvorbisfile, whole into memory or piece by piece from an open file.
 * Loading a clip opens a stream to check it and copy its format; a decoded clip then reads its
 * samples from it, while a streamed one keeps just the path and format.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <cstdio>

#include <vorbis/vorbisfile.h>

#include "engine/platform/log.h"

namespace engine::audio {

struct VorbisStream::File {
  OggVorbis_File vf{};
};

VorbisStream::VorbisStream(const std::filesystem::path& path) : file_(std::make_unique<File>()) {
  if (ov_fopen(path.c_str(), &file_->vf) != 0) {
    // Keeps the destructor from clearing a file that never opened; the later failure leaves
    // `file_` set, because that file still has to be closed.
    file_.reset();
    return;
  }
  const vorbis_info* info = ov_info(&file_->vf, -1);
  const ogg_int64_t total = ov_pcm_total(&file_->vf, -1);
  if (!info || info->channels < 1 || info->channels > 2 || total <= 0) return;
  channels_ = info->channels;
  rate_ = static_cast<int>(info->rate);
  frames_ = total;
  ok_ = true;
}

VorbisStream::~VorbisStream() {
  if (file_) ov_clear(&file_->vf);
}

size_t VorbisStream::Read(int16_t* out, size_t max_frames, bool loop) {
  if (!ok_) return 0;
  const size_t frame_bytes = sizeof(int16_t) * channels_;
  size_t done = 0;
  bool wrapped_empty = false;  // a file that yields nothing even from its start
  while (done < max_frames) {
    int section = 0;
    // Returns bytes, often fewer than asked for: 2048 bytes of stereo are 512 frames, so the next
    // write starts 1024 samples further on.
    const long got = ov_read(&file_->vf, reinterpret_cast<char*>(out + done * channels_),
                             static_cast<int>((max_frames - done) * frame_bytes), 0, 2, 1, &section);
    if (got < 0) continue;  // a hole in the data: the decoder skips it
    if (got == 0) {
      if (!loop || wrapped_empty) break;
      ov_pcm_seek(&file_->vf, 0);
      wrapped_empty = true;
      continue;
    }
    wrapped_empty = false;
    done += static_cast<size_t>(got) / frame_bytes;
  }
  return done;
}

void VorbisStream::SeekSeconds(double seconds) {
  if (!ok_) return;
  // Times past the end wrap: 12.5 s in a 10 s file lands at 2.5 s. A negative remainder goes to
  // the start.
  const auto frame = static_cast<ogg_int64_t>(std::floor(seconds * rate_)) % frames_;
  ov_pcm_seek(&file_->vf, frame < 0 ? 0 : frame);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, Mode mode) {
  VorbisStream stream(path);
  if (!stream.ok()) {
    Log("Cannot read sound {}", path.string());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = path.stem().string();
  clip->path_ = path;
  clip->channels_ = stream.channels();
  clip->rate_ = stream.rate();
  clip->frames_ = stream.frames();
  clip->streamed_ = mode == Mode::Streamed;
  if (!clip->streamed_) {
    clip->samples_.resize(static_cast<size_t>(clip->frames_) * clip->channels_);
    const size_t got = stream.Read(clip->samples_.data(), static_cast<size_t>(clip->frames_), false);
    // Decoding may yield fewer frames than the stated total, so samples and count both shrink to
    // what arrived.
    clip->samples_.resize(got * clip->channels_);
    clip->frames_ = static_cast<int64_t>(got);
  }
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                        int channels, int rate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->rate_ = rate;
  // Counted before the move below empties `samples`; `channels` must not be 0, and 7 stereo
  // samples make 3 frames.
  clip->frames_ = static_cast<int64_t>(samples.size()) / channels;
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace engine::audio

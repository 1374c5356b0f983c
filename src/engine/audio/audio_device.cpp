#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace engine::audio {
namespace {

constexpr size_t kStreamBuffers = 4;
constexpr double kStreamBufferSeconds = 0.25;  // a second queued: a long frame never starves it

ALenum FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// OpenAL is right-handed; the game is left-handed with Z forward.
void ToAl(Vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

// The name the library gives the device it falls back on when no sound card
// or server answers: sounds "play" there, and nobody hears them.
constexpr std::string_view kNoOutput = "No Output";

// While a device opens, the library and the sound servers beneath it print a
// line for every backend they try and miss. The game says the one thing that
// matters itself, so their chatter goes to /dev/null for that moment.
// ALSOFT_LOGLEVEL, when set, still lets a developer hear all of it.
class QuietOpening {
 public:
  QuietOpening() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // the library's own later complaints too
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) Restore();
    if (null >= 0) close(null);
  }
  QuietOpening(const QuietOpening&) = delete;
  QuietOpening& operator=(const QuietOpening&) = delete;
  ~QuietOpening() { Restore(); }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  int saved_ = -1;
};

struct Stream {
  std::unique_ptr<VorbisStream> reader;
  std::array<ALuint, kStreamBuffers> buffers{};
  std::vector<int16_t> scratch;
  bool loop = false;
  bool ended = false;  // the file has no more to give
};

struct Source {
  ALuint id = 0;
  std::unique_ptr<Stream> stream;
};

struct DecodedBuffer {
  std::weak_ptr<const AudioClip> clip;
  ALuint id = 0;
};

}  // namespace

struct AudioDevice::Impl {
  ALCdevice* device = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;  // set on a loopback device only
  ALCcontext* context = nullptr;
  std::string name;
  std::vector<Source> sources;
  std::map<const AudioClip*, DecodedBuffer> buffers;
  bool paused = false;

  // A sound that takes a source during a pause waits with the others.
  void Begin(ALuint source) {
    alSourcePlay(source);
    if (paused) alSourcePause(source);
  }

  ALuint BufferFor(const ClipPtr& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (it->second.clip.lock() == clip) return it->second.id;
      // A clip that died left its address to this new one.
      alDeleteBuffers(1, &it->second.id);
      buffers.erase(it);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, FormatOf(clip->channels()), clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->rate());
    buffers[clip.get()] = {clip, id};
    return id;
  }

  // Decodes the next piece of a stream into `buffer`; false once it has ended.
  bool Fill(Stream& s, ALuint buffer) {
    if (s.ended) return false;
    const size_t frames = static_cast<size_t>(kStreamBufferSeconds * s.reader->rate());
    s.scratch.resize(frames * s.reader->channels());
    const size_t got = s.reader->Read(s.scratch.data(), frames, s.loop);
    if (got == 0) {
      s.ended = true;
      return false;
    }
    alBufferData(buffer, FormatOf(s.reader->channels()), s.scratch.data(),
                 static_cast<ALsizei>(got * s.reader->channels() * sizeof(int16_t)), s.reader->rate());
    return true;
  }

  void DropStream(Source& src) {
    alSourceStop(src.id);
    alSourcei(src.id, AL_BUFFER, 0);
    if (src.stream) alDeleteBuffers(kStreamBuffers, src.stream->buffers.data());
    src.stream.reset();
  }
};

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Makes the context of an opened device and its sources; closes the device on
// failure.
std::unique_ptr<AudioDevice> AudioDevice::Finish(std::unique_ptr<Impl> impl, const int* attributes,
                                                 int max_sources) {
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    if (impl->context) alcDestroyContext(impl->context);
    alcCloseDevice(impl->device);
    return nullptr;
  }
  const ALCchar* spec = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  impl->name = spec ? spec : "";
  // The system works out distance fades itself, so that it can rank sounds by
  // what is really heard; OpenAL only pans.
  alDistanceModel(AL_NONE);
  for (int i = 0; i < max_sources; ++i) {
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) break;  // the card has fewer voices than asked for
    impl->sources.push_back({id, nullptr});
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

std::unique_ptr<AudioDevice> AudioDevice::Open(const std::string& name, int max_sources) {
  const QuietOpening quiet;
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!impl->device) return nullptr;
  return Finish(std::move(impl), nullptr, max_sources);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate, int max_sources) {
  const QuietOpening quiet;
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  // The extension's calls are looked up, not linked, as the library asks.
  const auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  const auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->device = open(nullptr);
  if (!impl->device) return nullptr;
  if (!supported(impl->device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(impl->device);
    return nullptr;
  }
  impl->render = render;
  // Plain panning: a head model would make left and right depend on the
  // library's settings rather than on where the sound is.
  const int attributes[] = {ALC_FREQUENCY,
                            rate,
                            ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
  return Finish(std::move(impl), attributes, max_sources);
}

AudioDevice::~AudioDevice() {
  for (auto& src : impl_->sources) {
    impl_->DropStream(src);
    alDeleteSources(1, &src.id);
  }
  for (auto& [clip, buffer] : impl_->buffers) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

int AudioDevice::source_count() const { return static_cast<int>(impl_->sources.size()); }
const std::string& AudioDevice::name() const { return impl_->name; }
bool AudioDevice::speechless() const { return !impl_->render && impl_->name == kNoOutput; }

void AudioDevice::Start(int slot, const ClipPtr& clip, bool loop, float offset) {
  Source& src = impl_->sources[slot];
  impl_->DropStream(src);
  if (!clip->streamed()) {
    alSourcei(src.id, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
    alSourcei(src.id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(src.id, AL_SEC_OFFSET, offset);
    impl_->Begin(src.id);
    return;
  }
  auto stream = std::make_unique<Stream>();
  stream->reader = std::make_unique<VorbisStream>(clip->path());
  if (!stream->reader->ok()) return;
  stream->loop = loop;
  stream->reader->SeekSeconds(offset);
  alGenBuffers(kStreamBuffers, stream->buffers.data());
  alSourcei(src.id, AL_LOOPING, AL_FALSE);  // the stream wraps by itself
  for (ALuint buffer : stream->buffers)
    if (impl_->Fill(*stream, buffer)) alSourceQueueBuffers(src.id, 1, &buffer);
  src.stream = std::move(stream);
  impl_->Begin(src.id);
}

void AudioDevice::Halt(int slot) {
  Source& src = impl_->sources[slot];
  impl_->DropStream(src);
}

void AudioDevice::Set(int slot, float gain, bool spatial, Vec3 position, bool loop) {
  const Source& src = impl_->sources[slot];
  alSourcef(src.id, AL_GAIN, gain);
  alSourcei(src.id, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  ALfloat p[3] = {0, 0, 0};
  if (spatial) ToAl(position, p);
  alSourcefv(src.id, AL_POSITION, p);
  if (src.stream)
    src.stream->loop = loop;
  else
    alSourcei(src.id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioDevice::Finished(int slot) const {
  const Source& src = impl_->sources[slot];
  ALint state = AL_STOPPED;
  alGetSourcei(src.id, AL_SOURCE_STATE, &state);
  if (state != AL_STOPPED) return false;
  return !src.stream || src.stream->ended;
}

void AudioDevice::SetListener(Vec3 position, Vec3 forward, Vec3 up, float gain) {
  ALfloat p[3];
  ToAl(position, p);
  ALfloat orientation[6];
  ToAl(forward, orientation);
  ToAl(up, orientation + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, gain);
}

void AudioDevice::SetPaused(bool paused) {
  impl_->paused = paused;
  for (const auto& src : impl_->sources) {
    ALint state = AL_STOPPED;
    alGetSourcei(src.id, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(src.id);
    if (!paused && state == AL_PAUSED) alSourcePlay(src.id);
  }
}

void AudioDevice::Service() {
  for (auto& src : impl_->sources) {
    if (!src.stream) continue;
    ALint processed = 0;
    alGetSourcei(src.id, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(src.id, 1, &buffer);
      if (impl_->Fill(*src.stream, buffer)) alSourceQueueBuffers(src.id, 1, &buffer);
    }
    // A stream that ran dry during a stall restarts where it is.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(src.id, AL_SOURCE_STATE, &state);
    alGetSourcei(src.id, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(src.id);
  }
}

bool AudioDevice::loopback() const { return impl_->render != nullptr; }

bool AudioDevice::Render(float* out, int frames) {
  if (!impl_->render) return false;
  impl_->render(impl_->device, out, frames);
  return true;
}

}  // namespace engine::audio

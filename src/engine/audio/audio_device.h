#pragma once
// The sound card behind the audio system: a fixed set of hardware sources that
// the system hands to its loudest sounds. Only this file's .cpp sees OpenAL.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/math.h"

namespace engine::audio {

class AudioDevice {
 public:
  // Opens the named device (empty: the default one) with up to `max_sources`
  // sources; nullptr when there is no sound device.
  static std::unique_ptr<AudioDevice> Open(const std::string& name, int max_sources);
  // A device with no speaker behind it: nothing is heard until `Render` mixes
  // it, `rate` frames a second of stereo. nullptr when the library cannot.
  static std::unique_ptr<AudioDevice> OpenLoopback(int rate, int max_sources);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  int source_count() const;
  const std::string& name() const;
  // The library's stand-in when no card or sound server answered: it takes
  // every sound and plays none to a speaker.
  bool speechless() const;

  // Starts `clip` on source `slot` from `offset` seconds in. A streamed clip is
  // read from its file while it plays.
  void Start(int slot, const ClipPtr& clip, bool loop, float offset);
  void Halt(int slot);
  void Set(int slot, float gain, bool spatial, Vec3 position, bool loop);
  // Whether the source has played to its end.
  bool Finished(int slot) const;

  void SetListener(Vec3 position, Vec3 forward, Vec3 up, float gain);
  void SetPaused(bool paused);
  // Keeps the streams fed; called once a frame.
  void Service();

  bool loopback() const;
  // Mixes the next `frames` frames of what the listener hears into `out`, left
  // then right; false (and `out` untouched) on a device that plays to a speaker.
  bool Render(float* out, int frames);

 private:
  struct Impl;
  explicit AudioDevice(std::unique_ptr<Impl> impl);
  static std::unique_ptr<AudioDevice> Finish(std::unique_ptr<Impl> impl, const int* attributes,
                                             int max_sources);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::audio

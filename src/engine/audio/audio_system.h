#pragma once
// The game's sound: clips loaded by name, one-shots at world points, the
// sources of the scene, a listener that follows the camera, master volume and
// pause. There are more sounds than hardware sources: every frame the loudest
// sounds get one and the quietest give way. Without a sound device every call
// still works and the same bookkeeping runs, in silence.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine::audio {

class AudioDevice;

struct AudioOptions {
  bool open_device = true;
  std::string device_name;  // empty: the default device
  int max_sources = 32;     // on a phone's mixer more than this costs more than it adds
  // Plays to no speaker: what the listener hears is rendered on request, at
  // `loopback_rate` frames a second, for tests that listen.
  bool loopback = false;
  int loopback_rate = 48000;
  // Where clips are looked up by relative path; empty: $WENDALOO_ASSETS/audio,
  // else assets/audio beside the working folder.
  std::filesystem::path clip_root;
};

// What one sound is doing, for the debug view and for tests.
struct VoiceState {
  uint64_t id = 0;
  std::string clip;
  float gain = 0;        // volume times the distance fade
  bool audible = false;  // holds a hardware source (or would, without a device)
  bool looping = false;
  bool one_shot = false;
  float seconds = 0;  // how far it has played
  Vec3 position{0};
};

class AudioSystem final : public System {
 public:
  explicit AudioSystem(const AudioOptions& options = {});
  ~AudioSystem() override;

  bool has_device() const { return device_ != nullptr; }
  // Frames a second of what `Listen` gives; 0 without a loopback device.
  int loopback_rate() const { return loopback_rate_; }
  int source_limit() const { return source_limit_; }
  const std::filesystem::path& clip_root() const { return clip_root_; }

  // Loads (once) a clip below the clip root; nullptr when it is missing.
  ClipPtr LoadClip(std::string_view relative_path, AudioClip::Mode mode = AudioClip::Mode::Decoded);
  // Every .ogg of a folder below the clip root, ordered by name.
  std::vector<ClipPtr> LoadFolder(std::string_view folder, AudioClip::Mode mode);

  // One-shots that need no source of their own and end by themselves.
  uint64_t PlayAtPoint(const ClipPtr& clip, Vec3 position, float volume = 1, Rolloff rolloff = {});
  uint64_t PlayFlat(const ClipPtr& clip, float volume = 1);
  // The names of the last one-shot clips played, oldest first.
  const std::vector<std::string>& recent_one_shots() const { return recent_one_shots_; }

  // The listener follows this object; when none is set, the first enabled
  // AudioListener of the scene.
  void SetListener(Ref<Object> target) { listener_target_ = std::move(target); }
  void SetMasterVolume(float volume);
  float master_volume() const { return master_volume_; }
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  bool IsPlaying(uint64_t voice) const;
  std::vector<VoiceState> Voices() const;
  int audible_count() const;

  // Used by AudioSource.
  uint64_t StartSource(AudioSource& source);
  void StopVoice(uint64_t voice);

  // Runs once a frame, after the camera has moved; tests may call it directly.
  void Update(Game& game, float real_seconds);
  void Render(Game& game) override;

  // The next `frames` frames the listener hears, interleaved left and right in
  // -1..1; empty unless the system was opened for loopback.
  std::vector<float> Listen(int frames);

 private:
  void RememberOneShot(const ClipPtr& clip);
  std::vector<std::string> recent_one_shots_;
  struct Voice;
  Voice& AddVoice(const ClipPtr& clip);
  void Rank();
  void UpdateListener(Game& game);

  std::unique_ptr<AudioDevice> device_;
  int source_limit_;
  int loopback_rate_ = 0;
  std::vector<int> free_slots_;
  std::vector<Voice> voices_;
  uint64_t next_id_ = 1;
  std::filesystem::path clip_root_;
  std::map<std::string, ClipPtr, std::less<>> clips_;
  Ref<Object> listener_target_;
  Vec3 listener_position_{0};
  float master_volume_ = 1;
  bool paused_ = false;
};

}  // namespace engine::audio

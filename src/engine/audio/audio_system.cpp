/*
 * Keeps a list of playing voices and shares a limited set of source slots among the loudest of
 * them. Starting or stopping a sound and each Update end in Rank, which alone takes slots, gives
 * them back and erases voices; other code only marks a voice as ended. Update places the listener
 * first, because gains depend on its position, then moves the clocks, ranks, and lets the device
 * feed its streams. Slots and clocks work the same with no device, so callers need not check for
 * one.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine::audio {
namespace {

std::filesystem::path DefaultClipRoot() {
  if (const char* assets = std::getenv("WENDALOO_ASSETS"); assets && *assets)
    return std::filesystem::path(assets) / "audio";
  return std::filesystem::path("assets") / "audio";
}

// With the default 3 and 80, a distance of 41.5 gives 1 - 38.5 / 77 = 0.5. The two early returns
// also keep the division from meeting zero when both distances are equal.
float DistanceFade(float distance, const Rolloff& r) {
  if (distance <= r.full_volume_distance) return 1;
  if (distance >= r.silent_distance) return 0;
  return 1 - (distance - r.full_volume_distance) / (r.silent_distance - r.full_volume_distance);
}

}  // namespace

// One playing sound. A slot belongs either to a single voice or to free_slots_, and the clock in
// `seconds` runs whether or not the voice holds one.
struct AudioSystem::Voice {
  uint64_t id = 0;
  ClipPtr clip;
  Ref<AudioSource> owner;  // none for a one-shot
  bool one_shot = true;
  bool spatial = false;
  bool loop = false;
  Vec3 position{0};
  float volume = 1;
  Rolloff rolloff;
  float gain = 0;
  float seconds = 0;
  int slot = -1;      // hardware source; -1 while silent
  bool wins = false;  // among the loudest this frame
  bool ended = false;
};

AudioSystem::AudioSystem(const AudioOptions& options)
    : source_limit_(std::max(1, options.max_sources)),
      clip_root_(options.clip_root.empty() ? DefaultClipRoot() : options.clip_root) {
  if (options.open_device && options.loopback) {
    device_ = AudioDevice::OpenLoopback(options.loopback_rate, source_limit_);
    if (device_) loopback_rate_ = options.loopback_rate;
  } else if (options.open_device) {
    device_ = AudioDevice::Open(options.device_name, source_limit_);
  }
  // The device may have fewer sources than were asked for, and Rank must not pick more winners
  // than there are slots.
  if (device_) source_limit_ = device_->source_count();
  // One line, whether the library found nothing at all or only its stand-in.
  if (options.open_device && (!device_ || device_->speechless()))
    Log("No sound device: the game plays on in silence");
  // Pushed from high to low because slots are taken from the back: slot 0 goes out first.
  for (int i = source_limit_ - 1; i >= 0; --i) free_slots_.push_back(i);
}

// Defined here because the header only forward-declares Voice and AudioDevice, and destroying the
// members needs the complete types.
AudioSystem::~AudioSystem() = default;

// The path alone is the key, so a clip already loaded comes back as it is, whatever `mode` says. A
// failed load is not stored, and the next call tries the disk again.
ClipPtr AudioSystem::LoadClip(std::string_view relative_path, AudioClip::Mode mode) {
  if (auto it = clips_.find(relative_path); it != clips_.end()) return it->second;
  ClipPtr clip = AudioClip::Load(clip_root_ / relative_path, mode);
  if (clip) clips_.emplace(std::string(relative_path), clip);
  return clip;
}

std::vector<ClipPtr> AudioSystem::LoadFolder(std::string_view folder, AudioClip::Mode mode) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(clip_root_ / folder, error))
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  // Directory iteration has no defined order, so the sort is what makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<ClipPtr> clips;
  for (const auto& file : files)
    if (ClipPtr clip = LoadClip((std::filesystem::path(folder) / file.filename()).string(), mode))
      clips.push_back(clip);
  return clips;
}

// The reference holds only until voices_ next changes, which includes any call to Rank.
AudioSystem::Voice& AudioSystem::AddVoice(const ClipPtr& clip) {
  Voice& v = voices_.emplace_back();
  v.id = next_id_++;
  v.clip = clip;
  return v;
}

// Notes the request, not the outcome: a one-shot that Rank drops at once is still listed. Past 50
// names the oldest goes.
void AudioSystem::RememberOneShot(const ClipPtr& clip) {
  constexpr size_t kKept = 50;
  if (recent_one_shots_.size() >= kKept) recent_one_shots_.erase(recent_one_shots_.begin());
  recent_one_shots_.push_back(clip->name());
}

uint64_t AudioSystem::PlayAtPoint(const ClipPtr& clip, Vec3 position, float volume, Rolloff rolloff) {
  if (!clip) return 0;
  RememberOneShot(clip);
  Voice& v = AddVoice(clip);
  v.spatial = true;
  v.position = position;
  v.volume = volume;
  v.rolloff = rolloff;
  // Copied before Rank, which may erase this very voice if it is too quiet to win a slot. The id
  // returned is then one that IsPlaying already reports as false.
  const uint64_t id = v.id;
  Rank();
  return id;
}

uint64_t AudioSystem::PlayFlat(const ClipPtr& clip, float volume) {
  if (!clip) return 0;
  RememberOneShot(clip);
  Voice& v = AddVoice(clip);
  v.volume = volume;
  const uint64_t id = v.id;
  Rank();
  return id;
}

uint64_t AudioSystem::StartSource(AudioSource& source) {
  Voice& v = AddVoice(source.clip);
  v.owner = &source;
  v.one_shot = false;
  v.loop = source.loop;
  v.spatial = source.spatial;
  v.volume = source.volume;
  v.rolloff = source.rolloff;
  v.position = source.transform().position();
  const uint64_t id = v.id;
  Rank();
  return id;
}

// Ids start at 1, so 0 matches no voice, and an id whose voice has gone is equally harmless.
void AudioSystem::StopVoice(uint64_t voice) {
  for (auto& v : voices_)
    if (v.id == voice) v.ended = true;
  Rank();
}

bool AudioSystem::IsPlaying(uint64_t voice) const {
  return voice != 0 && std::any_of(voices_.begin(), voices_.end(),
                                   [&](const Voice& v) { return v.id == voice && !v.ended; });
}

void AudioSystem::SetMasterVolume(float volume) { master_volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (device_) device_->SetPaused(paused);
}

// Hands the hardware sources to the loudest sounds. A one-shot that loses its
// source is dropped, since it would come back mid-way; a source's sound goes on
// silently and takes a source again once one is free for it.
void AudioSystem::Rank() {
  // Sounds with a living owner are refreshed from it, so changes to volume, loop, rolloff or
  // position reach a sound already playing. One-shots keep the values they started with.
  for (auto& v : voices_) {
    if (!v.ended && v.owner) {
      const AudioSource& s = *v.owner;
      v.volume = s.volume;
      v.loop = s.loop;
      v.spatial = s.spatial;
      v.rolloff = s.rolloff;
      v.position = s.transform().position();
    }
    const float fade =
        v.spatial ? DistanceFade(glm::distance(v.position, listener_position_), v.rolloff) : 1.f;
    v.gain = std::max(0.f, v.volume) * fade;
  }
  std::vector<Voice*> order;
  for (auto& v : voices_)
    if (!v.ended) order.push_back(&v);
  // With two slots and gains 0.9, 0.5 and 0.5 for ids 1, 2 and 3, the order is 1, 3, 2 and voice 2
  // loses.
  std::stable_sort(order.begin(), order.end(), [](const Voice* a, const Voice* b) {
    return a->gain != b->gain ? a->gain > b->gain : a->id > b->id;  // the newer sound wins a tie
  });
  for (size_t i = 0; i < order.size(); ++i) {
    Voice& v = *order[i];
    v.wins = i < static_cast<size_t>(source_limit_);
    if (!v.wins && v.one_shot) v.ended = true;
  }
  // Release first, so that the freed sources can go to the winners.
  for (auto& v : voices_)
    if (v.slot >= 0 && (v.ended || !v.wins)) {
      if (device_) device_->Halt(v.slot);
      free_slots_.push_back(v.slot);
      v.slot = -1;
    }
  // Erasing shifts the voices, so the pointers in `order` are stale from here on; the loop below
  // goes by `wins` instead.
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  for (auto& v : voices_) {
    if (v.wins && v.slot < 0 && !free_slots_.empty()) {
      v.slot = free_slots_.back();
      free_slots_.pop_back();
      // Starting from `seconds` lets a source that was silent for a while rejoin where it would
      // have been by now.
      if (device_) device_->Start(v.slot, v.clip, v.loop, v.seconds);
    }
    if (device_ && v.slot >= 0) device_->Set(v.slot, v.gain, v.spatial, v.position, v.loop);
  }
}

void AudioSystem::UpdateListener(Game& game) {
  const Object* target = listener_target_.get();
  // With neither a target nor a listener in the scene, the last position stays and the default
  // axes are used.
  if (!target)
    if (const auto* listener = game.FindObjectOfType<AudioListener>()) target = &listener->object();
  Vec3 forward = kForward, up = kUp;
  if (target) {
    listener_position_ = target->transform().position();
    forward = target->transform().forward();
    up = target->transform().up();
  }
  if (device_) device_->SetListener(listener_position_, forward, up, master_volume_);
}

void AudioSystem::Update(Game& game, float real_seconds) {
  UpdateListener(game);
  // While paused no clock moves and no voice runs out, but the listener and the ranking are still
  // kept current.
  if (!paused_) {
    for (auto& v : voices_) {
      if (v.owner.get() == nullptr && !v.one_shot) v.ended = true;  // its source is gone
      v.seconds += real_seconds;
      const float length = v.clip->length_seconds();
      // A 2 s loop at 1.9 s that gets 0.3 s more wraps to 0.2 s. A loop of zero length would never
      // leave the while, so it takes the other branch and ends.
      if (v.loop && length > 0) {
        while (v.seconds >= length) v.seconds -= length;
      } else if (v.seconds >= length) {
        v.ended = true;
      }
      // The device may reach the end before the clock here does; either one ends a sound that does
      // not loop.
      if (device_ && v.slot >= 0 && !v.loop && device_->Finished(v.slot)) v.ended = true;
    }
  }
  Rank();
  if (device_) device_->Service();
}

void AudioSystem::Render(Game& game) { Update(game, game.time().unscaled_delta); }

std::vector<float> AudioSystem::Listen(int frames) {
  std::vector<float> samples;
  if (!device_ || !device_->loopback() || frames <= 0) return samples;
  samples.resize(static_cast<size_t>(frames) * 2);
  // A stream holds a second of sound; feed it between pieces so that a long
  // listen does not run it dry.
  const int piece = std::max(1, loopback_rate_ / 10);
  for (int done = 0; done < frames; done += piece) {
    device_->Render(samples.data() + static_cast<size_t>(done) * 2, std::min(piece, frames - done));
    device_->Service();
  }
  return samples;
}

std::vector<VoiceState> AudioSystem::Voices() const {
  std::vector<VoiceState> out;
  for (const auto& v : voices_)
    out.push_back({v.id, v.clip->name(), v.gain, v.slot >= 0, v.loop, v.one_shot, v.seconds, v.position});
  return out;
}

int AudioSystem::audible_count() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.slot >= 0; }));
}

}  // namespace engine::audio

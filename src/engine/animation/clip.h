#pragma once
// A clip: key poses per bone at times, an optional hips track, a loop flag
// and events at times. Written as a few lines of data:
//
//   Clip("walk", 1.0f, Loop::Yes)
//       .Key(0.0f, {{Bone::UpperLegL, {-25, 0, 0}}, {Bone::UpperLegR, {20, 0, 0}}})
//       .Event(0.5f, "FootR");
//
// Angles are the game's Euler degrees (Z, then X, then Y) of a bone under its
// parent. Limbs hang down at rest, so a negative X swings a limb forward and a
// positive X bends a knee; a positive X bends the spine and head forward.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace engine {

enum class Loop { No, Yes };

struct ClipEvent {
  float time;  // seconds into the clip
  std::string operation;
  std::string argument;
};

struct BoneKey {
  Bone bone;
  Vec3 euler;
};

class Clip {
 public:
  Clip(std::string name, float length_seconds, Loop loop);

  // A key pose at `time`: only the bones it names. A bone's track runs
  // smoothly through the keys that name it; between keys of a looping clip it
  // wraps round to the first. Several calls at one time add to one key.
  Clip& Key(float time, std::initializer_list<BoneKey> bones, std::optional<Vec3> hips = std::nullopt);
  // The hips' offset from rest, as a fraction of the height (crouch, bob).
  Clip& Hips(float time, Vec3 offset);
  // Copies every key of `bone` to `mirror` with Y and Z turned the other way:
  // for the other side's limb, shifted by `time_shift` seconds.
  Clip& Mirror(Bone bone, Bone mirror, float time_shift);
  Clip& Event(float time, std::string operation, std::string argument = {});
  // How fast a body of the default height moves over the ground while this
  // plays at speed 1, so that the rules can play it at a rate where the feet
  // do not slide.
  Clip& GroundSpeed(float units_per_second) {
    ground_speed_ = units_per_second;
    return *this;
  }

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loops() const { return loop_ == Loop::Yes; }
  float ground_speed() const { return ground_speed_; }
  const std::vector<ClipEvent>& events() const { return events_; }

  // The pose at `seconds` (wrapped when looping, held at the end otherwise).
  // Bones without a track keep what `pose` already has, scaled by the height
  // for the hips.
  void Sample(float seconds, float height, Pose& pose) const;

  // Calls `fire` for every event in the clip time [from, to), where both run
  // on past the length: a looping clip repeats its events each cycle, and one
  // that does not loop fires each event once, those at its very end included.
  void ForEachEventBetween(double from, double to, const std::function<void(const ClipEvent&)>& fire) const;

 private:
  struct Key3 {
    float time;
    Vec3 value;
  };
  using Track = std::vector<Key3>;
  static void Insert(Track& track, float time, Vec3 value);
  // Keeps the turn of a bone whose track has one key, so that it is not
  // worked out again at every sample.
  void Hold(int bone);
  Vec3 SampleTrack(const Track& track, float t) const;

  std::string name_;
  float length_;
  Loop loop_;
  float ground_speed_ = 0;
  std::array<Track, kBoneCount> tracks_;
  std::array<Quat, kBoneCount> held_{};
  Track hips_;
  std::vector<ClipEvent> events_;  // sorted by time
};

// Blends two poses: t 0 gives a, 1 gives b.
Pose Blend(const Pose& a, const Pose& b, float t);

}  // namespace engine

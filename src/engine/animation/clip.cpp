/*
 * Clips are built by chained calls and then read at a given time. Keys go into one time-sorted
 * track per bone, plus one for the hips, and events into a sorted list; the search in sampling
 * relies on that order. Sampling wraps or clamps the clock, runs a curve through the keys around
 * it and writes the result into a pose that the caller owns. Mirroring copies a track as it
 * stands, so the source side has to be keyed first.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The length is kept above zero because the looping code divides by it.
Clip::Clip(std::string name, float length_seconds, Loop loop)
    : name_(std::move(name)), length_(std::max(length_seconds, 1e-3f)), loop_(loop) {}

// Times are matched exactly: a key at an existing time replaces its value, any other goes in at
// its sorted place. So times within a track stay strictly rising. Jump() uses this to change the
// mirrored right leg's key at 0.45 after mirroring.
void Clip::Insert(Track& track, float time, Vec3 value) {
  auto it =
      std::lower_bound(track.begin(), track.end(), time, [](const Key3& k, float t) { return k.time < t; });
  if (it != track.end() && it->time == time)
    it->value = value;
  else
    track.insert(it, {time, value});
}

// The held turn goes stale once a second key arrives, which does no harm, as Sample() reads it
// only while the track has one key.
void Clip::Hold(int bone) {
  if (tracks_[bone].size() == 1) held_[bone] = FromEuler(tracks_[bone].front().value);
}

Clip& Clip::Key(float time, std::initializer_list<BoneKey> bones, std::optional<Vec3> hips) {
  for (const BoneKey& k : bones) {
    Insert(tracks_[Index(k.bone)], time, k.euler);
    Hold(Index(k.bone));
  }
  if (hips) Insert(hips_, time, *hips);
  return *this;
}

Clip& Clip::Hips(float time, Vec3 offset) {
  Insert(hips_, time, offset);
  return *this;
}

// The target's whole track is replaced, so keys set on it earlier are lost and its own touches
// must come after this call.
Clip& Clip::Mirror(Bone bone, Bone mirror, float time_shift) {
  Track copy;
  for (const Key3& k : tracks_[Index(bone)]) {
    float t = k.time + time_shift;
    // The second fmod brings negative times into range too. In the walk, a key at 0.75 shifted by
    // 0.6 gives 1.35 and wraps to 0.15; Insert() then puts it back in order.
    if (loops()) t = std::fmod(std::fmod(t, length_) + length_, length_);
    Insert(copy, t, {k.value.x, -k.value.y, -k.value.z});
  }
  tracks_[Index(mirror)] = std::move(copy);
  Hold(Index(mirror));
  return *this;
}

Clip& Clip::Event(float time, std::string operation, std::string argument) {
  ClipEvent e{std::clamp(time, 0.0f, length_), std::move(operation), std::move(argument)};
  // In a loop the end is the next cycle's start.
  if (loops() && e.time >= length_) e.time = 0;
  // upper_bound places an event after those of equal time, so they fire in the order they were
  // added.
  auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const ClipEvent& x) { return t < x.time; });
  events_.insert(it, std::move(e));
  return *this;
}

// Needs a track with at least one key; Sample() checks for that before calling.
Vec3 Clip::SampleTrack(const Track& track, float t) const {
  if (track.size() == 1) return track.front().value;
  // Catmull-Rom through the keys: motion eases through each key pose instead
  // of stopping dead on it. A looping track wraps its neighbours round.
  const int n = static_cast<int>(track.size());
  int i = 0;
  while (i + 1 < n && track[i + 1].time <= t) ++i;
  const bool wrap = loops();
  auto key = [&](int k) -> Key3 {
    if (!wrap) return track[std::clamp(k, 0, n - 1)];
    // Neighbours lie at most two keys before the first or after the last.
    const int cycles = k < 0 ? -1 : k >= n ? 1 : 0;
    const int m = k - cycles * n;
    // A key from a neighbouring cycle gets its time moved by one length, so times keep rising
    // across the seam. Walk's left arm has keys at 0 and 0.6 in 1.2 seconds: at 0.9 the span runs
    // from 0.6 to 1.2, u is 0.5, and X comes out halfway between -20 and 18, at -1.
    return {track[m].time + static_cast<float>(cycles) * length_, track[m].value};
  };
  Key3 p1 = key(i), p2 = key(i + 1);
  if (t < track.front().time) {  // before the first key
    if (!wrap) return track.front().value;
    // Here the span starts at the last key of the previous cycle, whose time is negative or zero.
    p1 = key(-1);
    p2 = key(0);
    i = -1;
  }
  if (!wrap && i == n - 1) return track.back().value;
  const Key3 p0 = key(i - 1), p3 = key(i + 2);
  // The floor avoids dividing by zero when a looping track has keys at both 0 and its full length.
  const float span = std::max(p2.time - p1.time, 1e-5f);
  const float u = std::clamp((t - p1.time) / span, 0.0f, 1.0f);
  // Tangents scaled to this span, so uneven key spacing does not overshoot.
  const Vec3 m1 = (p2.value - p0.value) * (span / std::max(p2.time - p0.time, 1e-5f));
  const Vec3 m2 = (p3.value - p1.value) * (span / std::max(p3.time - p1.time, 1e-5f));
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * p1.value + (u3 - 2 * u2 + u) * m1 + (-2 * u3 + 3 * u2) * p2.value +
         (u3 - u2) * m2;
}

void Clip::Sample(float seconds, float height, Pose& pose) const {
  float t = seconds;
  if (loops())
    t = std::fmod(std::fmod(t, length_) + length_, length_);
  else
    t = std::clamp(t, 0.0f, length_);
  for (int b = 0; b < kBoneCount; ++b) {
    const Track& track = tracks_[b];
    if (track.size() == 1)
      pose.rotation[b] = held_[b];
    else if (!track.empty())
      pose.rotation[b] = FromEuler(SampleTrack(track, t));
  }
  // Hips keys are fractions of the height: -0.2 lowers a body of height 2 by 0.4.
  if (!hips_.empty()) pose.hips_offset = SampleTrack(hips_, t) * height;
}

// The range is half open, so back-to-back calls that share a boundary fire an event on it once,
// not twice.
void Clip::ForEachEventBetween(double from, double to,
                               const std::function<void(const ClipEvent&)>& fire) const {
  if (events_.empty() || to <= from) return;
  if (!loops()) {
    for (const ClipEvent& e : events_) {
      // An event at the very end fires as the clock reaches the end, once.
      const bool due = e.time < length_ ? (e.time >= from && e.time < to) : (from < length_ && to >= length_);
      if (due) fire(e);
    }
    return;
  }
  const double len = length_;
  // Starts with the cycle that holds `from`. For the walk, 1.1 to 1.3 begins in cycle 0, where
  // nothing is due, then fires the left step of cycle 1 at 1.2.
  for (double cycle = std::floor(from / len); cycle * len < to; cycle += 1)
    for (const ClipEvent& e : events_)
      if (const double at = cycle * len + e.time; at >= from && at < to) fire(e);
}

// Weights outside 0 to 1 return one of the inputs unchanged instead of overshooting.
Pose Blend(const Pose& a, const Pose& b, float t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  Pose out;
  for (int i = 0; i < kBoneCount; ++i) out.rotation[i] = glm::slerp(a.rotation[i], b.rotation[i], t);
  out.hips_offset = a.hips_offset + (b.hips_offset - a.hips_offset) * t;
  return out;
}

}  // namespace engine

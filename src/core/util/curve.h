#pragma once
// A value over time drawn through keys, as the curve animator reads it. Between
// two keys the value follows a cubic through both with the keys' tangents;
// before the first key and after the last the curve's own wrap settings decide.

#include <vector>

struct Keyframe {
  float time = 0;
  float value = 0;
  float in_tangent = 0;   // slope arriving at the key
  float out_tangent = 0;  // slope leaving it
};

enum class CurveWrap {
  Clamp,     // hold the end key's value
  Loop,      // start over from the first key
  PingPong,  // run back and forth between the ends
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept in time order, whatever order they come in.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line through (start_time, start_value) and (end_time, end_value).
  static AnimationCurve Linear(float start_time, float start_value, float end_time, float end_value);

  CurveWrap pre_wrap = CurveWrap::Clamp;   // before the first key
  CurveWrap post_wrap = CurveWrap::Clamp;  // after the last key

  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe key);

  // No keys give 0; a single key gives its value everywhere.
  float Evaluate(float time) const;

 private:
  // Brings a time outside the keys back into their span.
  float Wrapped(float time) const;

  std::vector<Keyframe> keys_;
};

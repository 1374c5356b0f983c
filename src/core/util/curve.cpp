/*
 * Evaluates a keyed curve in two steps: Wrapped brings the time into the span of the keys, then
 * Evaluate finds the neighbouring keys and blends between them. The search is binary, so the
 * constructor and AddKey both keep the keys sorted by time.
 */
#include "core/util/curve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep the order they were given in.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float start_time, float start_value, float end_time, float end_value) {
  const float span = end_time - start_time;
  // Two keys at one time have no slope, and 0 avoids the division by zero.
  const float slope = span == 0 ? 0 : (end_value - start_value) / span;
  return AnimationCurve({{start_time, start_value, slope, slope}, {end_time, end_value, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
  // A key at an already used time goes after those there, matching the constructor's order.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Wrapped(float time) const {
  // Needs at least one key; Evaluate has dealt with the empty curve before calling.
  const float first = keys_.front().time, last = keys_.back().time;
  const float span = last - first;
  const CurveWrap wrap = time < first ? pre_wrap : post_wrap;
  if (span <= 0 || wrap == CurveWrap::Clamp) return std::clamp(time, first, last);
  const float offset = time - first;
  // floor also handles times before the first key: with keys from 0 to 2, time 5 becomes 1 and
  // time -0.5 becomes 1.5.
  if (wrap == CurveWrap::Loop) return first + offset - span * std::floor(offset / span);
  // Ping-pong: every other span runs backwards.
  const float cycle = offset - 2 * span * std::floor(offset / (2 * span));
  return first + (cycle <= span ? cycle : 2 * span - cycle);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float t = Wrapped(time);
  // Finds the first key later than t, so where keys share a time the last of them starts the next
  // stretch, and the curve jumps there.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float value, const Keyframe& k) { return value < k.time; });
  if (next == keys_.end()) return keys_.back().value;
  if (next == keys_.begin()) return keys_.front().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // Cubic Hermite on the unit interval, tangents scaled to the span.
  const float s = (t - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Halfway between (0, 0) and (1, 1) with slopes of 1 the terms are 0, 0.125, 0.5 and -0.125,
  // which add up to 0.5, so Linear does give a straight line.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.out_tangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.in_tangent;
}

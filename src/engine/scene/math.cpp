/*
 * Converts between quaternions and Euler angles in degrees, builds rotations, and blends and
 * compares angles and vectors. The functions share no state. Vectors too short to normalise and
 * cosines rounded past 1 are caught before they reach a division or acos.
 */
#include "engine/scene/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis)); }

Quat FromEuler(Vec3 d) {
  // Y * X * Z of the three axis turns, written out: the terms their zeros drop
  // are left out, which changes no bit of the product.
  const float hx = d.x * kDeg2Rad * 0.5f, hy = d.y * kDeg2Rad * 0.5f, hz = d.z * kDeg2Rad * 0.5f;
  const float cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy);
  const float cz = std::cos(hz), sz = std::sin(hz);
  // These four are the product Y * X; the return multiplies it by Z, with w first.
  const float w = cy * cx, x = cy * sx, y = sy * cx, z = -(sy * sx);
  return {w * cz - z * sz, x * cz + y * sz, y * cz - x * sz, w * sz + z * cz};
}

Vec3 ToEuler(Quat q) {
  // Inverse of Y * X * Z: read pitch from the forward axis, yaw from its ground
  // projection and roll from the up axis seen in the yaw-pitch frame.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // The matrix is indexed by column, so this is the forward axis's y negated; rounding can push it
  // just past 1, where asin gives NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near straight up or down, yaw and roll turn about the same line, so yaw takes both: pitch
    // 90, yaw 30, roll 10 comes back as yaw 20, roll 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  // Brings angles into 0 up to 360, so a pitch of -10 reads as 350.
  auto wrap = [](float rad) {
    float deg = rad * kRad2Deg;
    while (deg < 0) deg += 360;
    while (deg >= 360) deg -= 360;
    return deg;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback) {
  if (Length(forward) < 1e-6f) return fallback;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = Cross(up, z);
  // An up parallel to forward gives no side axis, so one well away from forward stands in.
  if (Length(x) < 1e-6f) x = Cross(std::abs(z.y) < 0.9f ? kUp : kForward, z);
  x = glm::normalize(x);
  const Vec3 y = Cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

float DeltaAngle(float a, float b) {
  // From 350 to 10 this gives -340, which the checks below turn into 20, the short way round.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

float Angle(Vec3 a, Vec3 b) {
  const float la = Length(a), lb = Length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

float Length(Vec3 v) { return std::sqrt(glm::dot(v, v)); }
float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
Vec3 Normalized(Vec3 v) {
  const float l = Length(v);
  return l > 1e-9f ? v / l : Vec3{0};
}
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine

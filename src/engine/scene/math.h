#pragma once
// Spatial conventions of the whole game: left-handed, Y up, Z forward, X right.
// Euler angles are degrees, applied Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Quat kIdentity{1, 0, 0, 0};

// Rotation from Euler degrees, Z first, then X, then Y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }
// The Euler degrees (each 0..360) that FromEuler turns back into `q`.
Vec3 ToEuler(Quat q);
// A turn of `degrees` about `axis`.
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose forward is `forward` and whose up leans to `up`. A zero
// forward gives `fallback`, so a look along nothing leaves a rotation as it is.
Quat LookRotation(Vec3 forward, Vec3 up = kUp, Quat fallback = kIdentity);
// Spherical blend from a to b by t in 0..1.
Quat Slerp(Quat a, Quat b, float t);
// Blends the way a character turns: t is clamped to 0..1.
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float Lerp(float a, float b, float t);
float MoveTowards(float current, float target, float max_delta);
float Clamp01(float v);
// The smallest signed difference from angle a to angle b, degrees in -180..180.
float DeltaAngle(float a, float b);
// Angle between two directions, degrees 0..180.
float Angle(Vec3 a, Vec3 b);
// Left-handed cross product: Cross(kUp, kForward) is kRight.
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
float Length(Vec3 v);
float Distance(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 v);  // zero stays zero
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = 0.017453292f;

}  // namespace engine

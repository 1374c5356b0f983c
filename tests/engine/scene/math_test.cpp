/*
 * Pins down the conventions of the scene math: which way the axes point, the order in which Euler
 * turns combine, and how rotations convert back or face a direction. Vectors are compared through
 * ExpectNear, to within 1e-4 on each component.
 */
#include "engine/scene/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Math, AxesAreLeftHandedWithYUpAndZForward) {
  ExpectNear(FromEuler(0, 90, 0) * kForward, kRight);  // a yaw of 90 faces +X
  ExpectNear(FromEuler(90, 0, 0) * kForward, -kUp);    // a pitch of 90 looks down
  ExpectNear(Cross(kUp, kForward), kRight);
}

// Euler degrees turn about Z first, then X, then Y.
TEST(Math, EulerAnglesAreTheTurnsAboutZThenXThenY) {
  for (Vec3 e : {Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{-25, 0, 0}, Vec3{0, -90, 0}, Vec3{0, 0, 179},
                 Vec3{350, 180, 5}, Vec3{-47.5f, 123.25f, -8}, Vec3{720, -360, 1e-3f}}) {
    const Quat want = AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
    const Quat got = FromEuler(e);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(Math, EulerRoundTripsAndAZeroLookKeepsTheRotation) {
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{350, 180, 5}, Vec3{0, 270, 0}}) {
    const Quat q = FromEuler(e);
    const Quat back = FromEuler(ToEuler(q));
    // A quaternion and its negation are the same turn, so only the size of the dot product counts.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
  }
  const Quat turned = FromEuler(0, 45, 0);
  // A zero direction has no heading, so the rotation passed third must come back exactly.
  EXPECT_EQ(LookRotation(Vec3{0}, kUp, turned), turned);
  ExpectNear(LookRotation(kRight) * kForward, kRight);
}

}  // namespace
}  // namespace engine

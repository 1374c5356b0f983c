// Moving over the ground and through the air. Each cycle is keyed for the
// left side and mirrored half a cycle later onto the right.

#include "engine/animation/base_clips_detail.h"

namespace engine::base_clips {
namespace {

// Copies every left-side track of arms and legs to the right, `shift` seconds later.
void MirrorLimbs(Clip& c, float shift) {
  c.Mirror(Bone::UpperLegL, Bone::UpperLegR, shift)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, shift)
      .Mirror(Bone::FootL, Bone::FootR, shift)
      .Mirror(Bone::UpperArmL, Bone::UpperArmR, shift)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, shift);
}

}  // namespace

Clip Walk() {
  // Left heel down at 0, right at 0.6. The stride matches one unit a second:
  // the stance foot moves back as fast as the body moves on.
  Clip c("walk", 1.2f, Loop::Yes);
  c.GroundSpeed(1.0f)
      .Key(0.00f, {{Bone::UpperLegL, {-25, 0, 0}}, {Bone::LowerLegL, {5, 0, 0}}, {Bone::FootL, {-12, 0, 0}}})
      .Key(0.15f, {{Bone::UpperLegL, {-16, 0, 0}}, {Bone::LowerLegL, {16, 0, 0}}, {Bone::FootL, {0, 0, 0}}})
      .Key(0.30f, {{Bone::UpperLegL, {0, 0, 0}}, {Bone::LowerLegL, {6, 0, 0}}, {Bone::FootL, {-4, 0, 0}}})
      .Key(0.45f, {{Bone::UpperLegL, {14, 0, 0}}, {Bone::LowerLegL, {10, 0, 0}}, {Bone::FootL, {6, 0, 0}}})
      .Key(0.60f, {{Bone::UpperLegL, {20, 0, 0}}, {Bone::LowerLegL, {35, 0, 0}}, {Bone::FootL, {18, 0, 0}}})
      .Key(0.75f, {{Bone::UpperLegL, {2, 0, 0}}, {Bone::LowerLegL, {62, 0, 0}}, {Bone::FootL, {4, 0, 0}}})
      .Key(0.90f, {{Bone::UpperLegL, {-20, 0, 0}}, {Bone::LowerLegL, {40, 0, 0}}, {Bone::FootL, {-8, 0, 0}}})
      .Key(1.05f, {{Bone::UpperLegL, {-28, 0, 0}}, {Bone::LowerLegL, {10, 0, 0}}, {Bone::FootL, {-12, 0, 0}}})
      // Arms swing against the legs, the elbow bending more in front.
      .Key(0.00f, {{Bone::UpperArmL, {18, 0, -6}}, {Bone::LowerArmL, {-10, 0, 0}}})
      .Key(0.60f, {{Bone::UpperArmL, {-20, 0, -6}}, {Bone::LowerArmL, {-28, 0, 0}}})
      // The pelvis turns with the leading leg, the chest against it; the
      // body is lowest as a heel lands and highest over the standing foot.
      .Key(0.00f, {{Bone::Hips, {0, 5, -2}}, {Bone::Spine, {4, -2, 1}}, {Bone::Chest, {0, -5, 1}}},
           Vec3{0, -0.012f, 0})
      .Key(0.30f, {{Bone::Hips, {0, 0, -3}}}, Vec3{0.006f, 0.004f, 0})
      .Key(0.60f, {{Bone::Hips, {0, -5, 2}}, {Bone::Spine, {4, 2, -1}}, {Bone::Chest, {0, 5, -1}}},
           Vec3{0, -0.012f, 0})
      .Key(0.90f, {{Bone::Hips, {0, 0, 3}}}, Vec3{-0.006f, 0.004f, 0})
      .Key(0.00f, {{Bone::Head, {-3, 2, 0}}})
      .Key(0.60f, {{Bone::Head, {-3, -2, 0}}})
      .Event(0.00f, "FootStep", "left")
      .Event(0.60f, "FootStep", "right");
  MirrorLimbs(c, 0.6f);
  return c;
}

Clip Run() {
  Clip c("run", 0.64f, Loop::Yes);
  c.GroundSpeed(4.0f)
      .Key(0.00f, {{Bone::UpperLegL, {-40, 0, 0}}, {Bone::LowerLegL, {15, 0, 0}}, {Bone::FootL, {-6, 0, 0}}})
      .Key(0.08f, {{Bone::UpperLegL, {-20, 0, 0}}, {Bone::LowerLegL, {38, 0, 0}}, {Bone::FootL, {-8, 0, 0}}})
      .Key(0.20f, {{Bone::UpperLegL, {14, 0, 0}}, {Bone::LowerLegL, {20, 0, 0}}, {Bone::FootL, {18, 0, 0}}})
      .Key(0.30f, {{Bone::UpperLegL, {30, 0, 0}}, {Bone::LowerLegL, {55, 0, 0}}, {Bone::FootL, {28, 0, 0}}})
      .Key(0.42f, {{Bone::UpperLegL, {0, 0, 0}}, {Bone::LowerLegL, {108, 0, 0}}, {Bone::FootL, {10, 0, 0}}})
      .Key(0.54f, {{Bone::UpperLegL, {-48, 0, 0}}, {Bone::LowerLegL, {72, 0, 0}}, {Bone::FootL, {-4, 0, 0}}})
      .Key(0.00f, {{Bone::UpperArmL, {38, 0, -10}}, {Bone::LowerArmL, {-80, 0, 0}}})
      .Key(0.32f, {{Bone::UpperArmL, {-42, 0, -8}}, {Bone::LowerArmL, {-100, 0, 0}}})
      // Leaning into the run; down as a foot takes the weight, up in the flight.
      .Key(0.00f, {{Bone::Hips, {6, 8, 0}}, {Bone::Spine, {8, -4, 0}}, {Bone::Chest, {4, -8, 0}}},
           Vec3{0, -0.02f, 0})
      .Key(0.08f, {}, Vec3{0, -0.03f, 0})
      .Key(0.20f, {}, Vec3{0, 0.002f, 0})
      .Key(0.32f, {{Bone::Hips, {6, -8, 0}}, {Bone::Spine, {8, 4, 0}}, {Bone::Chest, {4, 8, 0}}},
           Vec3{0, -0.02f, 0})
      .Key(0.40f, {}, Vec3{0, -0.03f, 0})
      .Key(0.52f, {}, Vec3{0, 0.002f, 0})
      .Key(0.00f, {{Bone::Head, {-10, 0, 0}}})
      .Event(0.00f, "FootStep", "left")
      .Event(0.32f, "FootStep", "right");
  MirrorLimbs(c, 0.32f);
  return c;
}

Clip Jump() {
  // Wind-up crouch, push-off with the arms thrown up, a tuck, then reaching
  // down for the landing; the last pose holds until the fall takes over.
  Clip c("jump", 0.7f, Loop::No);
  c.Key(0.00f,
        {{Bone::UpperLegL, {-5, 0, 0}},
         {Bone::LowerLegL, {10, 0, 0}},
         {Bone::FootL, {-5, 0, 0}},
         {Bone::UpperArmL, {0, 0, -6}},
         {Bone::LowerArmL, {-10, 0, 0}},
         {Bone::Spine, {3, 0, 0}}},
        Vec3{0, 0, 0})
      .Key(0.12f,
           {{Bone::UpperLegL, {-45, 0, 0}},
            {Bone::LowerLegL, {85, 0, 0}},
            {Bone::FootL, {-40, 0, 0}},
            {Bone::UpperArmL, {45, 0, -10}},
            {Bone::LowerArmL, {-20, 0, 0}},
            {Bone::Spine, {22, 0, 0}},
            {Bone::Head, {-15, 0, 0}}},
           Vec3{0, -0.07f, 0.01f})
      .Key(0.25f,
           {{Bone::UpperLegL, {6, 0, 0}},
            {Bone::LowerLegL, {4, 0, 0}},
            {Bone::FootL, {35, 0, 0}},
            {Bone::UpperArmL, {-150, 0, -15}},
            {Bone::LowerArmL, {-15, 0, 0}},
            {Bone::Spine, {-4, 0, 0}},
            {Bone::Head, {-8, 0, 0}}},
           Vec3{0, 0.02f, 0})
      .Key(0.45f, {{Bone::UpperLegL, {-55, 0, 0}},
                   {Bone::LowerLegL, {85, 0, 0}},
                   {Bone::FootL, {10, 0, 0}},
                   {Bone::UpperArmL, {-70, 0, -25}},
                   {Bone::LowerArmL, {-40, 0, 0}},
                   {Bone::Spine, {8, 0, 0}}})
      .Key(0.70f,
           {{Bone::UpperLegL, {-22, 0, 0}},
            {Bone::LowerLegL, {30, 0, 0}},
            {Bone::FootL, {0, 0, 0}},
            {Bone::UpperArmL, {-35, 0, -30}},
            {Bone::LowerArmL, {-25, 0, 0}},
            {Bone::Spine, {4, 0, 0}},
            {Bone::Head, {0, 0, 0}}},
           Vec3{0, 0, 0})
      .Event(0.22f, "JumpTakeOff");
  MirrorLimbs(c, 0);
  // The legs part a little in the tuck, so the two sides are not twins.
  c.Key(0.45f, {{Bone::UpperLegR, {-40, 0, 0}}, {Bone::LowerLegR, {95, 0, 0}}});
  return c;
}

Clip Fall() {
  // Arms out for balance and slowly pedalling legs.
  Clip c("fall", 0.9f, Loop::Yes);
  c.Key(0.00f, {{Bone::UpperArmL, {-30, 0, -60}},
                {Bone::LowerArmL, {-20, 0, 0}},
                {Bone::UpperLegL, {-30, 0, 0}},
                {Bone::LowerLegL, {45, 0, 0}},
                {Bone::FootL, {10, 0, 0}},
                {Bone::Spine, {-6, 0, 0}},
                {Bone::Head, {8, 0, 0}}})
      .Key(0.45f, {{Bone::UpperArmL, {-15, 0, -75}},
                   {Bone::LowerArmL, {-35, 0, 0}},
                   {Bone::UpperLegL, {5, 0, 0}},
                   {Bone::LowerLegL, {25, 0, 0}},
                   {Bone::FootL, {20, 0, 0}},
                   {Bone::Spine, {-3, 0, 0}},
                   {Bone::Head, {12, 0, 0}}});
  MirrorLimbs(c, 0.45f);
  return c;
}

Clip Crouch() {
  // Squatting on the heels, leaning forward and looking ahead, breathing.
  Clip c("crouch", 2.4f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperLegL, {-72, 0, -8}},
         {Bone::LowerLegL, {122, 0, 0}},
         {Bone::FootL, {-50, 0, 0}},
         {Bone::UpperArmL, {-35, 0, -10}},
         {Bone::LowerArmL, {-45, 0, 0}},
         {Bone::Spine, {30, 0, 0}},
         {Bone::Chest, {6, 0, 0}},
         {Bone::Neck, {-14, 0, 0}},
         {Bone::Head, {-16, 0, 0}}},
        Vec3{0, -0.215f, -0.03f})
      .Key(1.2f, {{Bone::Chest, {3, 0, 0}}}, Vec3{0, -0.21f, -0.03f});
  MirrorLimbs(c, 0);
  return c;
}

Clip CrouchWalk() {
  // Keyed by solving each leg for a foot flat on the ground under hips held
  // low: the standing foot moves back at an even pace for 60 % of the cycle.
  Clip c("crouch_walk", 1.4f, Loop::Yes);
  c.GroundSpeed(0.48f)
      .Key(0.00f,
           {{Bone::UpperLegL, {-81, 0, -6}}, {Bone::LowerLegL, {106, 0, 0}}, {Bone::FootL, {-25, 0, 0}}})
      .Key(0.21f,
           {{Bone::UpperLegL, {-71, 0, -6}}, {Bone::LowerLegL, {114, 0, 0}}, {Bone::FootL, {-43, 0, 0}}})
      .Key(0.42f,
           {{Bone::UpperLegL, {-56, 0, -6}}, {Bone::LowerLegL, {117, 0, 0}}, {Bone::FootL, {-61, 0, 0}}})
      .Key(0.63f,
           {{Bone::UpperLegL, {-39, 0, -6}}, {Bone::LowerLegL, {114, 0, 0}}, {Bone::FootL, {-75, 0, 0}}})
      .Key(0.84f,
           {{Bone::UpperLegL, {-22, 0, -6}}, {Bone::LowerLegL, {106, 0, 0}}, {Bone::FootL, {-74, 0, 0}}})
      .Key(1.03f,
           {{Bone::UpperLegL, {-55, 0, -6}}, {Bone::LowerLegL, {135, 0, 0}}, {Bone::FootL, {-80, 0, 0}}})
      .Key(1.22f,
           {{Bone::UpperLegL, {-91, 0, -6}}, {Bone::LowerLegL, {123, 0, 0}}, {Bone::FootL, {-32, 0, 0}}})
      .Key(0.00f, {{Bone::UpperArmL, {-15, 0, -10}}, {Bone::LowerArmL, {-50, 0, 0}}})
      .Key(0.70f, {{Bone::UpperArmL, {-45, 0, -10}}, {Bone::LowerArmL, {-60, 0, 0}}})
      .Key(0.00f,
           {{Bone::Spine, {30, 4, 0}},
            {Bone::Chest, {6, -4, 0}},
            {Bone::Neck, {-14, 0, 0}},
            {Bone::Head, {-16, 0, 0}}},
           Vec3{0, -0.2f, -0.03f})
      .Key(0.70f, {{Bone::Spine, {30, -4, 0}}, {Bone::Chest, {6, 4, 0}}})
      .Event(0.00f, "FootStep", "left")
      .Event(0.70f, "FootStep", "right");
  MirrorLimbs(c, 0.7f);
  return c;
}

}  // namespace engine::base_clips

// The clips of taking and riding: the pick-up, the tools, the magic and the bicycle.

#include "player/animation/weapon_clips_detail.h"

namespace weapon_clips {

using engine::Bone;
using engine::Clip;
using engine::Loop;
using engine::Vec3;

Clip& RestArms(Clip& c, float t) {
  return c.Key(t, {{Bone::UpperArmL, {4, 4, -11}},
                   {Bone::LowerArmL, {-16, 0, 0}},
                   {Bone::UpperArmR, {4, -4, 11}},
                   {Bone::LowerArmR, {-16, 0, 0}},
                   {Bone::Chest, {0, 0, 0}},
                   {Bone::Spine, {0, 0, 0}},
                   {Bone::Head, {0, 0, 0}}});
}

Clip& RestLegs(Clip& c, float t, bool feet) {
  c.Key(t,
        {{Bone::UpperLegL, {0, 0, 0}},
         {Bone::LowerLegL, {0, 0, 0}},
         {Bone::UpperLegR, {0, 0, 0}},
         {Bone::LowerLegR, {0, 0, 0}}},
        Vec3{0});
  if (feet) c.Key(t, {{Bone::FootL, {0, 0, 0}}, {Bone::FootR, {0, 0, 0}}});
  return c;
}

Clip& RestRightLeg(Clip& c, float t) {
  return c.Key(t, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}});
}

Clip PickUp() {
  // Down on one knee's worth, the right hand to the ground, and up again.
  Clip c("pickup", 1.0f, Loop::No);
  RestArms(c, 0);
  RestLegs(c, 0, false)
      .Key(0.4f,
           {{Bone::Spine, {30, 0, 0}},
            {Bone::Chest, {15, 0, 0}},
            {Bone::Head, {10, 0, 0}},
            {Bone::UpperArmR, {-55, 0, 12}},
            {Bone::LowerArmR, {-10, 0, 0}},
            {Bone::UpperLegL, {-70, 0, 0}},
            {Bone::LowerLegL, {95, 0, 0}},
            {Bone::FootL, {-20, 0, 0}},
            {Bone::UpperLegR, {-40, 0, 0}},
            {Bone::LowerLegR, {100, 0, 0}},
            {Bone::FootR, {-30, 0, 0}}},
           Vec3{0, -0.2f, 0})
      .Key(0.55f, {{Bone::UpperArmR, {-40, 0, 10}}, {Bone::LowerArmR, {-60, 0, 0}}});
  RestLegs(c, 1.0f, true);
  RestArms(c, 1.0f);
  c.Event(0.05f, "AnimPickUp", "start").Event(0.6f, "AnimPickUp", "end");
  return c;
}

Clip Swing() {
  // Raised high behind the shoulder, a twist of the chest into a downward
  // stroke, and a follow-through across the body. The hit volume is on for
  // the stroke alone.
  Clip c("swing", 0.9f, Loop::No);
  RestArms(c, 0);
  c.Key(0.25f, {{Bone::UpperArmR, {-150, -20, 30}},
                {Bone::LowerArmR, {-70, 0, 0}},
                {Bone::HandR, {-20, 0, 0}},
                {Bone::Chest, {-6, 25, 0}},
                {Bone::Spine, {-4, 10, 0}},
                {Bone::UpperArmL, {-30, 0, -25}},
                {Bone::LowerArmL, {-40, 0, 0}}})
      .Key(0.42f, {{Bone::UpperArmR, {-60, 20, 10}},
                   {Bone::LowerArmR, {-10, 0, 0}},
                   {Bone::HandR, {20, 0, 0}},
                   {Bone::Chest, {12, -25, 0}},
                   {Bone::Spine, {8, -10, 0}}})
      .Key(0.6f, {{Bone::UpperArmR, {-20, 40, 20}},
                  {Bone::LowerArmR, {-25, 0, 0}},
                  {Bone::Chest, {8, -30, 0}},
                  {Bone::UpperArmL, {-10, 0, -15}}});
  RestArms(c, 0.9f);
  RestRightLeg(c, 0).Key(0.4f, {{Bone::UpperLegR, {-25, 0, 0}}, {Bone::LowerLegR, {20, 0, 0}}});
  RestRightLeg(c, 0.9f);
  c.Event(0.3f, "AttackAnimation", "start").Event(0.55f, "AttackAnimation", "end");
  return c;
}

Clip Dig() {
  // Both hands on the handle: the blade driven down ahead, a foot on it, and
  // the earth levered up.
  Clip c("dig", 1.2f, Loop::No);
  RestArms(c, 0);
  c.Key(0.3f, {{Bone::UpperArmR, {-60, 0, 10}},
               {Bone::LowerArmR, {-50, 0, 0}},
               {Bone::UpperArmL, {-40, 0, -5}},
               {Bone::LowerArmL, {-70, 0, 0}},
               {Bone::Chest, {-5, 0, 0}}})
      .Key(0.55f, {{Bone::UpperArmR, {-30, 0, 10}},
                   {Bone::LowerArmR, {-20, 0, 0}},
                   {Bone::UpperArmL, {-35, 0, -5}},
                   {Bone::LowerArmL, {-35, 0, 0}},
                   {Bone::Spine, {25, 0, 0}},
                   {Bone::Chest, {15, 0, 0}}})
      .Key(0.85f, {{Bone::UpperArmR, {-70, 0, 10}},
                   {Bone::LowerArmR, {-60, 0, 0}},
                   {Bone::UpperArmL, {-20, 0, -5}},
                   {Bone::LowerArmL, {-20, 0, 0}},
                   {Bone::Spine, {5, 0, 0}},
                   {Bone::Chest, {-8, 0, 0}}});
  RestArms(c, 1.2f);
  RestRightLeg(c, 0)
      .Key(0.45f, {{Bone::UpperLegR, {-45, 0, 0}}, {Bone::LowerLegR, {50, 0, 0}}})
      .Key(0.7f, {{Bone::UpperLegR, {-10, 0, 0}}, {Bone::LowerLegR, {10, 0, 0}}});
  RestRightLeg(c, 1.2f);
  c.Event(0.55f, "ShovelAnimation");
  return c;
}

Clip Magic() {
  // The right hand circles up over the hat and flings the spell ahead.
  Clip c("magic", 1.1f, Loop::No);
  RestArms(c, 0);
  c.Key(0.35f, {{Bone::UpperArmR, {-170, 0, 10}},
                {Bone::LowerArmR, {-20, 0, 0}},
                {Bone::Chest, {-10, 10, 0}},
                {Bone::Head, {-10, 0, 0}},
                {Bone::UpperArmL, {-20, 0, -40}}})
      .Key(0.55f, {{Bone::UpperArmR, {-85, 0, 0}},
                   {Bone::LowerArmR, {0, 0, 0}},
                   {Bone::HandR, {-30, 0, 0}},
                   {Bone::Chest, {8, -5, 0}},
                   {Bone::Head, {0, 0, 0}}})
      .Key(0.8f, {{Bone::UpperArmR, {-80, 0, 0}}, {Bone::LowerArmR, {-5, 0, 0}}});
  RestArms(c, 1.1f);
  c.Event(0.55f, "AnimMagic", "fire");
  return c;
}

Clip Ride() {
  // On the saddle, leaning to the bars, hands forward on the grips; the feet
  // are on the pedals by IK, so the legs are left to it.
  Clip c("ride", 2.4f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::Spine, {14, 0, 0}},
         {Bone::Chest, {4, 0, 1}},
         {Bone::Head, {-14, 0, 0}},
         {Bone::UpperArmL, {-58, 0, -14}},
         {Bone::LowerArmL, {-22, 0, 0}},
         {Bone::UpperArmR, {-58, 0, 14}},
         {Bone::LowerArmR, {-22, 0, 0}},
         {Bone::UpperLegL, {-45, 0, 0}},
         {Bone::UpperLegR, {-45, 0, 0}}},
        Vec3{0, 0.015f, 0})
      .Key(1.2f, {{Bone::Chest, {5, 0, -1}}, {Bone::Head, {-12, 4, 0}}}, Vec3{0, 0.02f, 0});
  return c;
}

Clip PedalDash() {
  // Up off the saddle, leaning over the bars for a burst of speed.
  Clip c("pedal_dash", 1.6f, Loop::No);
  const auto grips = [&c](float t, float reach) {
    c.Key(t, {{Bone::UpperArmL, {-reach, 0, -14}},
              {Bone::LowerArmL, {-22, 0, 0}},
              {Bone::UpperArmR, {-reach, 0, 14}},
              {Bone::LowerArmR, {-22, 0, 0}},
              {Bone::UpperLegL, {-45, 0, 0}},
              {Bone::UpperLegR, {-45, 0, 0}}});
  };
  grips(0, 58);
  grips(0.25f, 75);
  grips(1.3f, 75);
  grips(1.6f, 58);
  c.Key(0.0f, {{Bone::Spine, {14, 0, 0}}, {Bone::Chest, {4, 0, 0}}, {Bone::Head, {-14, 0, 0}}})
      .Key(0.25f, {{Bone::Spine, {32, 0, 0}}, {Bone::Chest, {10, 0, 0}}, {Bone::Head, {-30, 0, 0}}})
      .Key(0.8f, {{Bone::Spine, {30, 0, 5}}, {Bone::Chest, {10, 0, -5}}}, Vec3{0.01f, 0.04f, 0})
      .Key(1.3f, {{Bone::Spine, {32, 0, -5}}, {Bone::Chest, {10, 0, 5}}}, Vec3{-0.01f, 0.04f, 0})
      .Key(1.6f, {{Bone::Spine, {14, 0, 0}}, {Bone::Chest, {4, 0, 0}}, {Bone::Head, {-14, 0, 0}}});
  c.Event(0.1f, "AnimDash", "start").Event(1.5f, "AnimDash", "end");
  return c;
}

}  // namespace weapon_clips

// The clips of sports and fights: the three balls, the gun, the gloves and the drink.

#include "player/animation/weapon_clips_detail.h"

namespace weapon_clips {

using engine::Bone;
using engine::Clip;
using engine::Loop;
using engine::Vec3;

Clip KickBall() {
  // The kicking leg drawn back, the arms out for balance, and a full swing through.
  Clip c("kick_ball", 0.9f, Loop::No);
  RestArms(c, 0);
  RestRightLeg(c, 0)
      .Key(0.0f, {{Bone::FootR, {0, 0, 0}}})
      .Key(0.25f, {{Bone::UpperLegR, {35, 0, 0}},
                   {Bone::LowerLegR, {80, 0, 0}},
                   {Bone::FootR, {20, 0, 0}},
                   {Bone::UpperArmL, {-40, 0, -40}},
                   {Bone::UpperArmR, {20, 0, 40}},
                   {Bone::Chest, {-8, 0, 0}}})
      .Key(0.42f, {{Bone::UpperLegR, {-75, 0, 0}},
                   {Bone::LowerLegR, {5, 0, 0}},
                   {Bone::FootR, {30, 0, 0}},
                   {Bone::Chest, {10, 0, 0}}})
      .Key(0.6f, {{Bone::UpperLegR, {-55, 0, 0}}, {Bone::LowerLegR, {20, 0, 0}}});
  RestRightLeg(c, 0.9f).Key(0.9f, {{Bone::FootR, {0, 0, 0}}});
  RestArms(c, 0.9f);
  c.Event(0.4f, "SoccerAnimation");
  return c;
}

Clip BasketShot() {
  // Down into the knees with the ball at the chest, then up, arms stretched
  // and a flick of the wrists.
  Clip c("basket_shot", 1.0f, Loop::No);
  RestArms(c, 0);
  RestLegs(c, 0, false)
      .Key(0.3f,
           {{Bone::UpperArmR, {-80, 0, 20}},
            {Bone::LowerArmR, {-110, 0, 0}},
            {Bone::UpperArmL, {-80, 0, -20}},
            {Bone::LowerArmL, {-110, 0, 0}},
            {Bone::UpperLegL, {-35, 0, 0}},
            {Bone::LowerLegL, {60, 0, 0}},
            {Bone::FootL, {-25, 0, 0}},
            {Bone::UpperLegR, {-35, 0, 0}},
            {Bone::LowerLegR, {60, 0, 0}},
            {Bone::FootR, {-25, 0, 0}}},
           Vec3{0, -0.06f, 0})
      .Key(0.55f,
           {{Bone::UpperArmR, {-165, 0, 8}},
            {Bone::LowerArmR, {-10, 0, 0}},
            {Bone::HandR, {-40, 0, 0}},
            {Bone::UpperArmL, {-160, 0, -8}},
            {Bone::LowerArmL, {-15, 0, 0}},
            {Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {0, 0, 0}},
            {Bone::FootL, {20, 0, 0}},
            {Bone::UpperLegR, {0, 0, 0}},
            {Bone::LowerLegR, {0, 0, 0}},
            {Bone::FootR, {20, 0, 0}},
            {Bone::Head, {-15, 0, 0}}},
           Vec3{0, 0.03f, 0});
  RestLegs(c, 1.0f, true);
  RestArms(c, 1.0f);
  c.Event(0.55f, "BasketThrowAnimation");
  return c;
}

Clip VolleyServe() {
  // The ball tossed with the left hand, the right arm cocked behind the head
  // and struck through overhead.
  Clip c("volley_serve", 1.0f, Loop::No);
  RestArms(c, 0);
  c.Key(0.25f, {{Bone::UpperArmL, {-150, 0, -10}},
                {Bone::LowerArmL, {-5, 0, 0}},
                {Bone::UpperArmR, {-150, 0, 40}},
                {Bone::LowerArmR, {-110, 0, 0}},
                {Bone::Chest, {-10, 20, 0}},
                {Bone::Head, {-20, 0, 0}}})
      .Key(0.45f, {{Bone::UpperArmR, {-150, 0, 5}},
                   {Bone::LowerArmR, {-5, 0, 0}},
                   {Bone::Chest, {5, -15, 0}},
                   {Bone::UpperArmL, {-40, 0, -20}},
                   {Bone::LowerArmL, {-40, 0, 0}}})
      .Key(0.65f, {{Bone::UpperArmR, {-50, 0, 5}},
                   {Bone::LowerArmR, {-10, 0, 0}},
                   {Bone::Chest, {10, -10, 0}},
                   {Bone::Head, {0, 0, 0}}});
  RestArms(c, 1.0f);
  c.Event(0.45f, "ThrowAnimation");
  return c;
}

Clip Fire() {
  // The hands stay on the grip by IK; the shot shows in the chest and head
  // kicking back and settling.
  Clip c("fire", 0.6f, Loop::No);
  c.Key(0.0f, {{Bone::Chest, {0, 0, 0}}, {Bone::Head, {0, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(0.08f, {{Bone::Chest, {-10, 0, 0}}, {Bone::Head, {-8, 0, 0}}, {Bone::Spine, {-4, 0, 0}}})
      .Key(0.35f, {{Bone::Chest, {-2, 0, 0}}, {Bone::Head, {-1, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(0.6f, {{Bone::Chest, {0, 0, 0}}, {Bone::Head, {0, 0, 0}}, {Bone::Spine, {0, 0, 0}}});
  c.Event(0.05f, "GunAnimation", "start").Event(0.3f, "GunAnimation", "end");
  return c;
}

Clip PunchKick() {
  // Guard up; a right jab, a left cross, and a right front kick.
  Clip c("punch_kick", 1.5f, Loop::No);
  RestArms(c, 0);
  const auto guard = [&c](float t) {
    c.Key(t, {{Bone::UpperArmR, {-50, 0, 25}},
              {Bone::LowerArmR, {-120, 0, 0}},
              {Bone::UpperArmL, {-50, 0, -25}},
              {Bone::LowerArmL, {-120, 0, 0}},
              {Bone::Chest, {0, 0, 0}}});
  };
  guard(0.12f);
  c.Key(0.25f, {{Bone::UpperArmR, {-88, 0, 5}}, {Bone::LowerArmR, {-5, 0, 0}}, {Bone::Chest, {0, -20, 0}}});
  guard(0.4f);
  c.Key(0.55f, {{Bone::UpperArmL, {-88, 0, -5}}, {Bone::LowerArmL, {-5, 0, 0}}, {Bone::Chest, {0, 25, 0}}});
  guard(0.72f);
  guard(1.3f);
  RestRightLeg(c, 0);
  RestRightLeg(c, 0.75f)
      .Key(0.88f, {{Bone::UpperLegR, {-70, 0, 0}}, {Bone::LowerLegR, {90, 0, 0}}})
      .Key(1.0f, {{Bone::UpperLegR, {-85, 0, 0}}, {Bone::LowerLegR, {5, 0, 0}}, {Bone::Spine, {-10, 0, 0}}})
      .Key(1.15f, {{Bone::UpperLegR, {-50, 0, 0}}, {Bone::LowerLegR, {80, 0, 0}}, {Bone::Spine, {0, 0, 0}}});
  RestRightLeg(c, 1.5f);
  RestArms(c, 1.5f);
  c.Event(0.25f, "AnimationAttackPK", "righthand")
      .Event(0.55f, "AnimationAttackPK", "lefthand")
      .Event(1.0f, "AnimationAttackPK", "rightfoot");
  return c;
}

Clip Drink() {
  // The can to the lips, head back for a long swallow, and down again.
  Clip c("drink", 1.6f, Loop::No);
  RestArms(c, 0);
  c.Key(0.45f, {{Bone::UpperArmR, {-55, 0, 25}}, {Bone::LowerArmR, {-135, 0, 0}}, {Bone::HandR, {0, 0, -20}}})
      .Key(0.7f, {{Bone::UpperArmR, {-75, 0, 20}},
                  {Bone::LowerArmR, {-140, 0, 0}},
                  {Bone::Head, {-25, 0, 0}},
                  {Bone::Chest, {-6, 0, 0}}})
      .Key(1.2f,
           {{Bone::UpperArmR, {-75, 0, 20}}, {Bone::LowerArmR, {-140, 0, 0}}, {Bone::Head, {-25, 0, 0}}});
  RestArms(c, 1.6f);
  c.Event(0.7f, "AnimDrink", "start").Event(1.3f, "AnimDrink", "end");
  return c;
}

}  // namespace weapon_clips

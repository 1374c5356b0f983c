// The movements of play: the strikes of a student who plays with the player
// (the football tackle, the basketball swipe, the karate punch and a plain
// slap) and the members' own kick and sparring punch.

#include "characters/anim/npc_clips_detail.h"

namespace npc_clips {
namespace {

using namespace detail;

Clip PassingKick() {
  // Football: a passing kick with the inside of the right foot; the ball
  // leaves at the moment the foot meets it.
  Clip c("football_kick", 1.4f, Loop::No);
  c.Key(0.0f, {{Bone::UpperLegR, {0, 0, 0}},
               {Bone::LowerLegR, {4, 0, 0}},
               {Bone::UpperArmL, {0, 0, -12}},
               {Bone::UpperArmR, {0, 0, 12}},
               {Bone::Spine, {6, 0, 0}}})
      .Key(0.45f, {{Bone::UpperLegR, {30, 0, 6}},
                   {Bone::LowerLegR, {70, 0, 0}},
                   {Bone::UpperArmL, {-30, 0, -30}},
                   {Bone::UpperArmR, {20, 0, 30}},
                   {Bone::Spine, {2, 8, 0}}})
      .Key(0.65f, {{Bone::UpperLegR, {-50, -25, 10}},
                   {Bone::LowerLegR, {10, 0, 0}},
                   {Bone::FootR, {20, 0, 0}},
                   {Bone::UpperArmL, {10, 0, -40}},
                   {Bone::UpperArmR, {-25, 0, 35}},
                   {Bone::Spine, {8, -10, 0}}})
      .Key(0.95f, {{Bone::UpperLegR, {-20, 0, 0}}, {Bone::LowerLegR, {30, 0, 0}}, {Bone::FootR, {0, 0, 0}}})
      .Key(1.4f, {{Bone::UpperLegR, {0, 0, 0}},
                  {Bone::LowerLegR, {4, 0, 0}},
                  {Bone::UpperArmL, {0, 0, -12}},
                  {Bone::UpperArmR, {0, 0, 12}},
                  {Bone::Spine, {6, 0, 0}}})
      .Event(0.62f, "KickBall");
  return c;
}

Clip Slap() {
  Clip c("strike_slap", 0.9f, Loop::No);
  c.Key(0.0f, {{Bone::UpperArmR, {-10, 0, 10}}, {Bone::LowerArmR, {-20, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(0.25f,
           {{Bone::UpperArmR, {-60, 0, 80}}, {Bone::LowerArmR, {-60, 0, 0}}, {Bone::Spine, {0, 25, 0}}})
      .Key(0.4f,
           {{Bone::UpperArmR, {-85, 0, -10}}, {Bone::LowerArmR, {-10, 0, 0}}, {Bone::Spine, {6, -20, 0}}})
      .Key(0.9f, {{Bone::UpperArmR, {-10, 0, 10}}, {Bone::LowerArmR, {-20, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Event(0.3f, "AttackAnimation", "start")
      .Event(0.6f, "AttackAnimation", "end");
  return c;
}

// A straight punch from a low stance. A club member's punch at the player is
// sparring: `pushes` gives it the push that knocks a held thing away, never a blow.
Clip StraightPunch(bool pushes) {
  Clip c(pushes ? "strike_punch" : "karate_spar", 0.8f, Loop::No);
  c.Key(0.0f,
        {{Bone::UpperArmR, {30, 0, 18}},
         {Bone::LowerArmR, {-110, 0, 0}},
         {Bone::UpperArmL, {-60, 0, -10}},
         {Bone::LowerArmL, {-90, 0, 0}},
         {Bone::UpperLegL, {-25, 0, -10}},
         {Bone::LowerLegL, {30, 0, 0}}},
        Vec3{0, -0.03f, 0})
      .Key(0.22f,
           {{Bone::UpperArmR, {-90, 0, -6}}, {Bone::LowerArmR, {-5, 0, 0}}, {Bone::Spine, {6, -14, 0}}})
      .Key(0.5f, {{Bone::UpperArmR, {-88, 0, -6}}, {Bone::Spine, {6, -12, 0}}})
      .Key(0.8f, {{Bone::UpperArmR, {30, 0, 18}}, {Bone::LowerArmR, {-110, 0, 0}}, {Bone::Spine, {0, 0, 0}}});
  if (pushes) c.Event(0.2f, "TackleAnimation");
  return c;
}

Clip SlideTackle() {
  // Low to the ground, the right leg swept out at the ball.
  Clip c("strike_tackle", 1.1f, Loop::No);
  c.Key(0.0f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {5, 0, 0}}, {Bone::Spine, {4, 0, 0}}}, Vec3{0})
      .Key(0.3f,
           {{Bone::UpperLegR, {-80, 0, 10}},
            {Bone::LowerLegR, {5, 0, 0}},
            {Bone::UpperLegL, {-40, 0, -5}},
            {Bone::LowerLegL, {110, 0, 0}},
            {Bone::UpperArmL, {-20, 0, -70}},
            {Bone::UpperArmR, {-20, 0, 60}},
            {Bone::Spine, {-20, 0, 0}}},
           Vec3{0, -0.28f, -0.05f})
      .Key(0.7f, {{Bone::UpperLegR, {-70, 0, 10}}, {Bone::Spine, {-10, 0, 0}}}, Vec3{0, -0.26f, -0.05f})
      .Key(1.1f,
           {{Bone::UpperLegR, {0, 0, 0}},
            {Bone::LowerLegR, {5, 0, 0}},
            {Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {5, 0, 0}},
            {Bone::UpperArmL, {0, 0, -8}},
            {Bone::UpperArmR, {0, 0, 8}},
            {Bone::Spine, {4, 0, 0}}},
           Vec3{0})
      .Event(0.3f, "TackleAnimation");
  return c;
}

Clip Swipe() {
  // A low reach across for the ball.
  Clip c("strike_swipe", 0.8f, Loop::No);
  c.Key(0.0f, {{Bone::UpperArmR, {-10, 0, 10}}, {Bone::LowerArmR, {-20, 0, 0}}, {Bone::Spine, {4, 0, 0}}})
      .Key(0.3f,
           {{Bone::UpperArmR, {-70, 0, 10}},
            {Bone::LowerArmR, {-10, 0, 0}},
            {Bone::Spine, {28, -15, 0}},
            {Bone::UpperLegL, {-35, 0, 0}},
            {Bone::LowerLegL, {50, 0, 0}}},
           Vec3{0, -0.06f, 0.02f})
      .Key(0.8f,
           {{Bone::UpperArmR, {-10, 0, 10}},
            {Bone::LowerArmR, {-20, 0, 0}},
            {Bone::Spine, {4, 0, 0}},
            {Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {5, 0, 0}}},
           Vec3{0})
      .Event(0.3f, "TackleAnimation");
  return c;
}

}  // namespace

ClipPtr Strike() {
  static const ClipPtr clip = Share(Slap());
  return clip;
}
ClipPtr Punch() {
  static const ClipPtr clip = Share(StraightPunch(true));
  return clip;
}
ClipPtr SparringPunch() {
  static const ClipPtr clip = Share(StraightPunch(false));
  return clip;
}
ClipPtr Kick() {
  static const ClipPtr clip = Share(PassingKick());
  return clip;
}
ClipPtr Tackle() {
  static const ClipPtr clip = Share(SlideTackle());
  return clip;
}
ClipPtr Steal() {
  static const ClipPtr clip = Share(Swipe());
  return clip;
}

}  // namespace npc_clips

// A teacher's own clips: the lesson before the class, the bow and the wave
// that answer the player's greetings, the phone call and the strike.

#include "characters/anim/npc_clips_detail.h"

namespace npc_clips {
namespace {

using namespace detail;

Clip Lesson() {
  // Before the class with the textbook in the left hand: explaining, then a
  // turn to point at the board behind, then a look over the rows.
  Clip c("teacher_lecture", 7.0f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-25, 0, -4}},
               {Bone::LowerArmL, {-90, 0, 0}},
               {Bone::HandL, {-10, 0, 0}},
               {Bone::UpperArmR, {-30, 0, 14}},
               {Bone::LowerArmR, {-70, 0, 0}},
               {Bone::Spine, {0, 0, 0}},
               {Bone::Head, {0, 0, 0}}})
      .Key(1.0f, {{Bone::UpperArmR, {-50, 0, 30}}, {Bone::LowerArmR, {-45, 0, 0}}, {Bone::Head, {-2, 10, 0}}})
      .Key(2.0f, {{Bone::UpperArmR, {-30, 0, 14}}, {Bone::LowerArmR, {-80, 0, 0}}, {Bone::Head, {0, -8, 0}}})
      .Key(3.0f, {{Bone::UpperArmR, {-110, 0, 50}},
                  {Bone::LowerArmR, {-10, 0, 0}},
                  {Bone::Spine, {0, 35, 0}},
                  {Bone::Head, {-4, 30, 0}}})
      .Key(4.2f, {{Bone::UpperArmR, {-110, 0, 50}}, {Bone::Spine, {0, 35, 0}}, {Bone::Head, {-4, 30, 0}}})
      .Key(5.0f, {{Bone::UpperArmR, {-10, 0, 10}},
                  {Bone::LowerArmR, {-20, 0, 0}},
                  {Bone::Spine, {0, 0, 0}},
                  {Bone::Head, {0, -12, 0}}})
      .Key(6.2f, {{Bone::UpperArmR, {-20, 0, 10}}, {Bone::LowerArmR, {-40, 0, 0}}, {Bone::Head, {2, 12, 0}}});
  return c;
}

Clip TeacherBow() {
  // A formal bow from the hips, hands at the sides.
  Clip c("teacher_bow", 2.0f, Loop::No);
  c.Key(0.0f, {{Bone::Spine, {0, 0, 0}}, {Bone::Chest, {0, 0, 0}}, {Bone::Head, {0, 0, 0}}})
      .Key(0.6f, {{Bone::Spine, {28, 0, 0}},
                  {Bone::Chest, {8, 0, 0}},
                  {Bone::Head, {6, 0, 0}},
                  {Bone::UpperArmL, {-6, 0, 2}}})
      .Key(1.2f, {{Bone::Spine, {28, 0, 0}}, {Bone::Chest, {8, 0, 0}}})
      .Key(2.0f, {{Bone::Spine, {0, 0, 0}},
                  {Bone::Chest, {0, 0, 0}},
                  {Bone::Head, {0, 0, 0}},
                  {Bone::UpperArmL, {0, 0, -4}}})
      .Event(0.6f, "OhayouAnimation");
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 0);
  return c;
}

Clip TeacherWave() {
  // A raised hand, two short waves, back down.
  Clip c("teacher_wave", 1.8f, Loop::No);
  c.Key(0.0f, {{Bone::UpperArmR, {-10, 0, 8}}, {Bone::LowerArmR, {-20, 0, 0}}})
      .Key(0.35f, {{Bone::UpperArmR, {-45, 0, 30}}, {Bone::LowerArmR, {-115, 0, 0}}})
      .Key(0.6f, {{Bone::UpperArmR, {-45, 0, 48}}})
      .Key(0.85f, {{Bone::UpperArmR, {-45, 0, 26}}})
      .Key(1.1f, {{Bone::UpperArmR, {-45, 0, 45}}, {Bone::LowerArmR, {-115, 0, 0}}})
      .Key(1.8f, {{Bone::UpperArmR, {0, 0, 6}}, {Bone::LowerArmR, {-15, 0, 0}}})
      .Event(0.35f, "ByeByeAnimation");
  return c;
}

Clip PhoneCall() {
  // Hand to the pocket, the phone out and to the ear, a hurried call with the
  // free hand gesturing, then the phone put away. The call is made at its end.
  Clip c("teacher_phone", 8.0f, Loop::No);
  c.Key(0.0f, {{Bone::UpperArmR, {-5, 0, 8}}, {Bone::LowerArmR, {-15, 0, 0}}, {Bone::HandR, {0, 0, 0}}})
      .Key(0.6f, {{Bone::UpperArmR, {15, 0, 20}}, {Bone::LowerArmR, {-40, 0, 0}}})
      .Key(1.4f, {{Bone::UpperArmR, {-30, 0, 55}},
                  {Bone::LowerArmR, {-150, 0, 0}},
                  {Bone::HandR, {0, 0, 20}},
                  {Bone::Head, {0, 0, 12}}})
      .Key(6.4f, {{Bone::UpperArmR, {-30, 0, 55}}, {Bone::LowerArmR, {-150, 0, 0}}, {Bone::Head, {0, 0, 10}}})
      .Key(7.2f, {{Bone::UpperArmR, {15, 0, 20}}, {Bone::LowerArmR, {-40, 0, 0}}, {Bone::Head, {0, 0, 0}}})
      .Key(8.0f, {{Bone::UpperArmR, {-5, 0, 8}}, {Bone::LowerArmR, {-15, 0, 0}}, {Bone::HandR, {0, 0, 0}}})
      .Key(0.0f, {{Bone::UpperArmL, {0, 0, -8}}, {Bone::LowerArmL, {-15, 0, 0}}, {Bone::Chest, {0, 0, 0}}})
      .Key(2.4f,
           {{Bone::UpperArmL, {-35, 0, -25}}, {Bone::LowerArmL, {-80, 0, 0}}, {Bone::Chest, {4, -8, 0}}})
      .Key(3.2f,
           {{Bone::UpperArmL, {-20, 0, -15}}, {Bone::LowerArmL, {-100, 0, 0}}, {Bone::Chest, {2, 6, 0}}})
      .Key(4.2f,
           {{Bone::UpperArmL, {-40, 0, -30}}, {Bone::LowerArmL, {-70, 0, 0}}, {Bone::Chest, {4, -6, 0}}})
      .Key(5.6f, {{Bone::UpperArmL, {0, 0, -8}}, {Bone::LowerArmL, {-15, 0, 0}}, {Bone::Chest, {0, 0, 0}}})
      .Event(0.8f, "PhoneAppearAnimation")
      .Event(6.6f, "AnimationPhone");
  return c;
}

Clip Grab() {
  // A teacher's strike: a step in and a hard shove with both hands.
  Clip c("teacher_strike", 1.0f, Loop::No);
  c.Key(0.0f, {{Bone::UpperArmL, {-10, 0, -8}},
               {Bone::LowerArmL, {-20, 0, 0}},
               {Bone::Spine, {0, 0, 0}},
               {Bone::UpperLegL, {0, 0, 0}},
               {Bone::LowerLegL, {5, 0, 0}}})
      .Key(0.3f,
           {{Bone::UpperArmL, {-40, 0, -10}}, {Bone::LowerArmL, {-110, 0, 0}}, {Bone::Spine, {-6, 0, 0}}})
      .Key(0.5f, {{Bone::UpperArmL, {-85, 0, 6}},
                  {Bone::LowerArmL, {-10, 0, 0}},
                  {Bone::Spine, {18, 0, 0}},
                  {Bone::UpperLegL, {-30, 0, 0}},
                  {Bone::LowerLegL, {35, 0, 0}}})
      .Key(1.0f, {{Bone::UpperArmL, {-10, 0, -8}},
                  {Bone::LowerArmL, {-20, 0, 0}},
                  {Bone::Spine, {0, 0, 0}},
                  {Bone::UpperLegL, {0, 0, 0}},
                  {Bone::LowerLegL, {5, 0, 0}}})
      .Event(0.0f, "AnimAttackStart")
      .Event(0.45f, "AttackAnimation", "start")
      .Event(0.7f, "AttackAnimation", "end");
  BothArms(c);
  return c;
}

}  // namespace

ClipPtr Lecture() {
  static const ClipPtr clip = Share(Lesson());
  return clip;
}
ClipPtr Bow() {
  static const ClipPtr clip = Share(TeacherBow());
  return clip;
}
ClipPtr Wave() {
  static const ClipPtr clip = Share(TeacherWave());
  return clip;
}
ClipPtr Phone() {
  static const ClipPtr clip = Share(PhoneCall());
  return clip;
}
ClipPtr TeacherStrike() {
  static const ClipPtr clip = Share(Grab());
  return clip;
}

}  // namespace npc_clips

// A student's own clips: the two ways of sitting, lunch, the four chat poses,
// the greetings and the shock.

#include "characters/anim/npc_clips_detail.h"

namespace npc_clips {
namespace {

using namespace detail;

// The whole seated pose is set at time 0 and the later keys move only the chest and head, so the
// limbs stay still through the loop. Teachers sit with this clip too, as TeacherController asks
// for Sit(0).
Clip SitUpright() {
  // Back straight, hands on the lap, a slow breath and a glance to the side.
  Clip c("sit_upright", 3.6f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperLegL, {-76, 0, -3}},
         {Bone::LowerLegL, {80, 0, 0}},
         {Bone::FootL, {-4, 0, 0}},
         {Bone::UpperArmL, {-24, 0, -6}},
         {Bone::LowerArmL, {-48, 0, 0}},
         {Bone::HandL, {12, 0, 0}},
         {Bone::Spine, {-2, 0, 0}},
         {Bone::Chest, {0, 0, 0}},
         {Bone::Head, {4, 0, 0}}},
        kSeated)
      .Key(1.8f, {{Bone::Chest, {-3, 0, 0}}, {Bone::Head, {2, 12, 0}}})
      .Key(2.8f, {{Bone::Head, {5, -4, 0}}});
  // Mirroring gives the right side what the left was keyed with, so it comes after the left limbs'
  // keys.
  BothLegs(c);
  BothArms(c);
  return c;
}

// The two sides differ, so each is keyed by itself and nothing is mirrored. BothLegs or BothArms
// would put the left side's pose on the right and lose the arm that holds up the chin.
Clip SitLeaning() {
  // Leaning on the desk, chin in the right hand, ankles crossed, swinging a foot.
  Clip c("sit_leaning", 4.0f, Loop::Yes);
  // The left knee goes 70, 88, 70, 88 at 0, 1, 2 and 3 s, and the restart at 4 s brings the next
  // 70. A new length has to keep this two-second swing, or the foot breaks rhythm where the loop
  // joins.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-72, 0, 2}},
         {Bone::LowerLegL, {70, 0, 0}},
         {Bone::FootL, {6, 0, 0}},
         {Bone::UpperLegR, {-74, 0, -6}},
         {Bone::LowerLegR, {76, 0, 0}},
         {Bone::FootR, {-2, 0, 0}},
         {Bone::Spine, {16, 0, 2}},
         {Bone::Chest, {8, 6, 0}},
         {Bone::Head, {-6, -8, 8}},
         {Bone::UpperArmL, {-55, 0, -8}},
         {Bone::LowerArmL, {-70, 0, 0}},
         {Bone::HandL, {0, 0, 0}},
         {Bone::UpperArmR, {-62, 0, 10}},
         {Bone::LowerArmR, {-132, 0, 0}},
         {Bone::HandR, {-25, 0, 0}}},
        kSeated)
      .Key(1.0f, {{Bone::LowerLegL, {88, 0, 0}}})
      .Key(2.0f, {{Bone::LowerLegL, {70, 0, 0}}, {Bone::Head, {-6, -2, 10}}})
      .Key(3.0f, {{Bone::LowerLegL, {88, 0, 0}}});
  return c;
}

// The leg angles and the kSeated offset are those of SitUpright, so a change to the seat's height
// or the thigh slope has to be made in both.
Clip Lunch() {
  // The lunch box held at the chest, a bite brought up to the mouth now and then.
  Clip c("eat_lunch", 3.0f, Loop::Yes);
  // One bite takes 1.6 s of the 3 s loop: the right elbow bends from -88 to -142 by 0.7 s, stays
  // near the mouth until 1.1 s and is back at -88 by 1.6 s. The left arm has a single key and
  // holds the box still.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-76, 0, -3}},
         {Bone::LowerLegL, {80, 0, 0}},
         {Bone::FootL, {-4, 0, 0}},
         {Bone::UpperArmL, {-22, 0, -6}},
         {Bone::LowerArmL, {-92, 0, 0}},
         {Bone::HandL, {10, 0, 0}},
         {Bone::UpperArmR, {-22, 0, 8}},
         {Bone::LowerArmR, {-88, 0, 0}},
         {Bone::Spine, {4, 0, 0}},
         {Bone::Head, {12, 0, 0}}},
        kSeated)
      .Key(0.7f, {{Bone::UpperArmR, {-34, 0, 18}}, {Bone::LowerArmR, {-142, 0, 0}}, {Bone::Head, {2, 0, 0}}})
      .Key(1.1f, {{Bone::UpperArmR, {-34, 0, 18}}, {Bone::LowerArmR, {-138, 0, 0}}, {Bone::Head, {4, 0, 0}}})
      .Key(1.6f, {{Bone::UpperArmR, {-22, 0, 8}}, {Bone::LowerArmR, {-88, 0, 0}}, {Bone::Head, {12, 0, 0}}})
      .Key(2.4f, {{Bone::Head, {6, 10, 0}}});
  // Only the legs are mirrored. BothArms would give the right arm the left one's still pose in
  // place of the bite.
  c.Mirror(Bone::UpperLegL, Bone::UpperLegR, 0)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, 0)
      .Mirror(Bone::FootL, Bone::FootR, 0);
  return c;
}

Clip ChatListening() {
  // Hands behind the back, weight on one foot, nodding along.
  Clip c("chat_listen", 3.0f, Loop::Yes);
  // The spine's -3 undoes the hips' 3, so the pelvis tilts onto one foot while the upper body
  // stays upright. Change the two together.
  c.Key(0.0f,
        {{Bone::UpperArmL, {18, 0, -8}},
         {Bone::LowerArmL, {-40, 0, 0}},
         {Bone::HandL, {0, 0, 20}},
         {Bone::Hips, {0, 0, 3}},
         {Bone::Spine, {0, 0, -3}},
         {Bone::Head, {0, 0, 0}}},
        Vec3{0.01f, -0.004f, 0})
      .Key(0.6f, {{Bone::Head, {12, 0, 4}}})
      .Key(1.1f, {{Bone::Head, {0, 0, 4}}})
      .Key(1.6f, {{Bone::Head, {12, 0, 4}}})
      .Key(2.2f, {{Bone::Head, {-2, 8, 0}}})
      .Event(2.9f, "TalkAnim");
  BothArms(c);
  return c;
}

// The arms do different things, so neither is mirrored: the left keeps its one key while the right
// gets a new pose every 0.6 s, the last leading back to the first at 2.4 s.
Clip ChatTelling() {
  // Telling a story: the right hand opens and turns, the left holds the bag strap.
  Clip c("chat_tell", 2.4f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmR, {-30, 0, 14}},
               {Bone::LowerArmR, {-75, 0, 0}},
               {Bone::HandR, {10, 0, 0}},
               {Bone::UpperArmL, {-10, 0, -6}},
               {Bone::LowerArmL, {-95, 0, 0}},
               {Bone::Chest, {-2, -6, 0}},
               {Bone::Head, {-2, -4, 0}}})
      .Key(0.6f,
           {{Bone::UpperArmR, {-48, 0, 30}}, {Bone::LowerArmR, {-50, 0, 0}}, {Bone::HandR, {-20, 0, 0}}})
      .Key(1.2f, {{Bone::UpperArmR, {-28, 0, 18}}, {Bone::LowerArmR, {-90, 0, 0}}, {Bone::Head, {-4, 6, 3}}})
      .Key(1.8f, {{Bone::UpperArmR, {-44, 0, 40}}, {Bone::LowerArmR, {-60, 0, 0}}, {Bone::Chest, {-3, 4, 0}}})
      .Event(2.3f, "TalkAnim");
  return c;
}

// The chest swings between about 4 and -4 every quarter second up to 0.75 s, then settles until
// the loop restarts, which makes one burst of laughter per pass. The folded arms have slightly
// different angles on each side, which mirroring would lose.
Clip ChatLaughing() {
  // Arms folded, laughing: the shoulders bob and the head tips back.
  Clip c("chat_laugh", 2.0f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-30, -30, -4}},
               {Bone::LowerArmL, {-105, 0, 0}},
               {Bone::UpperArmR, {-34, 30, 4}},
               {Bone::LowerArmR, {-100, 0, 0}},
               {Bone::Chest, {4, 0, 0}},
               {Bone::Head, {-4, 0, 0}}})
      .Key(0.25f, {{Bone::Chest, {-4, 0, 0}}, {Bone::Head, {-14, 0, 3}}})
      .Key(0.5f, {{Bone::Chest, {5, 0, 0}}, {Bone::Head, {-6, 0, 0}}})
      .Key(0.75f, {{Bone::Chest, {-4, 0, 0}}, {Bone::Head, {-16, 0, -3}}})
      .Key(1.3f, {{Bone::Chest, {2, 0, 0}}, {Bone::Head, {2, 0, 0}}})
      .Event(1.9f, "TalkAnim");
  return c;
}

// The weight shifts as in ChatListening but to the other side: hips -4 against spine 4, with the
// sideways offset negative as well.
Clip ChatHandOnHip() {
  // A hand on the hip, the other waving a point away, the weight to one side.
  Clip c("chat_hip", 2.8f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperArmL, {4, 0, -42}},
         {Bone::LowerArmL, {-88, 0, 0}},
         {Bone::HandL, {0, 0, -20}},
         {Bone::UpperArmR, {-25, 0, 12}},
         {Bone::LowerArmR, {-110, 0, 0}},
         {Bone::Hips, {0, 0, -4}},
         {Bone::Spine, {0, 0, 4}},
         {Bone::Head, {0, 0, -6}}},
        Vec3{-0.012f, -0.004f, 0})
      .Key(0.7f, {{Bone::UpperArmR, {-35, 0, 20}}, {Bone::HandR, {0, 0, 30}}})
      .Key(1.0f, {{Bone::HandR, {0, 0, -10}}})
      .Key(1.3f, {{Bone::HandR, {0, 0, 30}}})
      .Key(2.0f, {{Bone::UpperArmR, {-22, 0, 10}}, {Bone::HandR, {0, 0, 0}}, {Bone::Head, {4, 0, -8}}})
      .Event(2.7f, "TalkAnim");
  return c;
}

// StudentController leaves a greeting at 0.95 of its length, about 2.09 s here, or sooner if the
// student starts to move. The event at 0.4 s, as the hand gets up, comes well before the normal
// exit.
Clip Morning() {
  // "Good morning!": a right hand raised high, waved twice, then a small bow.
  Clip c("greet_morning", 2.2f, Loop::No);
  // The spine's second zero, at 1.1 s, keeps the back straight during the wave. Without it the
  // bend towards 22 at 1.5 s would start at time 0 and be about half done by 0.75 s.
  c.Key(0.0f, {{Bone::UpperArmR, {-10, 0, 8}}, {Bone::LowerArmR, {-20, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(0.35f, {{Bone::UpperArmR, {-160, 0, 10}}, {Bone::LowerArmR, {-25, 0, 0}}})
      .Key(0.6f, {{Bone::UpperArmR, {-160, 0, 30}}})
      .Key(0.85f, {{Bone::UpperArmR, {-160, 0, -5}}})
      .Key(1.1f, {{Bone::UpperArmR, {-160, 0, 25}}, {Bone::Spine, {0, 0, 0}}, {Bone::Head, {-6, 0, 4}}})
      .Key(1.5f, {{Bone::UpperArmR, {-10, 0, 4}},
                  {Bone::LowerArmR, {-30, 0, 0}},
                  {Bone::UpperArmL, {-10, 0, -4}},
                  {Bone::Spine, {22, 0, 0}},
                  {Bone::Head, {12, 0, 0}}})
      .Key(2.2f, {{Bone::UpperArmR, {0, 0, 6}},
                  {Bone::UpperArmL, {0, 0, -6}},
                  {Bone::Spine, {0, 0, 0}},
                  {Bone::Head, {0, 0, 0}}})
      .Event(0.4f, "OhayouAnimation");
  return c;
}

Clip Goodbye() {
  // "Bye!": the hand waved side to side at shoulder height, with a smile's tilt.
  Clip c("greet_bye", 2.0f, Loop::No);
  // The elbow's -110 is repeated at 1.3 s to keep the forearm up until the last swing; otherwise
  // it would sink all the way from 0.3 s to 2.0 s.
  c.Key(0.0f, {{Bone::UpperArmR, {-10, 0, 8}}, {Bone::LowerArmR, {-20, 0, 0}}})
      .Key(0.3f, {{Bone::UpperArmR, {-40, 0, 35}}, {Bone::LowerArmR, {-110, 0, 0}}, {Bone::Head, {0, 0, 6}}})
      .Key(0.55f, {{Bone::UpperArmR, {-40, 0, 55}}})
      .Key(0.8f, {{Bone::UpperArmR, {-40, 0, 25}}})
      .Key(1.05f, {{Bone::UpperArmR, {-40, 0, 55}}})
      .Key(1.3f, {{Bone::UpperArmR, {-40, 0, 25}}, {Bone::LowerArmR, {-110, 0, 0}}})
      .Key(2.0f, {{Bone::UpperArmR, {0, 0, 6}}, {Bone::LowerArmR, {-15, 0, 0}}, {Bone::Head, {0, 0, 0}}})
      .Event(0.3f, "ByeByeAnimation");
  return c;
}

// The event falls at 0.5 s, when the elbow is bent furthest, at -135.
Clip FollowMe() {
  // "Sure!": a nod and a fist pumped at the chest.
  Clip c("greet_follow", 1.6f, Loop::No);
  c.Key(0.0f, {{Bone::UpperArmR, {-10, 0, 8}}, {Bone::LowerArmR, {-20, 0, 0}}, {Bone::Head, {0, 0, 0}}})
      .Key(0.3f, {{Bone::UpperArmR, {-45, 0, 20}}, {Bone::LowerArmR, {-120, 0, 0}}, {Bone::Head, {14, 0, 0}}})
      .Key(0.5f, {{Bone::UpperArmR, {-20, 0, 12}}, {Bone::LowerArmR, {-135, 0, 0}}, {Bone::Head, {-4, 0, 0}}})
      .Key(0.7f, {{Bone::Head, {10, 0, 0}}})
      .Key(1.6f, {{Bone::UpperArmR, {0, 0, 6}}, {Bone::LowerArmR, {-15, 0, 0}}, {Bone::Head, {0, 0, 0}}})
      .Event(0.5f, "FollowMeAnimation");
  return c;
}

// The tremble is a spine and head shift of about two degrees, out by 0.25 s and back at the
// restart, so it repeats twice a second. Lengthening the clip slows it to a sway.
Clip Shocked() {
  // Recoiling with both hands at the mouth, shoulders up, trembling.
  Clip c("shock", 0.5f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperArmL, {-30, 0, 12}},
         {Bone::LowerArmL, {-135, 0, 0}},
         {Bone::HandL, {-20, 0, 0}},
         {Bone::ShoulderL, {0, 0, 8}},
         {Bone::Spine, {-10, 0, 0}},
         {Bone::Chest, {-4, 0, 0}},
         {Bone::Head, {8, 0, 0}},
         {Bone::UpperLegL, {-6, 0, -4}},
         {Bone::LowerLegL, {12, 0, 0}}},
        Vec3{0, -0.01f, -0.02f})
      .Key(0.25f, {{Bone::Spine, {-12, 0, 1}}, {Bone::Head, {10, 0, -1}}});
  // BothArms covers the upper arm, lower arm and hand but not the shoulder, which needs its own
  // call or only the left one would rise.
  c.Mirror(Bone::ShoulderL, Bone::ShoulderR, 0);
  BothArms(c);
  BothLegs(c);
  return c;
}

}  // namespace

// An index out of range gets the first clip, so Sit(2) and Sit(-1) both return the upright one.
ClipPtr Sit(int n) {
  // All the clips are built on the first call, whatever n is. The order is the meaning of "SitNo".
  // If kSits grows without a new entry here, the extra slot is a null pointer, and
  // StudentController's loop would hand it to a state.
  static const ClipPtr clips[kSits] = {Share(SitUpright()), Share(SitLeaning())};
  return clips[n >= 0 && n < kSits ? n : 0];
}

ClipPtr Eat() {
  static const ClipPtr clip = Share(Lunch());
  return clip;
}

ClipPtr Chat(int n) {
  // The position here is the "TalkNo" that selects the chat, so reordering the list changes which
  // pose a number plays.
  static const ClipPtr clips[kChats] = {Share(ChatListening()), Share(ChatTelling()), Share(ChatLaughing()),
                                        Share(ChatHandOnHip())};
  return clips[n >= 0 && n < kChats ? n : 0];
}

ClipPtr Greeting(int n) {
  // This order has to agree with "AisatsuNo": 0 raises "OhayouAnimation", 1 "ByeByeAnimation" and
  // 2 "FollowMeAnimation", so a swap would change the event the character receives as well as the
  // gesture.
  static const ClipPtr clips[kGreetings] = {Share(Morning()), Share(Goodbye()), Share(FollowMe())};
  return clips[n >= 0 && n < kGreetings ? n : 0];
}

ClipPtr Shock() {
  // The static pointer keeps the clip alive until the program ends, and callers share it rather
  // than building their own.
  static const ClipPtr clip = Share(Shocked());
  return clip;
}

}  // namespace npc_clips

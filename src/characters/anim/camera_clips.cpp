// The seven poses a student strikes for the player's camera, each held with
// a little life in it.

#include "characters/anim/npc_clips_detail.h"

namespace npc_clips {
namespace {

using namespace detail;

// The arms do different things, so each is keyed by its own values and nothing is copied across.
// The second key moves only the head, halfway through the loop.
Clip PeaceSign() {
  Clip c("pose_peace", 2.5f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperArmR, {-40, 0, 30}},
         {Bone::LowerArmR, {-125, 0, 0}},
         {Bone::HandR, {0, 0, 0}},
         {Bone::UpperArmL, {4, 0, -20}},
         {Bone::LowerArmL, {-20, 0, 0}},
         {Bone::Head, {0, 0, -10}},
         {Bone::Hips, {0, 0, 4}}},
        Vec3{0.012f, 0, 0})
      .Key(1.25f, {{Bone::Head, {2, 0, -14}}});
  return c;
}
// Only left limbs are keyed; the right ones are left to BothArms and BothLegs, which come after
// the last key so that they find every key in place. The head's -6 offsets the spine's 6, keeping
// the face level as the body leans in.
Clip DoublePeace() {
  Clip c("pose_double_peace", 2.5f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-70, 0, -40}},
               {Bone::LowerArmL, {-70, 0, 0}},
               {Bone::Spine, {6, 0, 0}},
               {Bone::Head, {-6, 0, 0}},
               {Bone::UpperLegL, {-10, 0, 0}},
               {Bone::LowerLegL, {20, 0, 0}}})
      .Key(1.25f, {{Bone::UpperArmL, {-74, 0, -44}}, {Bone::Spine, {8, 0, 0}}});
  BothArms(c);
  BothLegs(c);
  return c;
}
// Head and spine tilt opposite ways, 8 against -4 and then 12 against -6, so the sway bends the
// body instead of tipping it over.
Clip HeartOverhead() {
  Clip c("pose_heart", 2.5f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-150, 0, -35}},
               {Bone::LowerArmL, {-95, 0, 0}},
               {Bone::HandL, {0, 0, 0}},
               {Bone::Head, {0, 0, 8}},
               {Bone::Spine, {0, 0, -4}}})
      .Key(1.25f, {{Bone::Head, {0, 0, 12}}, {Bone::Spine, {0, 0, -6}}});
  BothArms(c);
  return c;
}
// One-sided, so BothArms must stay out: it would set the saluting arm against the hanging one.
Clip Salute() {
  Clip c("pose_salute", 2.5f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmR, {-20, 0, 80}},
               {Bone::LowerArmR, {-140, 0, 0}},
               {Bone::HandR, {0, 0, 10}},
               {Bone::UpperArmL, {0, 0, -4}},
               {Bone::Chest, {-6, 0, 0}},
               {Bone::Head, {-6, 0, 0}}})
      .Key(1.25f, {{Bone::Chest, {-8, 0, 0}}});
  return c;
}
Clip HandsOnHips() {
  Clip c("pose_proud", 2.5f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {6, 0, -45}},
               {Bone::LowerArmL, {-92, 0, 0}},
               {Bone::Chest, {-8, 0, 0}},
               {Bone::Head, {-10, 0, 0}},
               {Bone::UpperLegL, {0, 0, -8}}})
      .Key(1.25f, {{Bone::Chest, {-10, 0, 0}}, {Bone::Head, {-12, 0, 3}}});
  BothArms(c);
  BothLegs(c);
  return c;
}
// The spine turns by -10 and the head by 10, so the face stays to the front while the shoulders
// turn.
Clip ThumbsUp() {
  Clip c("pose_thumbs_up", 2.5f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmR, {-80, 0, 5}},
               {Bone::LowerArmR, {-20, 0, 0}},
               {Bone::HandR, {0, 0, 70}},
               {Bone::UpperArmL, {6, 0, -45}},
               {Bone::LowerArmL, {-92, 0, 0}},
               {Bone::Spine, {4, -10, 0}},
               {Bone::Head, {0, 10, -6}}})
      .Key(1.25f, {{Bone::UpperArmR, {-84, 0, 5}}});
  return c;
}
Clip CheekPose() {
  // Both hands together by the cheek, one knee bent in, the head tilted.
  Clip c("pose_cheek", 2.5f, Loop::Yes);
  // BothLegs is left out on purpose of the pose: only the left knee bends.
  c.Key(0.0f,
        {{Bone::UpperArmL, {-35, 0, 20}},
         {Bone::LowerArmL, {-130, 0, 0}},
         {Bone::UpperArmR, {-45, 0, -8}},
         {Bone::LowerArmR, {-130, 0, 0}},
         {Bone::Head, {2, 0, 14}},
         {Bone::UpperLegL, {-8, 0, 6}},
         {Bone::LowerLegL, {24, 0, 0}},
         {Bone::FootL, {-10, 0, 0}}},
        Vec3{0, -0.01f, 0})
      .Key(1.25f, {{Bone::Head, {2, 0, 18}}});
  return c;
}

}  // namespace

ClipPtr CameraPose(int n) {
  // Built once, on the first call, and shared by later ones. The order here is the pose number, so
  // 0 is the peace sign and 6 the cheek pose; moving an entry changes what callers get.
  static const ClipPtr clips[kCameraPoses] = {
      Share(PeaceSign()),   Share(DoublePeace()), Share(HeartOverhead()), Share(Salute()),
      Share(HandsOnHips()), Share(ThumbsUp()),    Share(CheekPose())};
  // A number outside the table, such as -1, gives the peace sign instead of reading past the
  // array.
  return clips[n >= 0 && n < kCameraPoses ? n : 0];
}

}  // namespace npc_clips

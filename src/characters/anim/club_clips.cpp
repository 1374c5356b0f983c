// What each of the twelve clubs does at its spot.

#include "characters/anim/npc_clips_detail.h"

namespace npc_clips {
namespace {

using namespace detail;

// The keys lie a quarter of the loop apart: upright, one side, upright, other side. Spine and
// chest share the bend, 14 + 10 = 24 at its widest, which curves the back instead of folding it at
// one joint.
Clip Stretch() {
  // Swimming: warming up by the pool, arms overhead, bending to each side.
  Clip c("club_swim_stretch", 3.2f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-170, 0, -10}},
               {Bone::LowerArmL, {-10, 0, 0}},
               {Bone::Spine, {0, 0, 0}},
               {Bone::Chest, {0, 0, 0}},
               {Bone::UpperLegL, {0, 0, -10}}})
      .Key(0.8f, {{Bone::Spine, {0, 0, 14}}, {Bone::Chest, {0, 0, 10}}})
      .Key(1.6f, {{Bone::Spine, {0, 0, 0}}, {Bone::Chest, {0, 0, 0}}})
      .Key(2.4f, {{Bone::Spine, {0, 0, -14}}, {Bone::Chest, {0, 0, -10}}});
  // Arms and legs were keyed on the left only, so both calls are needed for a symmetrical stance.
  BothArms(c);
  BothLegs(c);
  return c;
}

// Two rhythms run together. The offset's height goes from -0.03 to -0.015 and back twice a loop,
// while its sideways part swings from 0.01 to -0.01 once, which gives two bounces for each shift
// of weight.
Clip Ready() {
  // Football: on the toes waiting for the ball, bouncing from foot to foot.
  Clip c("club_football_ready", 1.0f, Loop::Yes);
  // The keys at 0.25 and 0.75 name no bones: they lift the body between steps and leave the legs
  // to travel from one pose to the other.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-18, 0, -6}},
         {Bone::LowerLegL, {30, 0, 0}},
         {Bone::FootL, {-10, 0, 0}},
         {Bone::UpperArmL, {-20, 0, -18}},
         {Bone::LowerArmL, {-60, 0, 0}},
         {Bone::Spine, {10, 0, 0}}},
        Vec3{0.01f, -0.03f, 0})
      .Key(0.25f, {}, Vec3{0, -0.015f, 0})
      .Key(0.5f, {{Bone::UpperLegL, {-10, 0, -6}}, {Bone::LowerLegL, {15, 0, 0}}}, Vec3{-0.01f, -0.03f, 0})
      .Key(0.75f, {}, Vec3{0, -0.015f, 0});
  // The last argument is a shift in seconds. Half of this 1 second loop puts the right leg in its
  // deep bend while the left is in its light one; with 0 both would dip together and the weight
  // would not change feet. The arms hold one pose, so they take no shift.
  c.Mirror(Bone::UpperLegL, Bone::UpperLegR, 0.5f)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, 0.5f)
      .Mirror(Bone::FootL, Bone::FootR, 0.5f)
      .Mirror(Bone::UpperArmL, Bone::UpperArmR, 0)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, 0);
  return c;
}

// Up in 0.5 seconds, down in 0.4, then a rest: the key at 0.9 repeats the crouch, which therefore
// holds until the loop ends at 1.4.
Clip Bump() {
  // Volleyball: knees bent, arms locked together, bumping the ball up.
  Clip c("club_volley_bump", 1.4f, Loop::Yes);
  // Thigh, shin and foot cancel out, -40 + 65 - 25 = 0 here and -15 + 20 - 5 = 0 at the top, so
  // the soles stay level. The offset's height belongs to the knee bend; change one without the
  // other and the feet float or sink.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-40, 0, -8}},
         {Bone::LowerLegL, {65, 0, 0}},
         {Bone::FootL, {-25, 0, 0}},
         {Bone::UpperArmL, {-50, 0, 12}},
         {Bone::LowerArmL, {-5, 0, 0}},
         {Bone::Spine, {24, 0, 0}},
         {Bone::Head, {-20, 0, 0}}},
        Vec3{0, -0.07f, 0})
      .Key(0.5f,
           {{Bone::UpperLegL, {-15, 0, -8}},
            {Bone::LowerLegL, {20, 0, 0}},
            {Bone::FootL, {-5, 0, 0}},
            {Bone::UpperArmL, {-80, 0, 12}},
            {Bone::Spine, {8, 0, 0}},
            {Bone::Head, {-25, 0, 0}}},
           Vec3{0, -0.015f, 0})
      .Key(0.9f,
           {{Bone::UpperLegL, {-40, 0, -8}},
            {Bone::LowerLegL, {65, 0, 0}},
            {Bone::FootL, {-25, 0, 0}},
            {Bone::UpperArmL, {-50, 0, 12}},
            {Bone::Spine, {24, 0, 0}},
            {Bone::Head, {-20, 0, 0}}},
           Vec3{0, -0.07f, 0});
  BothLegs(c);
  BothArms(c);
  return c;
}

// Thigh and shin nearly cancel, -76 + 80 = 4, so the shins hang almost upright from the seat. The
// second keystroke lifts the hand to 2 instead of 4, so that the two do not look alike.
Clip Typing() {
  // Computer: seated, forearms forward over the keys, fingers busy, a glance down.
  Clip c("club_computer_type", 1.2f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperLegL, {-76, 0, -3}},
         {Bone::LowerLegL, {80, 0, 0}},
         {Bone::UpperArmL, {-22, 0, -10}},
         {Bone::LowerArmL, {-78, 0, 0}},
         {Bone::HandL, {-8, 0, 0}},
         {Bone::Spine, {8, 0, 0}},
         {Bone::Head, {10, 0, 0}}},
        kSeated)
      .Key(0.3f, {{Bone::HandL, {4, 0, 0}}, {Bone::LowerArmL, {-82, 0, 0}}})
      .Key(0.6f, {{Bone::HandL, {-8, 0, 0}}, {Bone::LowerArmL, {-78, 0, 0}}, {Bone::Head, {14, 0, 0}}})
      .Key(0.9f, {{Bone::HandL, {2, 0, 0}}});
  BothLegs(c);
  // The upper arms are still, but forearms and hands are shifted by 0.3 seconds, half of a 0.6
  // second keystroke, so one hand rises as the other falls.
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 0).Mirror(Bone::LowerArmL, Bone::LowerArmR, 0.3f);
  c.Mirror(Bone::HandL, Bone::HandR, 0.3f);
  return c;
}

// The first 1.2 seconds are two bounces made by the right forearm and hand alone; the shot fills
// the rest. It dips to -0.07 at 1.6, leaves the ground at 0.04 by 1.9 with the toes pointed, and
// lands at 0 by 2.4.
Clip Dribble() {
  // Basketball: bouncing the ball with the right hand, crouched, then a jump shot.
  Clip c("club_basket_dribble", 3.2f, Loop::Yes);
  // The key at 1.2 repeats the opening values of the upper arms, spine and offset. They have no
  // keys during the bounces, so without it they would drift toward the shot from the very start.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-25, 0, -8}},
         {Bone::LowerLegL, {40, 0, 0}},
         {Bone::FootL, {-15, 0, 0}},
         {Bone::UpperArmR, {-30, 0, 20}},
         {Bone::LowerArmR, {-40, 0, 0}},
         {Bone::HandR, {-30, 0, 0}},
         {Bone::UpperArmL, {-20, 0, -25}},
         {Bone::Spine, {18, 0, 0}}},
        Vec3{0, -0.04f, 0})
      .Key(0.3f, {{Bone::LowerArmR, {-10, 0, 0}}, {Bone::HandR, {20, 0, 0}}})
      .Key(0.6f, {{Bone::LowerArmR, {-40, 0, 0}}, {Bone::HandR, {-30, 0, 0}}})
      .Key(0.9f, {{Bone::LowerArmR, {-10, 0, 0}}, {Bone::HandR, {20, 0, 0}}})
      .Key(1.2f,
           {{Bone::LowerArmR, {-40, 0, 0}},
            {Bone::HandR, {-30, 0, 0}},
            {Bone::UpperArmR, {-30, 0, 20}},
            {Bone::UpperArmL, {-20, 0, -25}},
            {Bone::Spine, {18, 0, 0}}},
           Vec3{0, -0.04f, 0})
      .Key(1.6f,
           {{Bone::UpperArmR, {-120, 0, 10}},
            {Bone::LowerArmR, {-90, 0, 0}},
            {Bone::UpperArmL, {-115, 0, -10}},
            {Bone::Spine, {2, 0, 0}},
            {Bone::UpperLegL, {-35, 0, -8}},
            {Bone::LowerLegL, {70, 0, 0}}},
           Vec3{0, -0.07f, 0})
      .Key(1.9f,
           {{Bone::UpperArmR, {-165, 0, 8}},
            {Bone::LowerArmR, {-20, 0, 0}},
            {Bone::HandR, {40, 0, 0}},
            {Bone::UpperArmL, {-150, 0, -10}},
            {Bone::Spine, {-4, 0, 0}},
            {Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {5, 0, 0}},
            {Bone::FootL, {30, 0, 0}}},
           Vec3{0, 0.04f, 0})
      .Key(2.4f,
           {{Bone::UpperArmR, {-10, 0, 10}},
            {Bone::LowerArmR, {-20, 0, 0}},
            {Bone::HandR, {0, 0, 0}},
            {Bone::UpperArmL, {-10, 0, -10}},
            {Bone::Spine, {4, 0, 0}},
            {Bone::UpperLegL, {-10, 0, -8}},
            {Bone::LowerLegL, {15, 0, 0}},
            {Bone::FootL, {-5, 0, 0}}},
           Vec3{0, 0, 0});
  // Only the legs are copied: the right arm handles the ball while the left has its own part, so
  // both are keyed by hand.
  BothLegs(c);
  return c;
}

// Pace comes from the spacing of the keys. The spine takes 0.6 seconds to turn back to 40, then
// swings 50 in the next 0.3, to -10, and follows through to -35.
Clip Forehand() {
  // Tennis: ready stance, a turn back with the racket, the swing across.
  Clip c("club_tennis_swing", 2.0f, Loop::Yes);
  // The key at 1.7 restores the opening pose of the upper body, which then waits in the ready
  // stance for the last 0.3 seconds. The legs have this one key and stay bent throughout.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-20, 0, -10}},
         {Bone::LowerLegL, {35, 0, 0}},
         {Bone::UpperArmR, {-40, 0, 15}},
         {Bone::LowerArmR, {-60, 0, 0}},
         {Bone::UpperArmL, {-40, 0, -15}},
         {Bone::LowerArmL, {-60, 0, 0}},
         {Bone::Spine, {14, 0, 0}}},
        Vec3{0, -0.03f, 0})
      .Key(0.6f, {{Bone::UpperArmR, {-20, 0, 75}},
                  {Bone::LowerArmR, {-30, 0, 0}},
                  {Bone::Spine, {10, 40, 0}},
                  {Bone::UpperArmL, {-70, 0, -10}}})
      .Key(0.9f,
           {{Bone::UpperArmR, {-85, 0, 10}}, {Bone::LowerArmR, {-20, 0, 0}}, {Bone::Spine, {10, -10, 0}}})
      .Key(1.2f, {{Bone::UpperArmR, {-110, 0, -30}},
                  {Bone::LowerArmR, {-80, 0, 0}},
                  {Bone::Spine, {10, -35, 0}},
                  {Bone::UpperArmL, {-20, 0, -20}}})
      .Key(1.7f, {{Bone::UpperArmR, {-40, 0, 15}},
                  {Bone::LowerArmR, {-60, 0, 0}},
                  {Bone::Spine, {14, 0, 0}},
                  {Bone::UpperArmL, {-40, 0, -15}}});
  BothLegs(c);
  return c;
}

// The chest swells twice a loop, to -10 at 0.6 and at 1.8, while the spine sways over and back
// once. The head takes the same values as the chest so that the lips and the horn move as one.
Clip Trumpet() {
  // Music: a horn at the lips, elbows up, swaying with the tune.
  Clip c("club_music_play", 2.4f, Loop::Yes);
  // The arms differ slightly, -60 against -55 at the shoulder, so they are keyed one by one and
  // not mirrored.
  c.Key(0.0f, {{Bone::UpperArmL, {-60, 0, -30}},
               {Bone::LowerArmL, {-110, 0, 0}},
               {Bone::UpperArmR, {-55, 0, 35}},
               {Bone::LowerArmR, {-115, 0, 0}},
               {Bone::Chest, {-6, 0, 0}},
               {Bone::Head, {-6, 0, 0}},
               {Bone::Spine, {0, 0, 3}}})
      .Key(0.6f, {{Bone::Chest, {-10, 0, 0}}, {Bone::Head, {-10, 0, 0}}})
      .Key(1.2f, {{Bone::Spine, {0, 0, -3}}, {Bone::Chest, {-4, 0, 0}}, {Bone::Head, {-4, 0, 0}}})
      .Key(1.8f, {{Bone::Chest, {-10, 0, 0}}, {Bone::Head, {-10, 0, 0}}});
  return c;
}

Clip Reading() {
  // Library: a book open in both hands, head down, a page turned now and then.
  Clip c("club_library_read", 4.0f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-28, 0, 6}},
               {Bone::LowerArmL, {-95, 0, 0}},
               {Bone::HandL, {-10, 0, 0}},
               {Bone::Head, {24, 0, 0}},
               {Bone::Neck, {8, 0, 0}},
               {Bone::Spine, {4, 0, 0}}})
      .Key(2.0f, {{Bone::Head, {26, -6, 0}}});
  // These must run before the right hand's own keys. Those keys begin and end on the left arm's
  // pose with z reversed, {-28, 0, 6} against {-28, 0, -6}, so a change to the holding pose has to
  // be made in both places.
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 0).Mirror(Bone::LowerArmL, Bone::LowerArmR, 0);
  c.Mirror(Bone::HandL, Bone::HandR, 0);
  // The page-turning hand is keyed after the mirror gave it the holding pose.
  c.Key(2.6f, {{Bone::UpperArmR, {-28, 0, -6}}, {Bone::LowerArmR, {-95, 0, 0}}, {Bone::HandR, {-10, 0, 0}}})
      .Key(3.0f,
           {{Bone::UpperArmR, {-35, 0, -20}}, {Bone::LowerArmR, {-105, 0, 0}}, {Bone::HandR, {-10, 0, -40}}})
      .Key(3.4f,
           {{Bone::UpperArmR, {-28, 0, -6}}, {Bone::LowerArmR, {-95, 0, 0}}, {Bone::HandR, {-10, 0, 0}}});
  return c;
}

// The wrist alone pours, tipping to 50 at 1 second and back to 0 at 2, and the head leans in with
// it. The values at 2.0 equal the opening ones, so the last second is a rest before the next pour.
Clip Pouring() {
  // Science: a flask held up to the eye in the left hand, the right pouring into it.
  Clip c("club_science_pour", 3.0f, Loop::Yes);
  c.Key(0.0f, {{Bone::UpperArmL, {-45, 0, 10}},
               {Bone::LowerArmL, {-100, 0, 0}},
               {Bone::UpperArmR, {-50, 0, -5}},
               {Bone::LowerArmR, {-90, 0, 0}},
               {Bone::HandR, {0, 0, 0}},
               {Bone::Head, {10, -10, 0}},
               {Bone::Spine, {6, 0, 0}}})
      .Key(1.0f, {{Bone::HandR, {0, 0, 50}}, {Bone::Head, {6, -14, 0}}})
      .Key(2.0f, {{Bone::HandR, {0, 0, 0}}, {Bone::Head, {10, -10, 0}}});
  return c;
}

// The pose at 0.6 is the opening one with the sides exchanged, so each loop holds two punches, one
// per arm.
Clip Kata() {
  // Karate: a low wide stance, alternate straight punches from the hip.
  Clip c("club_karate_kata", 1.2f, Loop::Yes);
  // The keys at 0.3 and 0.9 repeat the upper arms only. That holds each punch for 0.3 seconds and
  // squeezes the exchange into the next 0.3, which makes it snap; without them the arms would
  // glide evenly from one punch to the other.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-30, 0, -22}},
         {Bone::LowerLegL, {45, 0, 0}},
         {Bone::FootL, {-15, 0, 10}},
         {Bone::UpperArmL, {-90, 0, 8}},
         {Bone::LowerArmL, {-5, 0, 0}},
         {Bone::UpperArmR, {30, 0, 18}},
         {Bone::LowerArmR, {-110, 0, 0}},
         {Bone::Spine, {4, -10, 0}}},
        Vec3{0, -0.06f, 0})
      .Key(0.3f, {{Bone::UpperArmL, {-90, 0, 8}}, {Bone::UpperArmR, {30, 0, 18}}})
      .Key(0.6f, {{Bone::UpperArmR, {-90, 0, -8}},
                  {Bone::LowerArmR, {-5, 0, 0}},
                  {Bone::UpperArmL, {30, 0, -18}},
                  {Bone::LowerArmL, {-110, 0, 0}},
                  {Bone::Spine, {4, 10, 0}}})
      .Key(0.9f, {{Bone::UpperArmR, {-90, 0, -8}}, {Bone::UpperArmL, {30, 0, -18}}});
  // The stance has a single key, so the legs stay planted while the arms work; -30 + 45 - 15 = 0
  // keeps the soles level.
  BothLegs(c);
  return c;
}

// Two dabs, then a look. The forearm opens from -40 to -25 on each dab, and the upper arm's z
// changes from 15 to 18 between them so that the brush does not land in the same place twice.
Clip Painting() {
  // Art: a palette in the left hand, dabbing the canvas with the right, stepping back to look.
  Clip c("club_art_paint", 3.0f, Loop::Yes);
  // The spine's value is repeated at 1.2 so that the lean back starts only after the second dab,
  // and again at 2.6 so that the look lasts before the return.
  c.Key(0.0f, {{Bone::UpperArmL, {-30, 0, -20}},
               {Bone::LowerArmL, {-80, 0, 0}},
               {Bone::UpperArmR, {-75, 0, 15}},
               {Bone::LowerArmR, {-40, 0, 0}},
               {Bone::Spine, {8, 0, 0}},
               {Bone::Head, {4, 0, 0}}})
      .Key(0.4f, {{Bone::UpperArmR, {-82, 0, 12}}, {Bone::LowerArmR, {-25, 0, 0}}})
      .Key(0.8f, {{Bone::UpperArmR, {-75, 0, 18}}, {Bone::LowerArmR, {-40, 0, 0}}})
      .Key(1.2f, {{Bone::UpperArmR, {-82, 0, 12}}, {Bone::LowerArmR, {-25, 0, 0}}, {Bone::Spine, {8, 0, 0}}})
      .Key(1.8f, {{Bone::UpperArmR, {-30, 0, 15}},
                  {Bone::LowerArmR, {-70, 0, 0}},
                  {Bone::Spine, {-4, 0, 0}},
                  {Bone::Head, {0, 0, 10}}})
      .Key(2.6f, {{Bone::Spine, {-4, 0, 0}}, {Bone::Head, {0, 0, 6}}});
  return c;
}

// The left arm pulls and reaches out again within the first half of the loop, then rests in the
// second. Its key at 1.2 ends the pull there; without it the return would stretch over the rest of
// the loop and overlap the other hand's turn.
Clip Weeding() {
  // Garden: crouched at a bed, pulling weeds with one hand, then the other.
  Clip c("club_garden_weed", 2.4f, Loop::Yes);
  // The deep knee bend of 120 goes with the drop of 0.21, and -70 + 120 - 48 = 2 keeps the soles
  // almost level.
  c.Key(0.0f,
        {{Bone::UpperLegL, {-70, 0, -10}},
         {Bone::LowerLegL, {120, 0, 0}},
         {Bone::FootL, {-48, 0, 0}},
         {Bone::UpperArmL, {-60, 0, -5}},
         {Bone::LowerArmL, {-20, 0, 0}},
         {Bone::Spine, {34, 0, 0}},
         {Bone::Head, {14, 0, 0}}},
        Vec3{0, -0.21f, -0.03f})
      .Key(0.6f, {{Bone::UpperArmL, {-30, 0, -5}}, {Bone::LowerArmL, {-60, 0, 0}}})
      .Key(1.2f, {{Bone::UpperArmL, {-60, 0, -5}}, {Bone::LowerArmL, {-20, 0, 0}}});
  BothLegs(c);
  // Shifted by 1.2 seconds, half the loop, so the right hand pulls while the left rests. A new
  // loop length needs a new shift.
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 1.2f).Mirror(Bone::LowerArmL, Bone::LowerArmR, 1.2f);
  return c;
}

}  // namespace

ClipPtr ClubActivity(int club) {
  // The club's number is its place in this list: 0 stretches, 4 dribbles, 11 weeds. All the clips
  // are made on the first call and kept, so later calls only hand out a shared one. A new club
  // needs its entry here and a larger kClubs together.
  static const ClipPtr clips[kClubs] = {Share(Stretch()), Share(Ready()),    Share(Bump()),
                                        Share(Typing()),  Share(Dribble()),  Share(Forehand()),
                                        Share(Trumpet()), Share(Reading()),  Share(Pouring()),
                                        Share(Kata()),    Share(Painting()), Share(Weeding())};
  // Numbers below 0 or from kClubs up fall back to the swimmers' stretch, so a bad number shows
  // the wrong activity but still yields a clip.
  return clips[club >= 0 && club < kClubs ? club : 0];
}

}  // namespace npc_clips

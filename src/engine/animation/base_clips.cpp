// Standing, swimming, sitting and lying down, and the shared clip set.

#include "engine/animation/base_clips.h"

#include <algorithm>

#include "engine/animation/base_clips_detail.h"

namespace engine {
namespace base_clips {

Clip Idle() {
  // Two breaths of uneven length, the weight going over to one foot and back,
  // and a glance round. The length is odd on purpose, and each body starts it
  // at its own phase, so a crowd never breathes in step.
  Clip c("idle", 4.7f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::Chest, {-1, 0, 0}},
         {Bone::ShoulderL, {0, 0, 0}},
         {Bone::Hips, {0, 0, 2}},
         {Bone::Spine, {2, 0, -2}},
         {Bone::UpperLegL, {0, 0, -1}},
         {Bone::UpperLegR, {-4, 0, -3}},
         {Bone::LowerLegR, {8, 0, 0}},
         {Bone::FootR, {-3, 0, 0}},
         {Bone::Head, {-2, 0, 0}}},
        Vec3{0.008f, -0.004f, 0})
      .Key(1.3f, {{Bone::Chest, {-3.5f, 0, 0}}, {Bone::ShoulderL, {0, 0, -2}}})
      .Key(2.0f, {{Bone::Head, {-4, 9, 1}}})
      .Key(2.4f,
           {{Bone::Chest, {-1, 0, 0}},
            {Bone::ShoulderL, {0, 0, 0}},
            {Bone::Hips, {0, 0, -2}},
            {Bone::Spine, {2, 0, 2}},
            {Bone::UpperLegL, {-4, 0, 3}},
            {Bone::LowerLegL, {8, 0, 0}},
            {Bone::FootL, {-3, 0, 0}},
            {Bone::UpperLegR, {0, 0, 1}},
            {Bone::LowerLegR, {0, 0, 0}},
            {Bone::FootR, {0, 0, 0}}},
           Vec3{-0.008f, -0.004f, 0})
      .Key(3.6f, {{Bone::Chest, {-3, 0, 0}}, {Bone::ShoulderL, {0, 0, -1.5f}}, {Bone::Head, {-1, -5, 0}}})
      .Key(4.2f, {{Bone::LowerLegL, {0, 0, 0}}, {Bone::FootL, {0, 0, 0}}})
      // The arms hang a little away from the body and swing slightly with the
      // breath, the elbows soft: straight arms at the sides read as a doll.
      .Key(0.0f, {{Bone::UpperArmL, {4, 4, -11}}, {Bone::LowerArmL, {-16, 0, 0}}, {Bone::HandL, {0, 8, -8}}})
      .Key(2.4f,
           {{Bone::UpperArmL, {1, 2, -14}}, {Bone::LowerArmL, {-22, 0, 0}}, {Bone::HandL, {4, 4, -10}}});
  c.Mirror(Bone::ShoulderL, Bone::ShoulderR, 0.1f)
      .Mirror(Bone::UpperArmL, Bone::UpperArmR, 1.1f)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, 1.1f)
      .Mirror(Bone::HandL, Bone::HandR, 0);
  return c;
}

Clip Swim() {
  // A crawl: face down, arms reaching and pulling in turn, recovering out of
  // the water to the side, with a quick flutter kick.
  Clip c("swim", 1.6f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::Hips, {78, 0, 0}},
         {Bone::Spine, {-4, 0, 0}},
         {Bone::Neck, {-25, 0, 0}},
         {Bone::Head, {-35, 0, 0}},
         {Bone::UpperArmL, {-165, 0, -10}},
         {Bone::LowerArmL, {-5, 0, 0}}},
        Vec3{0, -0.12f, 0})
      .Key(0.4f, {{Bone::UpperArmL, {-95, 0, -5}}, {Bone::LowerArmL, {-35, 0, 0}}, {Bone::Hips, {78, 0, 8}}})
      .Key(0.8f,
           {{Bone::UpperArmL, {-10, 0, -5}}, {Bone::LowerArmL, {-10, 0, 0}}, {Bone::Head, {-35, -25, 0}}})
      .Key(1.2f, {{Bone::UpperArmL, {-90, 0, -75}},
                  {Bone::LowerArmL, {-70, 0, 0}},
                  {Bone::Hips, {78, 0, -8}},
                  {Bone::Head, {-35, 0, 0}}})
      .Key(0.0f, {{Bone::UpperLegL, {-12, 0, 0}}, {Bone::LowerLegL, {8, 0, 0}}, {Bone::FootL, {40, 0, 0}}})
      .Key(0.2f, {{Bone::UpperLegL, {10, 0, 0}}, {Bone::LowerLegL, {25, 0, 0}}, {Bone::FootL, {45, 0, 0}}})
      .Key(0.4f, {{Bone::UpperLegL, {-12, 0, 0}}, {Bone::LowerLegL, {8, 0, 0}}, {Bone::FootL, {40, 0, 0}}})
      .Key(0.6f, {{Bone::UpperLegL, {10, 0, 0}}, {Bone::LowerLegL, {25, 0, 0}}, {Bone::FootL, {45, 0, 0}}})
      .Key(0.8f, {{Bone::UpperLegL, {-12, 0, 0}}, {Bone::LowerLegL, {8, 0, 0}}, {Bone::FootL, {40, 0, 0}}})
      .Key(1.0f, {{Bone::UpperLegL, {10, 0, 0}}, {Bone::LowerLegL, {25, 0, 0}}, {Bone::FootL, {45, 0, 0}}})
      .Key(1.2f, {{Bone::UpperLegL, {-12, 0, 0}}, {Bone::LowerLegL, {8, 0, 0}}, {Bone::FootL, {40, 0, 0}}})
      .Key(1.4f, {{Bone::UpperLegL, {10, 0, 0}}, {Bone::LowerLegL, {25, 0, 0}}, {Bone::FootL, {45, 0, 0}}})
      .Event(0.4f, "SwimStroke", "left")
      .Event(1.2f, "SwimStroke", "right");
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 0.8f)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, 0.8f)
      .Mirror(Bone::UpperLegL, Bone::UpperLegR, 0.2f)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, 0.2f)
      .Mirror(Bone::FootL, Bone::FootR, 0.2f);
  return c;
}

Clip Sit() {
  // Seated on a chair: thighs level, hands resting on them, a slow breath
  // and a small sway. The hips drop to seat height.
  Clip c("sit", 3.2f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::UpperLegL, {-88, 0, -4}},
         {Bone::LowerLegL, {86, 0, 0}},
         {Bone::FootL, {2, 0, 0}},
         {Bone::UpperArmL, {-28, 0, -8}},
         {Bone::LowerArmL, {-52, 0, 0}},
         {Bone::HandL, {10, 0, 0}},
         {Bone::Spine, {4, 0, 0}},
         {Bone::Chest, {-1, 0, 0}},
         {Bone::Head, {2, 0, 0}}},
        Vec3{0, -0.2f, -0.02f})
      .Key(1.6f, {{Bone::Chest, {-3, 0, 0}}, {Bone::Spine, {3, 0, 1}}, {Bone::Head, {1, 4, 0}}})
      .Key(2.6f, {{Bone::Spine, {4, 0, -1}}});
  c.Mirror(Bone::UpperLegL, Bone::UpperLegR, 0)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, 0)
      .Mirror(Bone::FootL, Bone::FootR, 0)
      .Mirror(Bone::UpperArmL, Bone::UpperArmR, 0)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, 0)
      .Mirror(Bone::HandL, Bone::HandR, 0);
  return c;
}

Clip LieDown() {
  // On the back in bed, head on the pillow, arms along the sides, breathing slowly.
  Clip c("lie_down", 4.0f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::Hips, {-90, 0, 0}},
         {Bone::Chest, {-1, 0, 0}},
         {Bone::Neck, {12, 0, 0}},
         {Bone::Head, {8, 0, 0}},
         {Bone::UpperArmL, {0, 0, -12}},
         {Bone::LowerArmL, {-8, 0, 0}},
         {Bone::UpperLegL, {-2, 0, -3}},
         {Bone::LowerLegL, {4, 0, 0}},
         {Bone::FootL, {25, 0, -5}}},
        Vec3{0, -0.42f, -0.05f})
      .Key(2.0f, {{Bone::Chest, {-4, 0, 0}}, {Bone::Neck, {10, 0, 0}}});
  c.Mirror(Bone::UpperArmL, Bone::UpperArmR, 0)
      .Mirror(Bone::LowerArmL, Bone::LowerArmR, 0)
      .Mirror(Bone::UpperLegL, Bone::UpperLegR, 0)
      .Mirror(Bone::LowerLegL, Bone::LowerLegR, 0)
      .Mirror(Bone::FootL, Bone::FootR, 0);
  return c;
}

}  // namespace base_clips

const BaseClips& HumanClips() {
  static const BaseClips clips = [] {
    auto make = [](Clip c) { return std::make_shared<const Clip>(std::move(c)); };
    using namespace base_clips;
    return BaseClips{make(Idle()),   make(Walk()),       make(Run()),  make(Jump()), make(Fall()),
                     make(Crouch()), make(CrouchWalk()), make(Swim()), make(Sit()),  make(LieDown())};
  }();
  return clips;
}

std::shared_ptr<const Clip> HumanClip(std::string_view name) {
  const BaseClips& c = HumanClips();
  for (const auto& clip :
       {c.idle, c.walk, c.run, c.jump, c.fall, c.crouch, c.crouch_walk, c.swim, c.sit, c.lie_down})
    if (clip->name() == name) return clip;
  return nullptr;
}

float PlaybackRateFor(const Clip& clip, float speed, float height) {
  if (clip.ground_speed() <= 0) return 1;
  // A taller body takes longer strides, so it needs fewer of them.
  const float stride_scale = height / Skeleton::kDefaultHeight;
  return std::max(0.0f, speed) / (clip.ground_speed() * stride_scale);
}

}  // namespace engine

#include "engine/animation/base_clips.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/animation/body_fixture.h"

namespace engine::testing {
namespace {

ModelPose PoseAt(const Clip& clip, float t, const Skeleton& s) {
  Pose pose;
  clip.Sample(t, s.height(), pose);
  return s.Solve(pose);
}

TEST(BaseClips, EveryClipIsAWholePoseThatKeepsItsLimbsOnTheBody) {
  const Skeleton s;
  const char* names[] = {"idle",   "walk",        "run",  "jump", "fall",
                         "crouch", "crouch_walk", "swim", "sit",  "lie_down"};
  for (const char* name : names) {
    const auto clip = HumanClip(name);
    ASSERT_TRUE(clip) << name;
    for (float t = 0; t <= clip->length(); t += clip->length() / 40) {
      const ModelPose m = PoseAt(*clip, t, s);
      for (int b = 0; b < kBoneCount; ++b) {
        ASSERT_TRUE(IsFinite(m.position[b])) << name << " " << BoneName(static_cast<Bone>(b));
        // Nothing flies off: every bone stays within a body height of the hips' rest place.
        EXPECT_LT(Distance(m.position[b], s.RestPosition(Bone::Hips)), s.height()) << name;
      }
    }
  }
  EXPECT_EQ(HumanClip("moonwalk"), nullptr);
}

// While a foot carries the weight it must move back under the body exactly as
// fast as the body moves on, or it is seen to slide.
TEST(BaseClips, StandingFeetKeepPaceWithTheGroundAtEachSpeed) {
  const Skeleton s;
  const BaseClips& clips = HumanClips();
  for (const auto& clip : {clips.walk, clips.run, clips.crouch_walk}) {
    constexpr int kSamples = 240;
    const float dt = clip->length() / kSamples;
    float lowest = 1e9f;
    for (int i = 0; i < kSamples; ++i)
      lowest = std::min(lowest, PoseAt(*clip, i * dt, s).position[Index(Bone::FootL)].y);
    // Average backward speed of the foot while it is within 1.5 cm of its lowest.
    float travelled = 0, time = 0;
    for (int i = 0; i < kSamples; ++i) {
      const Vec3 a = PoseAt(*clip, i * dt, s).position[Index(Bone::FootL)];
      const Vec3 b = PoseAt(*clip, (i + 1) * dt, s).position[Index(Bone::FootL)];
      if (a.y > lowest + 0.015f) continue;
      travelled += a.z - b.z;
      time += dt;
    }
    ASSERT_GT(time, 0) << clip->name();
    EXPECT_NEAR(travelled / time, clip->ground_speed(), 0.3f * clip->ground_speed()) << clip->name();
  }
  // Students at 2 play the walk twice as fast; a taller body a little slower.
  EXPECT_FLOAT_EQ(PlaybackRateFor(*clips.walk, 2, 1.6f), 2);
  EXPECT_LT(PlaybackRateFor(*clips.walk, 2, 1.7f), 2);
}

TEST(BaseClips, IdlePeopleAreOutOfStep) {
  Game game;
  game.AddSystem(std::make_unique<AnimationSystem>());
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer").AddState("idle", HumanClips().idle).random_phase = true;
  Animator& a = game.Create("A").AddComponent<Animator>(c);
  Animator& b = game.Create("B").AddComponent<Animator>(c);
  game.Frame(1 / 60.f);
  EXPECT_GT(std::abs(a.GetCurrentState().normalized_time - b.GetCurrentState().normalized_time), 0.01f);
  EXPECT_GT(
      Angle(a.model_pose().rotation[Index(Bone::Chest)] * kUp,
            b.model_pose().rotation[Index(Bone::Chest)] * kUp) +
          Distance(a.model_pose().position[Index(Bone::Hips)], b.model_pose().position[Index(Bone::Hips)]),
      0.0f);
}

}  // namespace
}  // namespace engine::testing

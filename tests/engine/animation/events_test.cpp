// Clip events: each fires once per pass of its clip, whatever the frame rate,
// across loops, and also for bodies nobody sees.

#include <gtest/gtest.h>

#include "engine/animation/body_fixture.h"

namespace engine::testing {
namespace {

using ClipEvents = BodyFixture;

std::shared_ptr<const Clip> Steps(float length) {
  const float q = length / 4;
  return std::make_shared<Clip>(Clip("steps", length, Loop::Yes)
                                    .Event(0, "Step", "a")
                                    .Event(q, "Step", "b")
                                    .Event(2 * q, "Step", "c")
                                    .Event(3 * q, "Step", "d"));
}

TEST_F(ClipEvents, EachFiresOncePerPassAtAnyFrameRate) {
  const struct {
    float fps;
    int frames;
    float length;
    int a, b, c, d;  // expected counts
  } cases[] = {
      // 2 2/3 s of a one-second loop: three passes over a, b and c, two over d.
      {15, 40, 1.0f, 3, 3, 3, 2},
      {60, 160, 1.0f, 3, 3, 3, 2},
      // Each frame of 0.1 s runs more than two passes of a 0.045 s loop.
      {10, 5, 0.045f, 12, 11, 11, 11},
  };
  for (const auto& c : cases) {
    Game game;
    game.AddSystem(std::make_unique<AnimationSystem>());
    Object& body = game.Create("Body");
    auto& counter = body.AddComponent<EventCounter>();
    body.AddComponent<Animator>(SmallController(Steps(c.length)));
    for (int i = 0; i < c.frames; ++i) game.Frame(1 / c.fps);
    EXPECT_EQ(counter.seen["Step:a"], c.a) << c.fps << " fps";
    EXPECT_EQ(counter.seen["Step:b"], c.b) << c.fps << " fps";
    EXPECT_EQ(counter.seen["Step:c"], c.c) << c.fps << " fps";
    EXPECT_EQ(counter.seen["Step:d"], c.d) << c.fps << " fps";
  }
}

TEST_F(ClipEvents, AnEventAtTheEndOfAClipThatStopsFiresOnce) {
  auto& counter = body.AddComponent<EventCounter>();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Base Layer")
      .AddState("wave",
                std::make_shared<Clip>(Clip("wave", 0.5f, Loop::No).Event(0, "Begin").Event(0.5f, "Done")));
  MakeAnimator(controller);
  // Held for three times its length: neither end fires again.
  Run(90);
  EXPECT_EQ(counter.seen["Begin:"], 1);
  EXPECT_EQ(counter.seen["Done:"], 1);
}

TEST_F(ClipEvents, AnUnseenBodyStillFiresItsEventsButSkipsThePose) {
  auto& counter = body.AddComponent<EventCounter>();
  Animator& anim = MakeAnimator(SmallController(Steps(1.0f)));
  anim.culling = CullingMode::CullUpdateTransforms;
  anim.SetVisible(false);
  Run(90);
  EXPECT_EQ(counter.seen["Step:a"], 2);
  EXPECT_EQ(counter.seen["Step:d"], 1);
  EXPECT_FALSE(anim.posed_frame().has_value());
  EXPECT_EQ(system.posed_last_frame(), 0);

  // A body that strikes is posed even unseen.
  anim.culling = CullingMode::AlwaysAnimate;
  Run(1);
  EXPECT_EQ(anim.posed_frame(), game.time().frame);
  EXPECT_EQ(system.posed_last_frame(), 1);
}

}  // namespace
}  // namespace engine::testing

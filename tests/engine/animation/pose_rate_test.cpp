// Seen bodies far from the main camera are posed less often, in turns; their
// clocks still run every frame.
#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/render/camera.h"

namespace engine::testing {
namespace {

struct PoseRate : BodyFixture {
  PoseRate() {
    Object& eye = game.Create("Eye");
    eye.SetTag(render::kMainCameraTag);
    eye.AddComponent<render::Camera>();
  }
  // How many of the next `frames` frames posed the body.
  int PosedFrames(Animator& anim, int frames) {
    int posed = 0;
    for (int i = 0; i < frames; ++i) {
      game.Frame(1 / 60.f);
      posed += anim.posed_frame() == game.time().frame ? 1 : 0;
    }
    return posed;
  }
};

TEST_F(PoseRate, FartherBodiesArePosedLessOftenButAlwaysWhenFirstSeen) {
  const struct {
    float metres;
    CullingMode culling;
    int posed_of_eight;
  } cases[] = {{3, CullingMode::CullUpdateTransforms, 8},
               {20, CullingMode::CullUpdateTransforms, 4},
               {50, CullingMode::CullUpdateTransforms, 2},
               {50, CullingMode::AlwaysAnimate, 8}};
  for (const auto& c : cases) {
    Object& far = game.Create("Far");
    far.transform().SetPosition({0, 0, c.metres});
    Animator& anim = far.AddComponent<Animator>(SmallController());
    anim.culling = c.culling;
    game.Frame(1 / 60.f);
    EXPECT_EQ(anim.posed_frame(), game.time().frame) << c.metres << " m: the first frame poses at once";
    EXPECT_EQ(PosedFrames(anim, 8), c.posed_of_eight) << c.metres << " m";
    game.Destroy(far);
  }
}

}  // namespace
}  // namespace engine::testing

/*
 * Compares the curves and the animator that follows them with values worked out by hand. Curve
 * cases call Evaluate directly, while animator cases build a game with one object, step it through
 * Run and read the object's transform. Animator settings are changed before the first frame, so
 * the whole motion happens under them.
 */
#include <gtest/gtest.h>

#include "core/util/animators.h"
#include "core/util/curve.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 0.01f;

TEST(AnimationCurve, FollowsItsKeysAndItsOwnSettingsOutsideThem) {
  AnimationCurve clamp = AnimationCurve::Linear(0, 0, 1, 2);
  // The copies share the line from 0 to 2 over one second and differ only in wrapping. At 1.25 the
  // loop reads time 0.25 and gives 0.5, while ping-pong runs back to 0.75 and gives 1.5.
  AnimationCurve loop = clamp;
  loop.pre_wrap = loop.post_wrap = CurveWrap::Loop;
  AnimationCurve pingpong = clamp;
  pingpong.pre_wrap = pingpong.post_wrap = CurveWrap::PingPong;
  // Flat tangents ease in and out: a quarter along is less than a quarter of the way.
  const AnimationCurve eased({{1, 10}, {0, 0}});
  // With flat tangents the share covered is 3t² - 2t³: at 0.25 that is 0.15625, or 1.5625 of 10.
  // The eased keys were given last first, so these cases also need them put in time order.
  const struct {
    const char* what;
    const AnimationCurve& curve;
    float time, value;
  } cases[] = {
      {"clamp inside", clamp, 0.25f, 0.5f},
      {"clamp before", clamp, -3, 0},
      {"clamp after", clamp, 7, 2},
      {"loop after", loop, 1.25f, 0.5f},
      {"loop before", loop, -0.25f, 1.5f},
      {"ping-pong back", pingpong, 1.25f, 1.5f},
      {"ping-pong again", pingpong, 2.25f, 0.5f},
      {"ping-pong before", pingpong, -0.25f, 0.5f},
      {"eased middle", eased, 0.5f, 5},
      {"eased quarter", eased, 0.25f, 1.5625f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-4) << c.what;

  // A curve without keys gives 0, and one with a single key gives that key's value at any time,
  // even before it.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({{2, 7}}).Evaluate(-1), 7);
  AnimationCurve added = AnimationCurve::Linear(0, 0, 2, 2);
  added.AddKey({1, 5});
  EXPECT_NEAR(added.Evaluate(1), 5, 1e-6) << "a key added between others is reached";
}

// Members are built in this order: the object needs the game, and the animator needs the object.
struct Animated {
  engine::Game game;
  engine::Object& thing = game.Create("thing");
  QM_Animator& animator = thing.AddComponent<QM_Animator>();

  void Run(float seconds) {
    // The added half rounds to the nearest frame: 0.25 s makes 25 frames even if the float
    // division lands just below 25.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) game.Frame(kFrame);
  }
};

// A quaternion and its negative are the same turn, hence the absolute value. The limit lets
// through a difference of about half a degree.
bool SameRotation(engine::Quat a, engine::Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

TEST(QM_Animator, ByDefaultTurnsOnceAndRisesOneUnitOverTheFirstSecondThenHolds) {
  Animated a;
  a.Run(0.25f);
  EXPECT_NEAR(a.thing.transform().position().y, 0.25f, 1e-4);
  EXPECT_TRUE(SameRotation(a.thing.transform().rotation(), engine::AngleAxis(90, engine::kUp)));
  a.Run(2);
  EXPECT_NEAR(a.animator.time, 2.25f, 1e-3);
  EXPECT_NEAR(a.thing.transform().position().y, 1, 1e-4) << "the curve is clamped after its last key";
  // The turn stops at a full 360 degrees, which is the rotation it began with.
  EXPECT_TRUE(SameRotation(a.thing.transform().rotation(), engine::kIdentity));
}

TEST(QM_Animator, TimeAndValueFactorsAndTheSwitchesShapeEachAxis) {
  Animated a;
  a.animator.yCanTrans = false;
  a.animator.xCanTrans = true;
  a.animator.xTransCurve = AnimationCurve::Linear(0, 0, 1, 1);
  a.animator.xTransTimeMod = 2;  // twice as fast
  a.animator.xTransValMod = -3;  // three times as far, the other way
  a.animator.canRot = false;
  a.Run(0.25f);
  // 0.25 s at double speed reads the curve at 0.5, and 0.5 times -3 is -1.5.
  EXPECT_NEAR(a.thing.transform().position().x, -1.5f, 1e-4);
  EXPECT_NEAR(a.thing.transform().position().y, 0, 1e-6);
  EXPECT_TRUE(SameRotation(a.thing.transform().rotation(), engine::kIdentity));
}

TEST(QM_Animator, MovesAndTurnsAlongItsOwnAxesOrTheWorlds) {
  for (const auto space : {QM_Animator::Space::World, QM_Animator::Space::Self}) {
    Animated a;
    const engine::Quat tilt = engine::AngleAxis(90, engine::kRight);  // its own up lies flat
    a.thing.transform().SetRotation(tilt);
    a.animator.transSpace = a.animator.rotSpace = space;
    a.Run(0.25f);
    const bool own = space == QM_Animator::Space::Self;
    // A turn about its own up leaves that up where it was, so even while spinning the object rises
    // in a straight line along the tilted axis.
    const Vec3 rise = (own ? tilt * engine::kUp : engine::kUp) * 0.25f;
    EXPECT_NEAR(glm::distance(a.thing.transform().position(), rise), 0, 1e-4);
    const engine::Quat quarter = engine::AngleAxis(90, engine::kUp);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // With the tilt in place the two results differ, so a mix-up shows.
    EXPECT_TRUE(SameRotation(a.thing.transform().rotation(), own ? tilt * quarter : quarter * tilt))
        << (own ? "own axes" : "world axes");
  }
}

// Hold still and face a camera up and to the right, pitched down at the sign.
struct Billboarded : Animated {
  engine::Object& eye = game.Create("eye");
  explicit Billboarded(QM_Animator::Billboard mode) {
    // With its own motion off, whatever changes in the transform comes from the billboard.
    animator.canRot = animator.canTrans = false;
    animator.billboard = mode;
    eye.SetTag(engine::render::kMainCameraTag);
    eye.AddComponent<engine::render::Camera>();
    eye.transform().SetPosition({10, 5, 0});
    eye.transform().LookAt({0, 0, 0});
    // The 40 degrees of yaw match no direction to the camera, so a test can tell a sign that
    // turned from one that was left alone.
    thing.transform().SetEuler({0, 40, 0});
  }
};

TEST(QM_Animator, BillboardsFaceTheMainCameraInTheirOwnWay) {
  {
    Billboarded y(QM_Animator::Billboard::Y);
    y.Run(kFrame);
    // The camera at (10, 5, 0) is faced with its height left out, which leaves +X.
    EXPECT_NEAR(glm::distance(y.thing.transform().forward(), Vec3{1, 0, 0}), 0, 1e-4);
    EXPECT_NEAR(glm::distance(y.thing.transform().up(), engine::kUp), 0, 1e-4) << "turns about Y only";
  }
  {
    Billboarded xyz(QM_Animator::Billboard::XYZ);
    xyz.Run(kFrame);
    EXPECT_NEAR(glm::distance(xyz.thing.transform().forward(), engine::Normalized({10, 5, 0})), 0, 1e-4);
  }
  {
    Billboarded xz(QM_Animator::Billboard::XZ);
    xz.Run(kFrame);
    const engine::Transform& t = xz.thing.transform();
    EXPECT_NEAR(t.local_euler().y, 40, 1e-2) << "keeps its yaw";
    EXPECT_NEAR(engine::Angle(t.up(), engine::kUp), engine::Angle(xz.eye.transform().up(), engine::kUp), 1e-2)
        << "leans as far as the camera's up";
  }
  {
    Billboarded none(QM_Animator::Billboard::Y);
    none.eye.SetTag("Untagged");
    none.Run(kFrame);
    EXPECT_NEAR(none.thing.transform().euler().y, 40, 1e-2) << "no main camera, nothing to face";
  }
}

}  // namespace

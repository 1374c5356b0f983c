/*
 * Checks when a renderer counts as visible, and that components beside it are told through
 * OnBecameVisible, OnBecameInvisible and OnBeingRendered. The layer and pose tests compare those
 * answers with captured pixels, while the main camera test runs a RenderSystem with a null window
 * and relies on the flags and counters alone. Tests change the scene first and then run a frame,
 * because visibility is read after that frame. The last test covers a window that cannot open, in
 * a process of its own.
 */
#include "render_fixture.h"

namespace engine::render {
namespace {

// Counts the visibility steps its object receives.
class Watcher final : public Component {
 public:
  int came_into_view = 0;
  int left_view = 0;
  int rendered = 0;

 private:
  void OnBecameVisible() override { ++came_into_view; }
  void OnBecameInvisible() override { ++left_view; }
  void OnBeingRendered() override { ++rendered; }
};

// Serves both as the house's layer and as the index into the camera's layer_cull_distances, so the
// two must match.
constexpr int kFarScenery = 14;

TEST_F(RenderTest, LayerCullDistanceHidesAFarObjectAndTellsIt) {
  Object& house = AddBox({0, 0, 30}, {1, 0, 0, 1}, Vec3{8});
  house.SetLayer(kFarScenery);
  auto& watcher = house.AddComponent<Watcher>();
  // At 30 the house is well inside this limit; at 70 it is outside by more than its own size of 8.
  camera->layer_cull_distances[kFarScenery] = 50;

  EXPECT_GT(Shot()->Pixel(kWidth / 2, kHeight / 2).r, 0.9f);
  EXPECT_EQ(watcher.came_into_view, 1);
  EXPECT_EQ(watcher.rendered, 1);

  // One Shot has counted one rendering so far. The next must add a departure but leave rendered at
  // 1.
  house.transform().SetPosition({0, 0, 70});
  EXPECT_TRUE(Near(Shot()->Pixel(kWidth / 2, kHeight / 2), kSky));
  EXPECT_EQ(watcher.left_view, 1);
  EXPECT_EQ(watcher.rendered, 1);
  EXPECT_FALSE(house.GetComponent<MeshRenderer>()->visible());

  // Other layers are not held to that distance.
  house.SetLayer(0);
  // The house still stands at 70, so the change of layer alone has to bring it back into view.
  game.Frame(0.016f);
  EXPECT_EQ(watcher.came_into_view, 2);
}

// Visibility is worked out even when no pixel is drawn, and with no window at all.
TEST(Visibility, FollowsTheMainCameraWithoutDrawing) {
  Game game;
  game.AddSystem(std::make_unique<RenderSystem>(nullptr));
  Object& eye = game.Create("Eye");
  eye.SetTag(kMainCameraTag);
  auto& camera = eye.AddComponent<Camera>();
  Object& rack = game.Create("Rack");
  Object& door = game.Create("Door");
  const auto box = MeshBuilder().Box({1, 2, 0.1f}).Build();
  // Later steps overwrite the shared mesh's bounds in place, so the originals are kept to put
  // back. With the door at z -5, bounds of 20 either way reach from -25 to 15 and so take in the
  // camera at the origin.
  const Vec3 box_min = box->bounds_min, box_max = box->bounds_max;
  door.AddComponent<MeshRenderer>(box, std::make_shared<Material>("toon"));
  auto& watcher = door.AddComponent<Watcher>();

  // The steps build on each other and cannot be reordered: each starts from the scene the one
  // before it left.
  const struct {
    const char* what;
    std::function<void()> change;
    bool visible;
  } steps[] = {
      {"ahead",
       [&] {
         door.transform().SetPosition({0, 0, 5});
       },
       true},
      {"still ahead", [] {}, true},
      {"behind the camera",
       [&] {
         door.transform().SetPosition({0, 0, -5});
       },
       false},
      {"ahead again",
       [&] {
         door.transform().SetPosition({0, 0, 5});
       },
       true},
      {"beyond the far clip", [&] { camera.far_clip = 3; }, false},
      {"camera turned round",
       [&] {
         // The far clip goes back to 100 in the same step, so that the turn alone hides the door
         // at 5.
         camera.far_clip = 100, eye.transform().SetEuler({0, 180, 0});
       },
       false},
      {"camera facing it",
       [&] {
         eye.transform().SetEuler({0, 0, 0});
       },
       true},
      {"carried behind by what holds it",
       [&] {
         // The rack's -10 and the door's 5 add up to -5, behind the camera, though the door itself
         // has not been moved.
         door.SetParent(&rack), rack.transform().SetPosition({0, 0, -10});
       },
       false},
      {"its box grown round the camera", [&] { box->bounds_min = Vec3{-20}, box->bounds_max = Vec3{20}; },
       true},
      {"its box as it was", [&] { box->bounds_min = box_min, box->bounds_max = box_max; }, false},
      {"carried back",
       [&] {
         rack.transform().SetPosition({0, 0, 0});
       },
       true},
      {"renderer switched off", [&] { door.GetComponent<MeshRenderer>()->SetEnabled(false); }, false},
      {"renderer on again", [&] { door.GetComponent<MeshRenderer>()->SetEnabled(true); }, true},
      {"no main camera", [&] { eye.SetTag("Untagged"); }, false},
  };
  // The expected counts come from the visible column. Arrivals and departures count changes,
  // rendered counts visible frames: after "ahead" and "still ahead", came is 1 and rendered is 2.
  int came = 0, left = 0, rendered = 0;
  bool was_visible = false;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    game.Frame(0.016f);
    if (step.visible && !was_visible) ++came;
    if (!step.visible && was_visible) ++left;
    if (step.visible) ++rendered;
    was_visible = step.visible;
    EXPECT_EQ(door.GetComponent<MeshRenderer>()->visible(), step.visible);
    EXPECT_EQ(watcher.came_into_view, came);
    EXPECT_EQ(watcher.left_view, left);
    EXPECT_EQ(watcher.rendered, rendered);
  }
}

// Stands in for a physics body: it is drawn where its blended pose says.
class FixedPose final : public Component, public DrawPoseSource {
 public:
  explicit FixedPose(Vec3 at) : at_(at) {}
  // Starts below any real blend, so a source that was never asked cannot pass for one asked with
  // 0.
  float last_blend = -1;
  Mat4 BlendedWorldMatrix(float blend) const override {
    // The interface makes this method const, so noting the blend needs the cast. The component
    // itself is not a const object, which keeps the write legal.
    const_cast<FixedPose*>(this)->last_blend = blend;
    return At(at_);
  }

 private:
  Vec3 at_;
};

TEST_F(RenderTest, PoseSourcesDecideWhereObjectsAndTheirChildrenAreDrawn) {
  Object& body = game.Create("Body");
  body.transform().SetPosition({0, 0, -10});  // behind the camera as the transform has it
  auto& pose = body.AddComponent<FixedPose>(Vec3{0, 0, 4});
  // Placed where the body's transform is before being attached, so its offset from the body is
  // zero and the pose at z 4 carries it to 4 as well.
  Object& part = AddBox({0, 0, -10}, {1, 0, 0, 1});
  part.SetParent(&body);
  EXPECT_GT(Shot()->Pixel(kWidth / 2, kHeight / 2).r, 0.9f);
  EXPECT_TRUE(part.GetComponent<MeshRenderer>()->visible());
  EXPECT_FLOAT_EQ(pose.last_blend, game.time().physics_blend);
}

TEST(Window, NoDisplayIsOneClearError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with video not yet started
  // The block runs in a child process, so the changed environment does not reach other tests. Exit
  // code 3 is reached only through the catch; a window that opened would exit with 0 and fail the
  // test.
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-display", 1);
        try {
          Window window({.hidden = true});
        } catch (const std::runtime_error& e) {
          // The death test matches its expected text against stderr, so the message has to be
          // printed there.
          fprintf(stderr, "%s\n", e.what());
          std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "There is no display to open the game's window on");
}

}  // namespace
}  // namespace engine::render

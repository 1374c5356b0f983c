/*
 * Loads the demo scene into a game, feeds player one's axes and buttons by hand and steps it in
 * frames of fixed length. Input goes in before a frame and its effect is read after it, on the
 * ball's controls, the follow camera or the camera's shader pass. Each test builds its own game,
 * so no colour, time or position carries over from one to the next. The last test also adds a
 * render system with a hidden window and checks pixels of a captured picture.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/demo/controls.h"
#include "core/demo/demo_cameras.h"
#include "core/demo/demo_scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;
using engine::Vec4;

constexpr float kFrame = 0.01f;
const std::string kPlayer = kDemoPlayer;

// Player one's axes and buttons, fed by the test as a pad would.
engine::input::InputSettings PlayerOneSettings() {
  engine::input::InputSettings settings;
  // The keys are the player prefix joined to a suffix, so a test must build its names the same way
  // when it sets an axis or button.
  for (const char* axis : {"_Horizontal", "_Vertical", "_ZCycle"}) settings.axes[kPlayer + axis] = {};
  for (const char* button : {"_ZRed", "_ZBlue", "_ZGreen", "_ZYellow", "_ZPrevious", "_ZNext"})
    settings.buttons[kPlayer + button] = {};
  return settings;
}

// The order of the members matters: game comes first because the initialisers of input and physics
// add their systems to it. Both systems are in place before the constructor body loads the scene.
struct Demo {
  engine::Game game;
  engine::input::Input& input = game.AddSystem(std::make_unique<engine::input::Input>(PlayerOneSettings()));
  engine::PhysicsWorld& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());

  Demo() {
    RegisterDemoScene(game);
    game.LoadSceneNow(kDemoSceneName);
  }
  engine::Object& ball() { return *game.Find("Ball"); }
  engine::Object& eye() { return *game.Find("Main Camera"); }
  Controls& controls() { return *ball().GetComponent<Controls>(); }

  void Run(float seconds) {
    // Adding a half rounds to the nearest whole frame, so 2 seconds gives 200 frames even if the
    // float division lands just under 200.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) game.Frame(kFrame);
  }
  // Holds the button for one frame and releases it for another, so that pressing the same button
  // again counts as a new press. A press therefore costs two frames.
  void Press(const std::string& suffix) {
    input.SetButton(kPlayer + suffix, true);
    game.Frame(kFrame);
    input.SetButton(kPlayer + suffix, false);
    game.Frame(kFrame);
  }
};

TEST(Controls, TheAxesPushTheBallAgainstTheirDirection) {
  Demo demo;
  demo.input.SetAxis(kPlayer + "_Horizontal", 1);
  demo.input.SetAxis(kPlayer + "_Vertical", -0.5f);
  demo.Run(1);
  // Each axis is scaled by -5: 1 becomes -5 on X and -0.5 becomes 2.5 on Z. The position checks
  // below are loose bounds because the physics decides how far the ball gets.
  EXPECT_EQ(demo.controls().actionVectorPosition, (Vec3{-5, 0, 2.5f}));
  const Vec3 at = demo.ball().transform().position();
  EXPECT_LT(at.x, -0.5f);
  EXPECT_GT(at.z, 0.25f);
  EXPECT_NEAR(at.y, 0.5f, 0.05f) << "it rolls on the floor";
}

TEST(Controls, ColourButtonsSetTheirColourAndStepThroughTheFour) {
  Demo demo;
  Controls& c = demo.controls();
  auto& renderer = *demo.ball().GetComponent<engine::render::MeshRenderer>();
  demo.game.Frame(kFrame);
  EXPECT_EQ(c.currentColor, "Red");

  demo.Press("_ZBlue");
  EXPECT_EQ(c.currentColor, "Blue");
  EXPECT_EQ(renderer.material(), c.blueMaterial);
  // Next runs Red, Green, Blue, Yellow and wraps round; previous runs the other way. An unknown
  // colour such as Purple goes to Red on next and to Blue on previous, and a colour button works
  // from any name, even an empty one.
  const struct {
    const char* from;
    const char* button;
    const char* to;
  } steps[] = {
      {"Red", "_ZNext", "Green"},       {"Green", "_ZNext", "Blue"},     {"Blue", "_ZNext", "Yellow"},
      {"Yellow", "_ZNext", "Red"},      {"Red", "_ZPrevious", "Yellow"}, {"Yellow", "_ZPrevious", "Blue"},
      {"Blue", "_ZPrevious", "Green"},  {"Green", "_ZPrevious", "Red"},  {"Purple", "_ZNext", "Red"},
      {"Purple", "_ZPrevious", "Blue"}, {"", "_ZYellow", "Yellow"},      {"Blue", "_ZGreen", "Green"}};
  for (const auto& s : steps) {
    // The name is written straight into the controls, so a row does not depend on where the row
    // before it ended.
    c.currentColor = s.from;
    demo.Press(s.button);
    EXPECT_EQ(c.currentColor, s.to) << s.from << s.button;
  }
  // The last row ends on Green. A row added after it with another result would change the material
  // expected here.
  EXPECT_EQ(renderer.material(), c.greenMaterial);
}

TEST(Controls, TheCycleAxisStepsNoFasterThanItsDeflectionAllows) {
  // The shortest gap between steps is 0.05 divided by the size of the deflection, so half
  // deflection gives 0.1. The sign picks the direction, starting from Red: positive goes to Green,
  // negative to Yellow.
  const struct {
    float axis, period;
    const char* first;
  } holds[] = {{1, 0.05f, "Green"}, {-1, 0.05f, "Yellow"}, {0.5f, 0.1f, "Green"}, {-0.5f, 0.1f, "Yellow"}};
  for (const auto& h : holds) {
    Demo demo;
    demo.game.Frame(kFrame);
    Controls& c = demo.controls();
    demo.input.SetAxis(kPlayer + "_ZCycle", h.axis);
    std::vector<float> steps;
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
      const std::string before = c.currentColor;
      demo.game.Frame(kFrame);
      if (c.currentColor != before) steps.push_back(demo.game.time().time), names.push_back(c.currentColor);
    }
    ASSERT_FALSE(steps.empty()) << h.axis;
    EXPECT_EQ(names.front(), h.first) << h.axis;
    // The small allowance absorbs rounding in the summed frame times.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i] - steps[i - 1], h.period - 1e-4f) << h.axis;
    // The 100 frames make one second, in which full deflection could step about 20 times; 15 are
    // asked for, which leaves room for steps that wait for the next frame.
    EXPECT_GE(steps.size(), static_cast<size_t>(0.75f / h.period)) << "it keeps stepping at " << h.axis;
  }
}

TEST(Demo02Camera, EasesInBehindOrInFrontOfTheBallAtTenFramesASecond) {
  for (const bool inverse : {false, true}) {
    Demo demo;
    auto& follow = *demo.eye().GetComponent<Demo02Camera>();
    follow.Inverse = inverse;
    demo.game.Frame(kFrame);
    EXPECT_EQ(demo.game.time().target_frame_rate, Demo02Camera::kFrameRate);

    demo.ball().GetComponent<engine::RigidBody>()->Warp({3, 0.5f, 1});
    // Measured after the warp but before the next frame, while the camera has not yet reacted. The
    // goal is the ball's position raised by 2 and moved 5 along Z: 1 - 5 = -4 behind it, or 1 + 5
    // = 6 when inverted.
    const float first_gap = glm::distance(demo.eye().transform().position(), Vec3{3, 2.5f, inverse ? 6 : -4});
    demo.game.Frame(0.1f);
    const Vec3 behind{3, 2.5f, inverse ? 6 : -4};
    // One frame of 0.1 s must close between 5 and 15 percent of the gap, which rules out both a
    // jump and a camera that hardly moves.
    EXPECT_LT(glm::distance(demo.eye().transform().position(), behind), first_gap * 0.95f)
        << "eases, no jump";
    EXPECT_GT(glm::distance(demo.eye().transform().position(), behind), first_gap * 0.85f);
    for (int i = 0; i < 100; ++i) demo.game.Frame(0.1f);
    EXPECT_NEAR(glm::distance(demo.eye().transform().position(), behind), 0, 1e-3) << inverse;
    // The camera aims above the ball's centre, at 0.5 + 1.3 = 1.8.
    const Vec3 look = engine::Normalized(Vec3{3, 1.8f, 1} - demo.eye().transform().position());
    EXPECT_NEAR(glm::distance(demo.eye().transform().forward(), look), 0, 1e-3) << inverse;
  }
}

TEST(CameraShaderTest, SweepsItsValueAndHandsTheShaderItsSettings) {
  Demo demo;
  auto& pass = *demo.eye().GetComponent<CameraShaderTest>();
  demo.game.Frame(kFrame);
  ASSERT_TRUE(pass.cameraShaderMaterial);
  EXPECT_EQ(demo.eye().GetComponent<engine::render::ImageEffect>()->material, pass.cameraShaderMaterial);
  EXPECT_EQ(pass.cameraShaderMaterial->GetInt("fadeToBackgroundColour"), 0);
  EXPECT_EQ(pass.cameraShaderMaterial->GetFloat("value"), CameraShaderTest::kShownValue);
  demo.Run(2);
  // The value starts at -1.5 and rises by half a unit a second. With the first frame, 2.01 s have
  // passed, which gives -0.495.
  EXPECT_NEAR(pass.value, -1.5f + 2.01f / 2, 1e-3);
  demo.Run(4);  // past 1.5 it starts over
  // At 6.01 s the plain sum would be 1.505; the 0.005 beyond the end carries over, giving -1.495.
  EXPECT_NEAR(pass.value, -1.5f + 0.005f, 1e-2);
}

TEST(CameraShaderTest, AShaderThatIsNotInTheLibraryMakesNoPass) {
  engine::Game game;
  auto& pass = game.Create("eye").AddComponent<CameraShaderTest>();
  // The name has to be set before the first frame, since that is when the pass looks for its
  // shader.
  pass.m_shader = "no such shader";
  game.Frame(kFrame);
  EXPECT_FALSE(pass.cameraShaderMaterial);
  EXPECT_FALSE(pass.object().GetComponent<engine::render::ImageEffect>());
}

TEST(DemoScene, ThePictureLeftOfTheSweepIsTurnedInsideOut) {
  // SDL reads the driver name when its video starts, so this must come before the window is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The render system keeps a pointer to the window, which must outlive the game; a static does.
  static engine::render::Window window({.width = 160, .height = 90, .hidden = true});
  Demo demo;
  auto& render = demo.game.AddSystem(std::make_unique<engine::render::RenderSystem>(&window));
  constexpr int kWidth = 160, kHeight = 90;
  render.SetResolution(kWidth, kHeight);
  demo.game.Frame(kFrame);

  const std::string path = (std::filesystem::path(::testing::TempDir()) / "demo_scene_sweep.png").string();
  // A picture left by an earlier run could otherwise be read in place of a new one.
  std::filesystem::remove(path);
  render.Capture(path);
  // The capture is only requested above; this frame draws the picture and writes the file.
  demo.game.Frame(kFrame);
  const auto shot = engine::render::Texture::FromPng(path);
  const Vec4 sky = demo.eye().GetComponent<engine::render::Camera>()->clear_colour;
  const Vec4 left = shot->Pixel(4, 2), right = shot->Pixel(kWidth - 5, 2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(right[k], sky[k], 0.02f) << "channel " << k;
    EXPECT_NEAR(left[k], 1 - sky[k], 0.02f) << "channel " << k;
  }
  // Just right of the sweep, the red ball as it is.
  const Vec3 centre = demo.eye().GetComponent<engine::render::Camera>()->WorldToScreenPoint(
      demo.ball().transform().position());
  // Screen points count up from the bottom and image rows down from the top, so a height of 40
  // becomes row 90 - 1 - 40 = 49.
  const Vec4 ball = shot->Pixel(static_cast<int>(centre.x) + 3, kHeight - 1 - static_cast<int>(centre.y));
  EXPECT_GT(ball.r, ball.g + 0.2f) << ball.r << " " << ball.g << " " << ball.b;
}

}  // namespace

/*
 * Sends key events, pauses and frames to small scripts and reads what they did to the pointer, the
 * forecast, the meshes or a transform. Desk supplies the keyboard for the key-driven scripts, and
 * Viewed supplies a camera and a render system for the one that depends on being seen. Scripts
 * react during a frame, so a key event must be followed by one before its result is read.
 */
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "core/util/animators.h"
#include "core/util/debug_scripts.h"
#include "core/util/pointer_scripts.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"

namespace {

using engine::input::Key;
using engine::input::KeyEvent;

constexpr float kFrame = 0.02f;

// A game with keyboard input and nothing else.
struct Desk {
  engine::Game game;
  // The game owns the input system; the reference is kept so that tests can feed it events and
  // read the pointer's state.
  engine::input::Input& input = game.AddSystem(std::make_unique<engine::input::Input>());

  void Press(engine::input::Key key, bool down) { input.HandleEvent(KeyEvent{key, down}); }
  // Down in one frame, up in the next.
  void Tap(engine::input::Key key) {
    // Each change gets its own frame, so a script that looks at the keys once a frame sees both
    // the press and the release.
    Press(key, true);
    game.Frame(kFrame);
    Press(key, false);
    game.Frame(kFrame);
  }
};

TEST(HideMouse, EachEscapeLetsThePointerGoOrTakesItBack) {
  Desk desk;
  auto& hide = desk.game.Create("pointer").AddComponent<HideMouse>();
  desk.game.Frame(kFrame);
  EXPECT_TRUE(desk.input.cursor_locked());
  EXPECT_FALSE(desk.input.cursor_visible());

  desk.Tap(Key::Escape);
  EXPECT_FALSE(hide.MouseToggle);
  EXPECT_FALSE(desk.input.cursor_locked());
  EXPECT_TRUE(desk.input.cursor_visible());

  // Holding the key is one press, however long it lasts.
  desk.Press(Key::Escape, true);
  // The even count matters: a script that toggled on every held frame would switch four times, end
  // where it began and fail the check below. An odd count would hide that.
  for (int i = 0; i < 4; ++i) desk.game.Frame(kFrame);
  desk.Press(Key::Escape, false);
  desk.game.Frame(kFrame);
  EXPECT_TRUE(hide.MouseToggle) << "two escapes leave it as it started";
  EXPECT_TRUE(desk.input.cursor_locked());
  EXPECT_FALSE(desk.input.cursor_visible());
}

TEST(ReadyScene, CapturesThePointerAndQuitsOnlyWhileEscapeIsHeld) {
  Desk desk;
  desk.game.Create("ready").AddComponent<ReadyScene>();
  // Another key must not quit, so the request is still unset after this tap.
  desk.Tap(Key::Q);
  EXPECT_TRUE(desk.input.cursor_locked());
  EXPECT_FALSE(desk.input.cursor_visible());
  EXPECT_FALSE(desk.game.quit_requested());
  desk.Press(Key::Escape, true);
  desk.game.Frame(kFrame);
  desk.game.Frame(kFrame);
  EXPECT_TRUE(desk.game.quit_requested());
}

TEST(RandomWeather, RGivesEveryForecastFromOneToTwelveAndNothingElse) {
  Desk desk;
  // The weather object has to exist before the script is added, as the link between them is
  // checked right after that, before any frame.
  auto& weather = desk.game.Create(RandomWeather::kWeatherObjectName).AddComponent<engine::WeatherSystem>();
  auto& key = desk.game.Create("weather key").AddComponent<RandomWeather>();
  EXPECT_EQ(key.weatherSystemScript, &weather);

  std::set<int> seen;
  int changes = 0;
  // With even draws, the chance that a given forecast is missed in 400 presses is (11/12)^400, far
  // below one in a billion.
  for (int i = 0; i < 400; ++i) {
    const int before = weather.forecast();
    desk.Tap(Key::R);
    seen.insert(weather.forecast());
    changes += weather.forecast() != before;
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // A draw outside 1..12 would be refused and leave the forecast as it was far
  // more often than the one draw in twelve that repeats it.
  EXPECT_GT(changes, 400 * 0.85);

  const int held = weather.forecast();
  for (int i = 0; i < 20; ++i) desk.game.Frame(kFrame);
  EXPECT_EQ(weather.forecast(), held) << "only the key changes it";
}

TEST(RandomWeather, WithoutAWeatherSystemTheKeyDoesNothing) {
  Desk desk;
  auto& key = desk.game.Create("weather key").AddComponent<RandomWeather>();
  desk.Tap(Key::R);
  // The link stays null, and the key press before this has to cope with that.
  EXPECT_FALSE(key.weatherSystemScript);
}

TEST(BugFix, PauseAndResumeHandEveryShownSkinnedMeshToTheRendererAgain) {
  engine::Game game;
  auto make = [&](const char* name, bool skinned) {
    auto mesh = engine::render::MeshBuilder().Box(engine::Vec3{1}).Build();
    if (skinned) {
      // Bone data is what makes this mesh a skinned one; each vertex hangs wholly on bone 0.
      mesh->bone_indices.assign(mesh->vertex_count(), {0, 0, 0, 0});
      mesh->bone_weights.assign(mesh->vertex_count(), {1, 0, 0, 0});
    }
    game.Create(name).AddComponent<engine::render::MeshRenderer>(mesh, nullptr);
    // The mesh is shared with its renderer, so the test can watch its version after the renderer
    // has it.
    return mesh;
  };
  auto body = make("body", true);
  auto hidden_body = make("hidden body", true);
  auto crate = make("crate", false);
  game.Find("hidden body")->SetActive(false);
  game.Create("fix").AddComponent<bugFix>();
  game.Frame(kFrame);

  game.SetApplicationPaused(true);
  // Versions start at 0 and go up by one on the pause and again on the resume, so a mesh still at
  // 0 was passed over both times.
  EXPECT_EQ(body->version(), 1u);
  game.SetApplicationPaused(false);
  EXPECT_EQ(body->version(), 2u);
  EXPECT_EQ(hidden_body->version(), 0u);
  EXPECT_EQ(crate->version(), 0u);
}

// A camera at the origin looking along +Z works out what it sees; nothing is drawn.
struct Viewed {
  engine::Game game;
  engine::render::RenderSystem& render =
      game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
  Viewed() {
    engine::Object& eye = game.Create("eye");
    eye.SetTag(engine::render::kMainCameraTag);
    eye.AddComponent<engine::render::Camera>();
  }
  RotationY& Spinner(engine::Vec3 at) {
    engine::Object& sign = game.Create("sign");
    sign.transform().SetPosition(at);
    auto& mesh = sign.AddComponent<engine::render::MeshRenderer>(
        engine::render::MeshBuilder().Box(engine::Vec3{1}).Build(), nullptr);
    auto& spin = sign.AddComponent<RotationY>();
    spin.mesh = &mesh;
    return spin;
  }
};

TEST(RotationY, SpinsAHundredDegreesASecondOnlyWhileSeen) {
  Viewed view;
  // Tilted, so a turn about the world's vertical would differ from its own.
  RotationY& ahead = view.Spinner({0, 0, 5});
  ahead.transform().SetEuler({30, 0, 0});
  RotationY& behind = view.Spinner({0, 0, -5});
  view.game.Frame(kFrame);  // visibility is known from the first drawing stage on
  // Taken after the first frame, so a turn made in that frame, or the lack of one, does not count
  // towards the ten measured below.
  const engine::Quat start = ahead.transform().rotation();
  for (int i = 0; i < 10; ++i) view.game.Frame(kFrame);

  // Ten frames of 0.02 s at 100 degrees a second make 20 degrees; multiplying on the right turns
  // about the sign's own up.
  const engine::Quat expected = start * engine::AngleAxis(100 * 10 * kFrame, engine::kUp);
  EXPECT_NEAR(std::abs(glm::dot(ahead.transform().rotation(), expected)), 1, 1e-5);
  // Compared with the untouched rotation, not with one taken later, so the sign behind the camera
  // may not have turned in the first frame either.
  EXPECT_NEAR(std::abs(glm::dot(behind.transform().rotation(), engine::kIdentity)), 1, 1e-6);
}

}  // namespace

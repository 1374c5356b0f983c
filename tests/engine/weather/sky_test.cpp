/*
 * Runs the sky, the weather clock, the rain and a blob shadow in a small world and checks what
 * they leave behind: the sun and moon objects, the light and shadow settings in the render system,
 * the clouds and the particles. A test sets the hour or the forecast on the clock and then runs
 * frames, in which the sky carries the change over. A day length of 0 keeps the hour fixed where a
 * test needs it steady.
 */
#include "engine/weather/sky.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/weather/blob_shadow.h"
#include "engine/weather/precipitation.h"
#include "engine/weather/weather_system.h"

namespace engine {
namespace {

// A ground, a roof over the camera, the clock and the sky; nothing is drawn.
struct Town {
  // Declared first, because the references below are initialised from it in the order of
  // declaration.
  Game game;
  render::RenderSystem& render;
  WeatherSystem& clock;
  Sky* sky = nullptr;

  // The comma expression adds the physics world first and then yields the render system for the
  // reference.
  Town()
      : render((game.AddSystem(std::make_unique<PhysicsWorld>()),
                game.AddSystem(std::make_unique<render::RenderSystem>(nullptr)))),
        clock(game.Create("WeatherSystem").AddComponent<WeatherSystem>()) {
    Box({0, -0.1f, 0}, {200, 0.2f, 200});
    // The roof covers x and z from -6 to 6 at a height of about 4, with the camera under its
    // middle.
    Box({0, 4, 0}, {12, 0.3f, 12});  // a shelter 12 wide around the origin
    Object& eye = game.Create("Main Camera");
    eye.SetTag(render::kMainCameraTag);
    eye.transform().SetPosition({0, 1.7f, 0});
    eye.AddComponent<render::Camera>();
    sky = &game.Create("Sky").AddComponent<Sky>();
  }
  void Box(Vec3 at, Vec3 size) {
    Object& o = game.Create("Box");
    o.SetLayer(Layers::kTerrain);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>().size = size;
  }
  void Run(float seconds) {
    // Runs whole frames of a thirtieth of a second, so even 0.1 s gives several for a change to
    // take effect.
    for (float t = 0; t < seconds; t += 1 / 30.f) game.Frame(1 / 30.f);
  }
};

TEST(Sky, TheSunAndTheSceneLightFollowTheHour) {
  Town town;
  town.clock.day_length = 0;  // the clock stands still
  town.clock.SetClock(8, 0);
  town.Run(0.1f);
  Object* sun = town.game.Find("Sun");
  ASSERT_TRUE(sun);
  const Vec3 morning = sun->transform().local_position();
  EXPECT_GT(morning.y, 0);
  EXPECT_GT(morning.x, 0) << "in the east";
  // The sun's position serves as a direction towards it, and light travels the opposite way, hence
  // the minus.
  EXPECT_GT(glm::dot(town.render.sun().direction, -Normalized(morning)), 0.99f) << "the light comes from it";

  town.clock.SetClock(17, 0);
  town.Run(0.1f);
  EXPECT_LT(sun->transform().local_position().x, 0) << "in the west";

  town.clock.SetClock(23, 0);
  town.Run(0.1f);
  // The sun is switched off at night and not destroyed, so the pointer found in the morning still
  // holds.
  EXPECT_FALSE(sun->active_self());
  EXPECT_TRUE(town.game.Find("Moon"));
  EXPECT_GT(town.render.sun().ambient.b, town.render.sun().ambient.r) << "a blue night";
}

TEST(Sky, SunShadowsOnlyByDayAndAtTheChosenResolution) {
  Town town;
  town.clock.day_length = 0;
  // Shadows need both the setting and daylight. The last two cases show that the resolution
  // follows the quality even while shadows are off.
  const struct {
    bool on;
    ShadowQuality quality;
    int hour;
    bool shadows;
    int resolution;
  } cases[] = {{true, ShadowQuality::Low, 12, true, 512},
               {true, ShadowQuality::Medium, 12, true, 1024},
               {true, ShadowQuality::High, 12, true, 2048},
               {true, ShadowQuality::High, 23, false, 2048},
               {false, ShadowQuality::High, 12, false, 2048}};
  for (const auto& c : cases) {
    town.clock.cast_shadows = c.on;
    town.clock.shadow_quality = c.quality;
    town.clock.SetClock(c.hour, 0);
    town.Run(0.1f);
    EXPECT_EQ(town.render.shadows().enabled, c.shadows) << c.hour << " " << c.resolution;
    EXPECT_EQ(town.render.shadows().resolution, c.resolution);
  }
}

TEST(Sky, CloudierForecastsShowMoreClouds) {
  Town town;
  // Starting at -1 lets the clear forecast pass with no clouds at all.
  int shown = -1;
  // The codes go from the clearest to the cloudiest, which is not their numeric order.
  for (int code : {3, 2, 4, 5}) {
    town.clock.SetForecast(code);
    town.Run(0.1f);
    EXPECT_GT(town.sky->clouds_shown(), shown) << code;
    shown = town.sky->clouds_shown();
  }
}

TEST(Sky, AStormFlashesNowAndThenAndOtherRainNever) {
  for (int code : {11, 9}) {
    Town town;
    town.clock.day_length = 0;
    town.clock.SetClock(14, 0);
    town.clock.SetForecast(code);
    town.Run(0.1f);
    // The ambient light before the count is the level that flashes are measured against. The clock
    // stands still, so a change of hour cannot shift it.
    const float steady = town.render.sun().ambient.r;
    int flashes = 0;
    for (int frame = 0; frame < 30 * 30; ++frame) {
      town.game.Frame(1 / 30.f);
      // This counts bright frames, not separate flashes: one that lasts three frames adds 3.
      // Thirty seconds make 900 frames, so the limit below is 90, a tenth of the time.
      flashes += town.render.sun().ambient.r > steady + 0.2f;
    }
    if (code == 11) {
      EXPECT_GT(flashes, 2) << "in thirty seconds of storm";
      EXPECT_LT(flashes, 30 * 30 / 10) << "flashes, not a light left on";
    } else {
      EXPECT_EQ(flashes, 0);
    }
  }
}

TEST(Precipitation, NoRainFallsUnderARoof) {
  Town town;
  town.clock.SetForecast(9);
  // Three seconds give the first drops time to fall past the roof to the ground.
  town.Run(3);
  const ParticleEmitter* rain = town.sky->precipitation()->rain_emitter();
  int sheltered = 0, below_roof_outside = 0;
  for (int i = 0; i < rain->alive(); ++i) {
    const Vec3 p = rain->particles()[static_cast<size_t>(i)].position;
    // A drop at (5, 2, 0) is under the roof; one at (7, 2, 0) is beside it and goes into the
    // second count.
    const bool under = std::abs(p.x) < 6 && std::abs(p.z) < 6 && p.y < 4;
    sheltered += under;
    below_roof_outside += !under && p.y < 4 && p.y > 0;
  }
  EXPECT_GT(rain->alive(), 500) << "it pours";
  EXPECT_EQ(sheltered, 0);
  // Without this check the test would also pass if the rain ended at roof height everywhere.
  EXPECT_GT(below_roof_outside, 50) << "beside the shelter it rains down to the ground";

  town.clock.SetForecast(3);
  // The drops already in the air need this time to go.
  town.Run(2);
  EXPECT_EQ(rain->alive(), 0) << "and it stops when the weather clears";
}

TEST(BlobShadow, LiesOnTheGroundUnderTheBodyAndGoesWhenThereIsNone) {
  Town town;
  Object& body = town.game.Create("Body");
  body.transform().SetPosition({20, 0.5f, 20});
  auto& blob = body.AddComponent<BlobShadow>();
  town.Run(0.1f);
  ASSERT_TRUE(blob.patch());
  EXPECT_TRUE(blob.patch()->active_self());
  // The patch lies at the ground's height of 0, not at the body's 0.5; the tolerance leaves room
  // for a small gap above the surface.
  EXPECT_NEAR(blob.patch()->transform().position().y, 0, 0.05f);
  EXPECT_NEAR(blob.patch()->transform().position().x, 20, 1e-3f);

  // The ground ends at x = 100, so nothing lies below the body here.
  body.transform().SetPosition({500, 0.5f, 0});  // off the edge of the world
  town.Run(0.1f);
  EXPECT_FALSE(blob.patch()->active_self());
}

}  // namespace
}  // namespace engine

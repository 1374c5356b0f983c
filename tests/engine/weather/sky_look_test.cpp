#include "engine/weather/sky_look.h"

#include <gtest/gtest.h>

#include "engine/weather/weather_system.h"

namespace engine {
namespace {

float Brightness(Vec3 c) { return (c.r + c.g + c.b) / 3; }

TEST(SkyLook, TheSunRisesInTheEastCrossesTheSouthAndSetsInTheWest) {
  const struct {
    float hours;
    bool up;
  } hours[] = {{3, false}, {6.5f, true}, {9, true}, {12.5f, true}, {16, true}, {18.5f, true}, {21, false}};
  float highest = -1;
  for (const auto& h : hours) {
    const SkyLook look = LookAt(h.hours, 3);
    EXPECT_EQ(look.toward_sun.y > 0, h.up) << h.hours;
    highest = std::max(highest, look.toward_sun.y);
  }
  EXPECT_GT(LookAt(7, 3).toward_sun.x, 0.5f) << "morning sun in the east";
  EXPECT_LT(LookAt(18, 3).toward_sun.x, -0.5f) << "evening sun in the west";
  EXPECT_GT(LookAt(12.5f, 3).toward_sun.z, 0.3f) << "midday sun in the south";
  EXPECT_FLOAT_EQ(highest, LookAt(12.5f, 3).toward_sun.y) << "highest at midday";
  // By day the light comes from the sun, by night from the moon.
  EXPECT_GT(glm::dot(LookAt(10, 3).light_direction, -LookAt(10, 3).toward_sun), 0.99f);
  EXPECT_GT(glm::dot(LookAt(23, 3).light_direction, -LookAt(23, 3).toward_moon), 0.99f);
  EXPECT_GT(LookAt(23, 3).toward_moon.y, 0);
}

TEST(SkyLook, NightIsBlueAndNeverTooDarkToPlay) {
  for (float hours : {20.f, 23.f, 1.f, 4.f}) {
    for (int code = 1; code <= 12; ++code) {
      const SkyLook night = LookAt(hours, code);
      EXPECT_LT(night.daylight, 0.05f) << hours;
      EXPECT_GT(night.ambient.b, night.ambient.r) << "blue, at " << hours << " code " << code;
      EXPECT_GT(night.zenith.b, night.zenith.r) << hours << " code " << code;
      // The shade tone lights a surface turned from the moon: half as bright as the day's at least.
      EXPECT_GT(Brightness(night.ambient), 0.5f * Brightness(LookAt(12, 3).ambient))
          << hours << " code " << code;
    }
  }
  const SkyLook dusk = LookAt(18.5f, 3);
  EXPECT_GT(dusk.dusk, 0.3f);
  EXPECT_GT(dusk.horizon.r, dusk.horizon.b) << "a warm horizon at sunset";
  EXPECT_GT(LookAt(12, 3).horizon.b, LookAt(12, 3).horizon.r) << "and a blue one at noon";
}

// Each forecast code brings its own weather, and that weather shows.
TEST(SkyLook, EachForecastCodeGivesItsWeather) {
  const struct {
    int code;
    Weather weather;
  } codes[] = {{1, Weather::Foggy},        {2, Weather::MostlyClear},   {3, Weather::Clear},
               {4, Weather::PartlyCloudy}, {5, Weather::MostlyCloudy},  {6, Weather::FallLeaves},
               {7, Weather::LightRain},    {8, Weather::HeavyRain},     {9, Weather::HeavyRain},
               {10, Weather::LightSnow},   {11, Weather::ThunderStorm}, {12, Weather::HeavySnow}};
  for (const auto& c : codes) {
    EXPECT_EQ(WeatherOf(c.code), c.weather) << c.code;
    const WeatherLook w = LookOf(c.weather);
    EXPECT_EQ(w.rain > 0, WeatherSystem::IsWet(c.code)) << c.code;
    EXPECT_EQ(w.snow > 0, WeatherSystem::IsSnowy(c.code)) << c.code;
    EXPECT_EQ(w.thunder, c.code == 11) << c.code;
    EXPECT_EQ(w.leaves > 0, c.code == 6) << c.code;
    EXPECT_EQ(w.fog >= 1, c.code == 1) << c.code;
  }
  EXPECT_EQ(WeatherOf(0), Weather::Clear);
  EXPECT_EQ(WeatherOf(13), Weather::Clear);
  // More cloud from clear to mostly cloudy, heavier falls than light ones.
  const Weather cloudier[] = {Weather::Clear, Weather::MostlyClear, Weather::PartlyCloudy,
                              Weather::MostlyCloudy};
  for (int i = 1; i < 4; ++i) EXPECT_GT(LookOf(cloudier[i]).cloud_cover, LookOf(cloudier[i - 1]).cloud_cover);
  EXPECT_GT(LookOf(Weather::HeavyRain).rain, LookOf(Weather::LightRain).rain);
  EXPECT_GT(LookOf(Weather::HeavySnow).snow, LookOf(Weather::LightSnow).snow);
  // A fog closes in; an overcast sky dims the sun and its shadows.
  EXPECT_LT(LookAt(12, 1).fog_end, LookAt(12, 3).fog_end / 4);
  EXPECT_LT(Brightness(LookAt(12, 8).light_colour), Brightness(LookAt(12, 3).light_colour));
  EXPECT_LT(LookAt(12, 8).shadow_strength, LookAt(12, 3).shadow_strength);
  // A lightning flash lights the whole scene.
  EXPECT_GT(Brightness(LookAt(14, 11, 1).ambient), Brightness(LookAt(14, 11, 0).ambient) + 0.2f);
}

}  // namespace
}  // namespace engine

#include "engine/weather/sky_look.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSunrise = 6, kSunset = 19;  // the clock's night is 19:00 to 6:00
constexpr float kSunHighest = 62;            // degrees above the horizon at midday
constexpr float kMoonHighest = 48;

// Day colours. Night stays blue and light enough to play in: the moon lights
// the town and the shade never falls below a cool mid tone.
constexpr Vec3 kDayZenith{0.33f, 0.60f, 0.95f}, kDayHorizon{0.74f, 0.87f, 0.99f};
constexpr Vec3 kDuskZenith{0.40f, 0.42f, 0.72f}, kDuskHorizon{1.0f, 0.62f, 0.40f};
constexpr Vec3 kNightZenith{0.08f, 0.14f, 0.36f}, kNightHorizon{0.20f, 0.30f, 0.58f};
constexpr Vec3 kOvercastSky{0.64f, 0.67f, 0.72f};
constexpr Vec3 kNoonSun{1.0f, 0.97f, 0.92f}, kLowSun{1.0f, 0.74f, 0.52f};
constexpr Vec3 kMoonlight{0.52f, 0.60f, 0.88f};
constexpr Vec3 kDayAmbient{0.88f, 0.90f, 1.0f}, kNightAmbient{0.60f, 0.68f, 0.98f};
constexpr Vec3 kFlash{0.9f, 0.95f, 1.0f};
constexpr Vec3 kNightCloud{0.30f, 0.35f, 0.52f};
constexpr Vec3 kMist{0.84f, 0.86f, 0.88f};

float Smooth(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// A body that rises in the east (+X), crosses the south (+Z) and sets in the
// west, over `share` 0..1 of its time up; below the horizon outside it.
Vec3 Arc(float share, float highest_degrees) {
  const float phi = kPi * share;
  const float elevation = highest_degrees * kPi / 180 * std::sin(phi);
  return Normalized(
      {std::cos(phi) * std::cos(elevation), std::sin(elevation), std::sin(phi) * std::cos(elevation)});
}

constexpr std::array<Weather, 13> kByCode = {
    Weather::Clear,         // no code 0
    Weather::Foggy,         // 1
    Weather::MostlyClear,   // 2
    Weather::Clear,         // 3
    Weather::PartlyCloudy,  // 4
    Weather::MostlyCloudy,  // 5
    Weather::FallLeaves,    // 6
    Weather::LightRain,     // 7
    Weather::HeavyRain,     // 8
    Weather::HeavyRain,     // 9
    Weather::LightSnow,     // 10
    Weather::ThunderStorm,  // 11
    Weather::HeavySnow,     // 12
};

}  // namespace

Weather WeatherOf(int code) {
  return code >= 1 && code < static_cast<int>(kByCode.size()) ? kByCode[static_cast<size_t>(code)]
                                                              : Weather::Clear;
}

WeatherLook LookOf(Weather weather) {
  switch (weather) {
    case Weather::Clear:
      return {0.05f, 0, 0, 0, 0, 0, false};
    case Weather::MostlyClear:
      return {0.25f, 0.05f, 0, 0, 0, 0, false};
    case Weather::PartlyCloudy:
      return {0.5f, 0.15f, 0, 0, 0, 0, false};
    case Weather::MostlyCloudy:
      return {0.85f, 0.45f, 0, 0, 0, 0.1f, false};
    case Weather::Foggy:
      return {0.6f, 0.55f, 0, 0, 0, 1, false};
    case Weather::LightRain:
      return {0.9f, 0.6f, 0.35f, 0, 0, 0.3f, false};
    case Weather::HeavyRain:
      return {1, 0.8f, 1, 0, 0, 0.5f, false};
    case Weather::ThunderStorm:
      return {1, 0.95f, 1, 0, 0, 0.5f, true};
    case Weather::LightSnow:
      return {0.9f, 0.5f, 0, 0.35f, 0, 0.3f, false};
    case Weather::HeavySnow:
      return {1, 0.7f, 0, 1, 0, 0.6f, false};
    case Weather::FallLeaves:
      return {0.3f, 0.1f, 0, 0, 1, 0, false};
  }
  return {};
}

SkyLook LookAt(float hours, int forecast_code, float flash) {
  SkyLook look;
  look.weather = LookOf(WeatherOf(forecast_code));
  const WeatherLook& w = look.weather;
  hours = std::fmod(std::fmod(hours, 24.f) + 24.f, 24.f);

  // The sun is up from sunrise to sunset; the moon the rest of the time.
  look.toward_sun = Arc((hours - kSunrise) / (kSunset - kSunrise), kSunHighest);
  const float night_hours = hours >= kSunset ? hours - kSunset : hours + 24 - kSunset;
  look.toward_moon = Arc(night_hours / (24 - kSunset + kSunrise), kMoonHighest);
  if (hours < kSunrise || hours > kSunset) look.toward_sun.y = -std::abs(look.toward_sun.y) - 0.2f;
  look.toward_sun = Normalized(look.toward_sun);

  look.daylight =
      Smooth(kSunrise - 0.5f, kSunrise + 0.8f, hours) * (1 - Smooth(kSunset - 0.8f, kSunset + 0.3f, hours));
  const float sun_height = std::max(look.toward_sun.y, 0.f);
  look.dusk = look.daylight * (1 - Smooth(0, 0.4f, sun_height)) * (1 - w.overcast * 0.8f);
  // Between day and night the dusk colours take over, then the night's.
  const float twilight = std::max(look.dusk, 4 * look.daylight * (1 - look.daylight));
  look.zenith = Mix(Mix(kNightZenith, kDayZenith, look.daylight), kDuskZenith, twilight * 0.7f);
  look.horizon = Mix(Mix(kNightHorizon, kDayHorizon, look.daylight), kDuskHorizon, twilight);

  // Clouds grey the sky, but never below the night's own brightness.
  const float sky_light = 0.35f + 0.65f * look.daylight;
  look.zenith = Mix(look.zenith, kOvercastSky * sky_light, w.overcast * 0.85f);
  look.horizon = Mix(look.horizon, kOvercastSky * sky_light, w.overcast * 0.75f);

  const bool sun_lights = look.daylight >= 0.5f;
  look.light_direction = -(sun_lights ? look.toward_sun : look.toward_moon);
  const Vec3 sun = Mix(kNoonSun, kLowSun, 1 - Smooth(0.05f, 0.45f, sun_height));
  look.light_colour = Mix(kMoonlight, sun, look.daylight) * (1 - 0.4f * w.overcast);
  look.ambient = Mix(kNightAmbient, kDayAmbient, look.daylight) * (1 - 0.12f * w.overcast);
  look.shadow_strength = look.daylight * (1 - 0.8f * w.overcast);

  const Vec3 white_cloud = Mix(Vec3{1}, Vec3{0.58f, 0.6f, 0.66f}, w.overcast);
  look.cloud_colour =
      Mix(white_cloud * Mix(kNightCloud, Vec3{1}, look.daylight), kDuskHorizon, look.dusk * 0.6f);

  // A clear day's haze only softens the far hills; weather closes the fog in,
  // and in a real fog the whole sky is the mist.
  const float mist = std::clamp((w.fog - 0.6f) / 0.4f, 0.f, 1.f);
  look.fog_colour =
      Mix(look.horizon, Mix(kOvercastSky, kMist, mist) * sky_light, std::max(w.fog * 0.5f, mist * 0.9f));
  look.zenith = Mix(look.zenith, look.fog_colour, mist * 0.85f);
  look.horizon = Mix(look.horizon, look.fog_colour, mist);
  look.cloud_colour = Mix(look.cloud_colour, look.fog_colour, mist * 0.6f);
  look.fog_start = 90 + (3 - 90) * w.fog;
  look.fog_end = 420 + (42 - 420) * w.fog;

  if (flash > 0) {
    const float f = std::clamp(flash, 0.f, 1.f);
    look.light_colour = Mix(look.light_colour, kFlash * 1.6f, f);
    look.ambient = Mix(look.ambient, kFlash * 1.3f, f);
    look.zenith = Mix(look.zenith, kFlash, f * 0.7f);
    look.horizon = Mix(look.horizon, kFlash, f * 0.7f);
    look.cloud_colour = Mix(look.cloud_colour, kFlash, f);
  }
  return look;
}

}  // namespace engine

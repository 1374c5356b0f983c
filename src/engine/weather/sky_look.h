#pragma once
// What the sky looks like at an hour under a forecast: where the sun and the
// moon stand, the light they give, the sky's colours, the fog, the clouds and
// what falls. Worked out from the two alone, so a picture of 18:30 in the rain
// is always the same picture.

#include "engine/scene/math.h"

namespace engine {

// The eleven weathers the forecast codes name.
enum class Weather {
  Clear,
  MostlyClear,
  PartlyCloudy,
  MostlyCloudy,
  Foggy,
  LightRain,
  HeavyRain,
  ThunderStorm,
  LightSnow,
  HeavySnow,
  FallLeaves,
};

// The weather of a forecast code 1 to 12; any other code is clear.
Weather WeatherOf(int forecast_code);

// What a weather does, each 0 none to 1 the most.
struct WeatherLook {
  float cloud_cover = 0;  // share of the sky's clouds shown
  float overcast = 0;     // how grey the sky and how dim the sun
  float rain = 0;
  float snow = 0;
  float leaves = 0;
  float fog = 0;
  bool thunder = false;
};
WeatherLook LookOf(Weather weather);

struct SkyLook {
  Vec3 toward_sun{0, 1, 0};  // unit; below the horizon at night
  Vec3 toward_moon{0, -1, 0};
  float daylight = 1;  // 0 night to 1 day; between them at dawn and dusk
  float dusk = 0;      // how much of the low sun's glow colours the sky
  // The light of the scene: the sun by day, the moon by night.
  Vec3 light_direction{0, -1, 0};  // the way the light travels
  Vec3 light_colour{1};
  Vec3 ambient{1};
  Vec3 zenith{0.4f, 0.6f, 0.9f};
  Vec3 horizon{0.7f, 0.8f, 0.9f};
  Vec3 cloud_colour{1};
  Vec3 fog_colour{0.7f};
  float fog_start = 80;  // metres
  float fog_end = 400;
  float shadow_strength = 1;  // how dark the sun's shadows may be
  WeatherLook weather;
};

// `hours` 0 to 24 with the fraction; `flash` 0..1 is a lightning flash's brightness now.
SkyLook LookAt(float hours, int forecast_code, float flash = 0);

}  // namespace engine

#pragma once
// The time of day, the calendar and the forecast of the town. The clock runs on
// scaled time at a pace given as the real minutes that 24 clock hours would take:
// one pace by day, another by night (19:00 to 6:00). The Sky shows it.

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

struct Date {
  int year = 2026;
  int month = 4;  // 1..12
  int day = 6;    // 1..31
};

// The sun's own shadows: texels along the side of its depth picture.
enum class ShadowQuality { Low = 512, Medium = 1024, High = 2048 };

class WeatherSystem final : public Component {
 public:
  static constexpr int kNightStartHour = 19;
  static constexpr int kNightEndHour = 6;
  static constexpr int kMinutesPerDay = 24 * 60;
  static constexpr int kFirstForecast = 1;
  static constexpr int kLastForecast = 12;

  // Day and night pace: real minutes for 24 clock hours at that pace.
  float day_length = 45;
  float night_length = 0.5f;
  // Birds and schoolyard by day; switched by the day's phase.
  bool day_sounds = true;
  // The sun casts real shadows by day while this is on; people's blobs are always there.
  bool cast_shadows = false;
  ShadowQuality shadow_quality = ShadowQuality::Medium;

  // The clock as a fraction of the day it was last set to; writing it sets the clock.
  float start_time() const { return start_time_; }
  void SetStartTime(float fraction_of_day);
  // Sets the clock to a time of day, for scenes and tests.
  void SetClock(int hour, int minute);

  int hour() const;                                                  // 0..23
  float hours() const { return static_cast<float>(minutes_ / 60); }  // 0..24 with the fraction
  int minute() const;                                                // 0..59
  bool IsNight() const;

  const Date& date() const { return date_; }
  void SetDate(Date date) { date_ = date; }

  // Forecast codes 1 to 12; anything else is refused and the forecast stays.
  int forecast() const { return forecast_; }
  bool SetForecast(int code);
  std::string_view weather_name() const { return WeatherName(forecast_); }
  static std::string_view WeatherName(int code);
  static bool IsWet(int code);    // rain of any kind: never at freezing
  static bool IsSnowy(int code);  // snow of any kind: never above freezing
  // Degrees Fahrenheit from the season, the hour and the weather.
  float temperature() const;

  // Moves the clock on by `scaled_seconds`, never by more than one clock minute,
  // so every minute is seen by some frame and no bell is skipped.
  void Advance(float scaled_seconds);

 private:
  void OnFrame(float dt) override { Advance(dt); }
  void NextDay();

  double minutes_ = 8 * 60;  // minutes since midnight, 0..1440
  float start_time_ = 8.0f / 24;
  int forecast_ = 3;
  Date date_;
};

}  // namespace engine

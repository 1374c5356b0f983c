/*
 * Keeps the clock as one count of minutes since midnight, from which the hour, the minute, night
 * and the temperature are worked out on request. Each frame Advance turns scaled seconds into
 * clock minutes at the day or night pace, and on reaching midnight it carries over into the
 * calendar through NextDay. The forecast is independent of the clock and changes only through
 * SetForecast, whose range check lets temperature index the tables by the stored code.
 */
#include "engine/weather/weather_system.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::array<std::string_view, WeatherSystem::kLastForecast + 1> kWeatherNames = {
    "",                            // no code 0
    "Foggy",                       // 1
    "Mostly Clear",                // 2
    "Clear",                       // 3
    "Partly Cloudy",               // 4
    "Mostly Cloudy",               // 5
    "Falling Fall Leaves",         // 6
    "Light Rain",                  // 7
    "Heavy Rain (No Thunder)",     // 8
    "Heavy Rain (No Thunder)",     // 9: the same rain on a colder day
    "Light Snow",                  // 10
    "Heavy Rain & Thunder Storm",  // 11
    "Heavy Snow",                  // 12
};

// Mean noon temperature of each month, degrees Fahrenheit.
constexpr std::array<float, 12> kMonthNoon = {41, 43, 51, 61, 70, 77, 84, 86, 79, 68, 57, 46};
// How far each forecast moves the temperature from the season's mean.
constexpr std::array<float, WeatherSystem::kLastForecast + 1> kWeatherOffset = {0,  -4, 2,  3,   1,  -1, -3,
                                                                                -4, -5, -7, -12, -6, -20};
constexpr float kDailySwing = 8;    // noon is this much warmer than the mean, 2:00 as much colder
constexpr float kWetFloor = 34;     // rain never falls at freezing
constexpr float kSnowCeiling = 31;  // snow never falls above it
constexpr float kMinutesPerHour = 60;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, since it indexes the table unchecked. February 2028 gives 29 days,
// February 2100 gives 28.
int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

}  // namespace

void WeatherSystem::SetStartTime(float fraction_of_day) {
  // Taking off the floor wraps other days into this one, negative ones too: 1.25 becomes 0.25 and
  // -0.25 becomes 0.75.
  float fraction = fraction_of_day - std::floor(fraction_of_day);
  start_time_ = fraction;
  minutes_ = static_cast<double>(fraction) * kMinutesPerDay;
}

void WeatherSystem::SetClock(int hour, int minute) {
  // This call writes minutes_ as well, so it has to come before the whole number is stored; a
  // fraction rounded just short of 7:20 would read as minute 19.
  SetStartTime(static_cast<float>(hour * 60 + minute) / kMinutesPerDay);
  minutes_ = hour * 60 + minute;  // exact, not through the float fraction
}

int WeatherSystem::hour() const { return static_cast<int>(minutes_ / kMinutesPerHour) % 24; }
int WeatherSystem::minute() const { return static_cast<int>(minutes_) % 60; }

bool WeatherSystem::IsNight() const {
  int h = hour();
  return h >= kNightStartHour || h < kNightEndHour;
}

bool WeatherSystem::SetForecast(int code) {
  if (code < kFirstForecast || code > kLastForecast) return false;
  forecast_ = code;
  return true;
}

bool WeatherSystem::IsSnowy(int code) { return code == 10 || code == 12; }

std::string_view WeatherSystem::WeatherName(int code) {
  if (code < kFirstForecast || code > kLastForecast) return {};
  return kWeatherNames[static_cast<size_t>(code)];
}

bool WeatherSystem::IsWet(int code) { return (code >= 7 && code <= 9) || code == 11; }

float WeatherSystem::temperature() const {
  float mean = kMonthNoon[static_cast<size_t>(std::clamp(date_.month, 1, 12) - 1)];
  // Coldest at 2:00, warmest at 14:00.
  double hours = minutes_ / kMinutesPerHour;
  // The cosine is 1 at 2:00, so the swing runs from -8 there through 0 at 8:00 to +8 at 14:00. A
  // clear April day at 14:00 gives 61 + 8 + 3 = 72.
  float swing = -kDailySwing * static_cast<float>(std::cos((hours - 2) / 24 * 2 * M_PI));
  float t = mean + swing + kWeatherOffset[static_cast<size_t>(forecast_)];
  // The limits come after the sum so that they have the last word: light rain in January at 2:00
  // gives 41 - 8 - 4 = 29, raised to 34.
  if (IsWet(forecast_)) t = std::max(t, kWetFloor);
  if (IsSnowy(forecast_)) t = std::min(t, kSnowCeiling);
  return t;
}

void WeatherSystem::Advance(float scaled_seconds) {
  if (scaled_seconds <= 0) return;
  float length = IsNight() ? night_length : day_length;
  if (length <= 0) return;  // a stopped clock
  // A day_length of 45 gives 1440 / 2700, about 0.53 clock minutes a second; a night_length of 0.5
  // gives 48. What exceeds one minute in a step is dropped, not carried over.
  double minutes = scaled_seconds * (kMinutesPerDay / (length * 60.0));
  minutes_ += std::min(minutes, 1.0);
  if (minutes_ >= kMinutesPerDay) {
    // Subtracting, rather than setting zero, keeps the part of a minute past midnight.
    minutes_ -= kMinutesPerDay;
    NextDay();
  }
}

void WeatherSystem::NextDay() {
  // Each return stops the carry at the first unit that does not overflow; 31 December 2026 runs
  // through them all to 1 January 2027.
  if (++date_.day <= DaysInMonth(date_.year, date_.month)) return;
  date_.day = 1;
  if (++date_.month <= 12) return;
  date_.month = 1;
  ++date_.year;
}

}  // namespace engine

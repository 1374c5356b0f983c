/*
 * Carries the weather system's time one way, into the static Hour and Minute and from there to the
 * screen text and the clock object. OnStart first sets the weather system's date and day length
 * and, in game mode 1 with a save loaded, its start time. The icon takes a slower path:
 * OnUpdateICon raises a flag, OnFrame waits out a delay, and RefreshIcon picks the sprite by
 * weather name and temperature.
 */
#include "core/clock/weather_clock_disp.h"

#include <ctime>

#include <fmt/format.h>

#include "core/clock/clock.h"
#include "core/registry/variable_mgr.h"
#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/ui/text.h"
#include "engine/weather/weather_system.h"

namespace {

constexpr float kFreezingFahrenheit = 32;

engine::Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so a raw 124 and 3 give April 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

std::string WeatherClock_Disp::ClockString(int hour, int minute, bool twelve_hour, int year, int month,
                                           int day) {
  if (!twelve_hour) return fmt::format("Time:{}:{:02}", hour, minute);
  const bool morning = hour <= 12;
  // For example, 15:05 on 9 April 2024 gives "2024/4/9/PM 03:05".
  return fmt::format("{}/{}/{}/{}{:02}:{:02}", year, month, day, morning ? "AM " : "PM ",
                     morning ? hour : hour - 12, minute);
}

// The factors are 1/24 and 1/1440, so the result is a fraction of a day: 18:30 gives 0.75 +
// 0.0208, about 0.771.
float WeatherClock_Disp::StartTimeOf(int hour, int minute) {
  return static_cast<float>(hour) * 0.04166667f + static_cast<float>(minute) * 0.0006944444f;
}

// Searches the scene when the registry holds no weather system. The result can still be null, so
// callers test it.
engine::WeatherSystem* WeatherClock_Disp::Weather() const {
  if (VariableMgr::weatherScript) return VariableMgr::weatherScript.get();
  return game().FindObjectOfType<engine::WeatherSystem>();
}

void WeatherClock_Disp::OnStart() {
  engine::WeatherSystem* weather = Weather();
  if (!weather) return;
  weather->SetDate(Today());
  // Starting values: GameMgr::SetTimeSpeed later writes the day length of the current phase over
  // this one.
  weather->day_length = kDayLength;
  weather->night_length = kNightLength;
  if (SaveData::GameMode == 1 && SaveManager::m_data) {
    const KorvaneSaveData& record = *SaveManager::m_data;
    weather->SetStartTime(StartTimeOf(SanitizedDayHour(record), SanitizedDayMinute(record)));
  }
  // The last scene's hour must not reach the first frame of those who follow it.
  Hour = weather->hour();
  Minute = weather->minute();
}

void WeatherClock_Disp::OnFrame(float dt) {
  engine::WeatherSystem* weather = Weather();
  if (!weather) return;
  Hour = weather->hour();
  Minute = weather->minute();
  if (ClockText) {
    const engine::Date& d = weather->date();
    ClockText->text = ClockString(Hour, Minute, use12hourclock, d.year, d.month, d.day);
  }
  if (clockObj) {
    clockObj->minutes = Minute;
    clockObj->hour = Hour;
  }
  if (bUpdateIconFlag) {
    // Time counts only while a request is pending, and a further request does not restart the
    // wait. With frames of 0.25 s the refresh comes on the fifth, at 1.25 s, because the test is
    // strict.
    IconUpdateCount += dt;
    if (IconUpdateCount > kIconDelaySeconds) {
      RefreshIcon();
      IconUpdateCount = 0;
      bUpdateIconFlag = false;
    }
  }
}

void WeatherClock_Disp::OnUpdateICon() { bUpdateIconFlag = true; }

const engine::ui::Sprite* WeatherClock_Disp::IconFor(std::string_view name, float fahrenheit) const {
  if (name == "Foggy") return &FoggyWeatherIcon;
  if (name == "Light Rain") return &LightRainWeatherIcon;
  if (name == "Heavy Rain & Thunder Storm") return &ThunderStormsWeatherIcon;
  // The one name that also depends on temperature: 33 degrees gives the rain icon, 32 or less the
  // heavy snow icon.
  if (name == "Heavy Rain (No Thunder)")
    return fahrenheit > kFreezingFahrenheit ? &HeavyRainWeatherIcon : &HeavySnowWeatherIcon;
  if (name == "Light Snow") return &LightSnowWeatherIcon;
  if (name == "Heavy Snow") return &HeavySnowWeatherIcon;
  if (name == "Clear") return &ClearWeatherIcon;
  if (name == "Mostly Clear") return &MostlyClearWeatherIcon;
  if (name == "Partly Cloudy") return &PartlyCloudyWeatherIcon;
  if (name == "Mostly Cloudy") return &MostlyCloudyWeatherIcon;
  if (name == "Falling Fall Leaves") return &WindyWeatherIcon;
  return nullptr;
}

void WeatherClock_Disp::RefreshIcon() {
  engine::Log("update icon");
  engine::WeatherSystem* weather = Weather();
  if (!weather || !WeatherImage) return;
  // A name without an icon yields null, which leaves the previous sprite on screen.
  if (const engine::ui::Sprite* icon = IconFor(weather->weather_name(), weather->temperature()))
    WeatherImage->sprite = *icon;
}

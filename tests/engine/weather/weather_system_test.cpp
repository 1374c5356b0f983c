/*
 * Drives a weather component through simulated frames and compares its clock, calendar and
 * forecast with values worked out by hand. Tests set the state first, let Town run frames where
 * time has to pass, then read the result back. Town builds a game of its own, so clock, date and
 * time scale never carry over between tests.
 */
#include "engine/weather/weather_system.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/game.h"

namespace engine {
namespace {

struct Town {
  Game game;
  WeatherSystem& weather = game.Create("WeatherSystem").AddComponent<WeatherSystem>();
  void Run(float seconds, float frame = 1 / 60.f) {
    // The margin absorbs rounding in the summed frame times. Without it, a sum that lands a hair
    // under the target would run one extra frame.
    for (float t = 0; t < seconds - 1e-4f; t += frame) game.Frame(frame);
  }
};

TEST(WeatherClock, DayAndNightRunAtTheirOwnPace) {
  Town town;
  town.weather.day_length = 45;  // 24 clock hours in 45 real minutes: 1.875 s a clock minute
  // Half a real minute for 24 clock hours makes a night hour last 1.25 s, against 112.5 s for a
  // day hour.
  town.weather.night_length = 0.5f;
  auto minutes_after = [&](int hour, float seconds) {
    town.weather.SetClock(hour, 0);
    town.Run(seconds);
    // The difference is taken from the starting hour, so it holds only while the run stays short
    // of midnight.
    return (town.weather.hour() - hour) * 60 + town.weather.minute();
  };
  EXPECT_NEAR(minutes_after(8, 60 * 1.875f), 60, 1);
  EXPECT_NEAR(minutes_after(20, 30.0f / 24), 60, 1) << "at night a clock hour takes 30 s / 24";
}

TEST(WeatherClock, ASlowFrameNeverSkipsAMinute) {
  Town town;
  town.game.time().scale = 2;
  town.weather.day_length = 3;  // 8 clock minutes a second: 1.6 in one 0.2 s frame
  town.weather.SetClock(8, 48);
  std::set<int> seen;
  for (int i = 0; i < 12; ++i) {
    town.game.Frame(0.1f);
    seen.insert(town.weather.hour() * 60 + town.weather.minute());
  }
  // Twelve frames are worth 12 * 1.6 = 19.2 clock minutes, yet the clock must move exactly one
  // minute per frame, from 8:49 to 9:00. The surplus shows up as a slower clock, not as skipped
  // minutes.
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(*seen.begin(), 8 * 60 + 49);
  EXPECT_EQ(*seen.rbegin(), 9 * 60 + 0);
}

TEST(WeatherClock, StopsWithTheGameAndWritingTheStartTimeSetsIt) {
  Town town;
  // The start time is a fraction of a day: 0.624 * 24 = 14.976 hours, and 0.976 * 60 = 58.56
  // minutes, cut down to 14:58.
  town.weather.SetStartTime(0.624f);
  EXPECT_EQ(town.weather.hour(), 14);
  EXPECT_EQ(town.weather.minute(), 58);
  town.game.time().scale = 0;
  town.Run(10);
  EXPECT_EQ(town.weather.minute(), 58);
}

TEST(WeatherClock, MidnightTurnsTheCalendar) {
  const struct {
    Date before, after;
  } cases[] = {
      {{2026, 4, 6}, {2026, 4, 7}},
      {{2026, 12, 31}, {2027, 1, 1}},
      {{2028, 2, 28}, {2028, 2, 29}},
      {{2027, 2, 28}, {2027, 3, 1}},
  };
  for (const auto& c : cases) {
    Town town;
    town.weather.SetDate(c.before);
    town.weather.SetClock(23, 59);
    town.Run(0.5f);
    EXPECT_EQ(town.weather.hour(), 0);
    EXPECT_EQ(town.weather.date().year, c.after.year);
    EXPECT_EQ(town.weather.date().month, c.after.month);
    EXPECT_EQ(town.weather.date().day, c.after.day);
  }
}

TEST(WeatherForecast, TwelveCodesElevenNamesAndNothingOutside) {
  const struct {
    int code;
    std::string name;
  } known[] = {{1, "Foggy"},
               {3, "Clear"},
               {8, "Heavy Rain (No Thunder)"},
               {11, "Heavy Rain & Thunder Storm"},
               {12, "Heavy Snow"}};
  for (const auto& k : known) EXPECT_EQ(WeatherSystem::WeatherName(k.code), k.name) << k.code;

  std::set<std::string> names;
  for (int code = 1; code <= 12; ++code) names.insert(std::string(WeatherSystem::WeatherName(code)));
  // Two of the twelve codes share a name, hence eleven.
  EXPECT_EQ(names.size(), 11u);
  EXPECT_FALSE(names.count(""));

  Town town;
  EXPECT_TRUE(town.weather.SetForecast(8));
  EXPECT_FALSE(town.weather.SetForecast(0));
  EXPECT_FALSE(town.weather.SetForecast(13));
  // A refused code leaves the last accepted forecast in place.
  EXPECT_EQ(town.weather.forecast(), 8);
}

TEST(WeatherForecast, RainIsNeverFreezingAndSnowNeverWarm) {
  Town town;
  for (int month = 1; month <= 12; ++month) {
    town.weather.SetDate({2026, month, 1});
    for (int hour : {2, 14}) {
      town.weather.SetClock(hour, 0);
      for (int code = 1; code <= 12; ++code) {
        town.weather.SetForecast(code);
        if (WeatherSystem::IsWet(code)) {
          EXPECT_GT(town.weather.temperature(), 32) << month << " " << code;
        }
        if (WeatherSystem::IsSnowy(code)) {
          EXPECT_LE(town.weather.temperature(), 32) << month;
        }
      }
    }
  }
  // If IsWet were false for every code, the loop above would check no rain at all and still pass.
  EXPECT_TRUE(WeatherSystem::IsWet(8));
  EXPECT_TRUE(WeatherSystem::IsWet(11));
}

}  // namespace
}  // namespace engine

// The on-screen clock, the tower's hands and the gate, driven by the weather clock.

#include <gtest/gtest.h>

#include <memory>

#include "core/clock/clock.h"
#include "core/clock/gate_script.h"
#include "core/clock/weather_clock_disp.h"
#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/ui/texture.h"
#include "engine/weather/weather_system.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A scene with weather, clock display and gate, started at a chosen time. The pointers are filled
// in while the scene is built, so they can be used once the constructor returns.
struct ClockScene {
  engine::Game game;
  engine::WeatherSystem* weather = nullptr;
  WeatherClock_Disp* display = nullptr;
  GateScript* gate = nullptr;
  engine::Object* leaf = nullptr;

  explicit ClockScene(int hour, int minute = 0) {
    // The hour and minute are copied because they are gone after the constructor, while the
    // registered builder can stay with the game; the members it reaches by reference live as long
    // as the game.
    game.RegisterScene("s", [&, hour, minute](engine::Game& g) {
      weather = &g.Create("WeatherSystem").AddComponent<engine::WeatherSystem>();
      weather->SetClock(hour, minute);
      // The gate before the display, as the school's grounds come before the screen's clock.
      leaf = &g.Create("Gate");
      engine::Object& open = g.Create("GateOpen");
      // The leaf starts at x = 0 and the open position is x = -8, so the leaf's x tells how far
      // the gate has moved.
      open.transform().SetPosition({-8, 0, 0});
      gate = &g.Create("GateScript").AddComponent<GateScript>();
      gate->GateObj = leaf;
      gate->EndPosObj = &open;
      display = &g.Create("Clock").AddComponent<WeatherClock_Disp>();
    });
    game.LoadSceneNow("s");
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }
};

TEST(ClockDisplay, TextInBothForms) {
  // Minutes have two digits in both forms, but hours only in the twelve-hour one: 8 prints as 8,
  // and 13 as 01.
  const struct {
    int hour, minute;
    bool twelve;
    const char* text;
  } cases[] = {
      {8, 5, false, "Time:8:05"},         {23, 59, false, "Time:23:59"},
      {0, 0, true, "2026/4/6/AM 00:00"},  {12, 30, true, "2026/4/6/AM 12:30"},
      {13, 7, true, "2026/4/6/PM 01:07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WeatherClock_Disp::ClockString(c.hour, c.minute, c.twelve, 2026, 4, 6), c.text);
}

TEST(ClockDisplay, StorySaveStartsTheDayAtItsTime) {
  // 13:45 is 13.75 hours, and 13.75 / 24 = 0.5729167 of the day.
  EXPECT_NEAR(WeatherClock_Disp::StartTimeOf(13, 45), 0.5729167f, 1e-6f);
  const struct {
    // Hour and minute are put right separately: a bad hour becomes 7 and a bad minute 0. So 25:10
    // starts at 7:10, and 9:60 at 9:00.
    int saved_hour, saved_minute, hour, minute;
  } cases[] = {{13, 45, 13, 45}, {18, 59, 18, 59}, {25, 10, 7, 10}, {9, 60, 9, 0}, {-1, -5, 7, 0}};
  SaveData::GameMode = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved_hour << ":" << c.saved_minute);
    SaveManager::m_data = std::make_unique<KorvaneSaveData>();
    SaveManager::m_data->DayHour = c.saved_hour;
    SaveManager::m_data->DayMinute = c.saved_minute;
    // The weather starts at 8:00, which none of the cases expects, so the right time can only have
    // come from the save.
    ClockScene scene(8);
    scene.Run(0.05f);
    EXPECT_EQ(WeatherClock_Disp::Hour, c.hour);
    EXPECT_EQ(WeatherClock_Disp::Minute, c.minute);
    EXPECT_EQ(scene.weather->day_length, WeatherClock_Disp::kDayLength);
    EXPECT_EQ(scene.weather->night_length, WeatherClock_Disp::kNightLength);
  }
  // The mode and the save are static, so they are put back for the tests that follow.
  SaveData::GameMode = 0;
  SaveManager::m_data.reset();
}

TEST(ClockDisplay, IconFollowsTheWeatherAndTheCold) {
  WeatherClock_Disp d;
  // The same weather name gives snow at 32 and rain from 33.
  EXPECT_EQ(d.IconFor("Heavy Rain (No Thunder)", 32), &d.HeavySnowWeatherIcon);
  EXPECT_EQ(d.IconFor("Heavy Rain (No Thunder)", 33), &d.HeavyRainWeatherIcon);
  EXPECT_EQ(d.IconFor("Falling Fall Leaves", 50), &d.WindyWeatherIcon);
  EXPECT_EQ(d.IconFor("Foggy", 50), &d.FoggyWeatherIcon);
  EXPECT_EQ(d.IconFor("Sandstorm", 50), nullptr);
}

TEST(ClockDisplay, TwoIconRequestsWithinASecondRefreshOnce) {
  ClockScene scene(10);
  // The log is shared by the whole program, so lines left by earlier tests are dropped before
  // counting.
  engine::ClearRecentLogLines();
  scene.display->OnUpdateICon();
  scene.Run(0.5f);
  scene.display->OnUpdateICon();
  scene.Run(0.45f);
  auto refreshes = [] {
    int n = 0;
    for (const auto& line : engine::RecentLogLines()) n += line == "update icon";
    return n;
  };
  // 0.95 seconds after the first request nothing has happened yet.
  EXPECT_EQ(refreshes(), 0);
  scene.Run(0.2f);
  // At 1.15 seconds the refresh is done, so the second request, made at 0.5, did not restart the
  // wait. The later check shows that it did not bring a refresh of its own either.
  EXPECT_EQ(refreshes(), 1);
  scene.Run(2);
  EXPECT_EQ(refreshes(), 1);
}

TEST(TowerClock, HandsTurnWithTheTime) {
  engine::Game game;
  engine::Object& face = game.Create("Face");
  engine::Object& minute = game.Create("Minute");
  engine::Object& hour = game.Create("Hour");
  minute.SetParent(&face);
  hour.SetParent(&face);
  auto& clock = face.AddComponent<Clock>();
  clock.pointerMinutes = &minute;
  clock.pointerHours = &hour;
  clock.hour = 3;
  clock.minutes = 30;
  game.Frame(kFrame);
  // The minute hand turns 6 degrees a minute, 30 * 6 = 180. The hour hand turns 30 an hour and
  // half a degree a minute, 3 * 30 + 30 * 0.5 = 105.
  EXPECT_FLOAT_EQ(Clock::MinutesAngle.z, 180);
  EXPECT_FLOAT_EQ(Clock::HoursAngle.z, 105);
  EXPECT_NEAR(hour.transform().local_euler().z, 105, 1e-3f);
}

TEST(Gate, OpensInTheMorningAndShutsAtNight) {
  ClockScene scene(7, 59);
  scene.Run(0.5f);
  EXPECT_EQ(scene.gate->LeapCount, 0);
  scene.weather->SetClock(8, 0);
  scene.Run(5);
  // Half of the 8 units in five seconds means the whole way takes about ten, so the waits of
  // eleven seconds let the gate finish.
  EXPECT_NEAR(scene.leaf->transform().position().x, -4, 0.2f) << "half open after five seconds";
  scene.Run(6);
  EXPECT_EQ(scene.gate->LeapCount, 1);
  EXPECT_EQ(scene.gate->TaskIndex, GateScript::Task::Still);
  scene.weather->SetClock(18, 30);
  scene.Run(1);
  EXPECT_EQ(scene.gate->LeapCount, 1) << "17 and 18 start nothing";
  scene.weather->SetClock(19, 0);
  scene.Run(11);
  EXPECT_EQ(scene.gate->LeapCount, 0);
  EXPECT_NEAR(scene.leaf->transform().position().x, 0, 1e-4f);
}

TEST(Gate, ClosingGoesOnPastMidnight) {
  ClockScene scene(8, 0);
  scene.Run(11);
  ASSERT_EQ(scene.gate->LeapCount, 1);
  scene.weather->SetClock(19, 0);
  // Four of the ten seconds are done when the hour turns to 0; the seven that follow must cover
  // the rest.
  scene.Run(4);
  scene.weather->SetClock(0, 30);  // the fast night is past midnight before the gate is shut
  scene.Run(7);
  EXPECT_EQ(scene.gate->LeapCount, 0);
  EXPECT_FALSE(scene.gate->CloseFlag) << "ready for the next evening";
  scene.weather->SetClock(8, 0);
  scene.Run(0.1f);
  EXPECT_EQ(scene.gate->TaskIndex, GateScript::Task::Opening);
}

TEST(Gate, TheLastScenesNightDoesNotKeepItOpenTonight) {
  // Hour is static and keeps this value until the new scene's display writes its own, and the gate
  // is created before the display.
  WeatherClock_Disp::Hour = 20;  // where a scene played into the night left it
  ClockScene scene(10);
  scene.Run(11);
  EXPECT_EQ(scene.gate->LeapCount, 1);
  EXPECT_FALSE(scene.gate->CloseFlag);
  scene.weather->SetClock(19, 0);
  scene.Run(0.1f);
  EXPECT_EQ(scene.gate->TaskIndex, GateScript::Task::Closing);
}

TEST(Gate, ALateStartKeepsItShut) {
  ClockScene scene(17, 30);
  scene.Run(2);
  // The gate opens as the morning comes, not because the hour is already past eight in the evening
  // half of the day.
  EXPECT_EQ(scene.gate->LeapCount, 0);
  EXPECT_FALSE(scene.gate->OpenFlag);
  scene.weather->SetClock(19, 0);
  scene.Run(0.1f);
  EXPECT_TRUE(scene.gate->CloseFlag);
  EXPECT_EQ(scene.gate->TaskIndex, GateScript::Task::Still) << "already shut, it stops at once";
}

}  // namespace

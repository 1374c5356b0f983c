/*
 * Runs the school day as a small state machine kept in static members, so the phase and task can
 * be read without an instance and outlive the scene. On a day frame the weather clock is compared
 * with the bell table; a match goes through SetChaimu, which stores the phase and has SetTimeSpeed
 * apply its clock speed, day sounds and music. The player's death switches the task from the day
 * to game over, which counts down and then loads the title scene.
 */
#include "core/day/game_mgr.h"

#include <array>

#include "characters/human_ai.h"
#include "characters/police_mgr.h"
#include "core/define.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_mgr.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"
#include "player/tps_player.h"
#include "screens/ads/admob_controller.h"
#include "screens/ads/advertising_system.h"
#include "screens/edit_canvas.h"

namespace {

using State = GameMgr::State;

struct Bell {
  int hour, minute;
  State phase;
};

// No bell at 12:00 or 16:00: lunch and club time run on from the bell before.
constexpr std::array<Bell, 14> kBells = {{
    {8, 0, State::Morning},
    {8, 50, State::Attendance},
    {9, 0, State::Lesson1},
    {9, 50, State::Break1},
    {10, 0, State::Lesson2},
    {10, 50, State::Break2},
    {11, 0, State::Lesson3},
    {11, 50, State::Lunch},
    {13, 0, State::Lesson4},
    {13, 50, State::Break4},
    {14, 0, State::Lesson5},
    {14, 50, State::HomeRoom},
    {15, 0, State::Club},
    {17, 0, State::ReturnHome},
}};

struct Pace {
  float day_length;         // real minutes per 24 clock hours
  float faster_day_length;  // with the faster day switched on
  bool day_sounds;
  std::string_view music;  // empty: fade the music out
};

// The faster length is a tenth of the normal one throughout. Morning, HomeRoom and Defalut share
// the default entry, whose empty music name makes SetTimeSpeed stop the music.
Pace PaceOf(State s) {
  switch (s) {
    case State::Attendance:
    case State::Break1:
    case State::Break2:
    case State::Break4:
      return {120, 12, true, Define::BGM_NAME_BREAK};
    case State::Lesson1:
    case State::Lesson2:
    case State::Lesson3:
    case State::Lesson4:
    case State::Lesson5:
      return {30, 3, false, Define::BGM_NAME_FIELD};
    case State::Lunch:
      return {40, 4, false, Define::BGM_NAME_DATE};
    case State::Club:
      return {30, 3, true, Define::BGM_NAME_CLUB};
    case State::ReturnHome:
      return {30, 3, false, Define::BGM_NAME_KAERU};
    default:
      return {45, 4.5f, true, {}};
  }
}

}  // namespace

// Clearing TaskFlag and TaskCount lets the new task run its one-time entry step and count its time
// from zero.
void GameMgr::SetGameTask(int no) {
  TaskFlag = false;
  BgmNo = 0;
  TaskIndex = no;
  TaskCount = 0;
}

// Coarser than the bells, since it knows no breaks: at 9:55 it gives Lesson1, where the 9:50 bell
// gives Break1.
GameMgr::State GameMgr::PhaseOfHour(int hour) {
  // Must come before the table lookup, where an hour below 8 would turn into a huge unsigned
  // index.
  if (hour < 8) return State::Defalut;
  constexpr std::array<State, 9> kByHour = {State::Morning, State::Lesson1, State::Lesson2,
                                            State::Lesson3, State::Lunch,   State::Lesson4,
                                            State::Lesson5, State::Club,    State::Club};
  if (hour <= 16) return kByHour[static_cast<size_t>(hour - 8)];
  return State::ReturnHome;
}

// Matches the exact minute: 9:50 gives Break1, while 9:51 gives nothing and the phase stays as it
// is.
std::optional<GameMgr::State> GameMgr::BellAt(int hour, int minute) {
  for (const Bell& b : kBells)
    if (b.hour == hour && b.minute == minute) return b.phase;
  return std::nullopt;
}

std::string_view GameMgr::StateName(State s) {
  // Indexed by the enum's numeric value, so the order here must follow State.
  constexpr std::array<std::string_view, 15> kNames = {
      "Morning", "Attendance", "Lesson1", "Break1",   "Lesson2", "Break2",     "Lesson3", "Lunch",
      "Lesson4", "Break4",     "Lesson5", "HomeRoom", "Club",    "ReturnHome", "Defalut"};
  auto i = static_cast<size_t>(s);
  return i < kNames.size() ? kNames[i] : std::string_view("Defalut");
}

void GameMgr::SetTimeSpeed() {
  engine::WeatherSystem* weather = VariableMgr::weatherScript.get();
  const Pace pace = PaceOf(state);
  if (weather) {
    // With the faster day on, the night length keeps whatever value it had.
    if (!EditCanvas::bTimeFaster) weather->night_length = kNightLength;
    weather->day_sounds = pace.day_sounds;
    weather->day_length = EditCanvas::bTimeFaster ? pace.faster_day_length : pace.day_length;
  }
  // The alert's own music keeps playing through a phase change.
  BgmManager* bgm = VariableMgr::bgmMgr.get();
  if (PoliceMgr::IsDiscovery() || !bgm) return;
  if (pace.music.empty())
    bgm->Stop();
  else
    bgm->Play(pace.music);
}

// Without a weather system the hour counts as 0, which gives Defalut.
void GameMgr::ChangeTime() {
  int hour = VariableMgr::weatherScript ? VariableMgr::weatherScript->hour() : 0;
  SetChaimu(PhaseOfHour(hour), false);
}

// Without `flag` the phase is applied again even if it is unchanged, so ChangeTime always
// refreshes speed and music. A day that opens at 7:30 is put into Defalut by ChangeTime, so the
// 8:00 bell is a real change to Morning and rings.
void GameMgr::SetChaimu(State no, bool flag) {
  // The bell's minute lasts many frames; ring only once.
  if (flag && state == no) return;
  if (flag) {
    engine::Vec3 at = ChaimuPos ? ChaimuPos->transform().position() : transform().position();
    if (VariableMgr::soundMgr) VariableMgr::soundMgr->chaimu(at);
  }
  engine::Log("SetTime={}", StateName(state));
  // Must precede SetTimeSpeed, which reads the static phase and not an argument.
  state = no;
  SetTimeSpeed();
}

// Only requests the ad. The revival happens in Revive_CollBack, which OnMessage calls when a
// message of that name arrives.
void GameMgr::ClickContinue() {
  engine::Log("复活");
  AdvertisingSystem::ADShowAward(game(), "3");
}

void GameMgr::Revive_CollBack() {
  if (VariableMgr::PlayerScript) VariableMgr::PlayerScript->OnRevive();
}

void GameMgr::OnStart() {
  // The statics still hold the last scene's values, so phase and task are reset here. Morning
  // stands in until the delayed ChangeTime reads the weather clock, into which
  // WeatherClock_Disp::OnStart may have put a saved hour.
  state = State::Morning;
  SetGameTask(kTaskDay);
  HumanAI::ResetDeadCount();
  Invoke(&GameMgr::ChangeTime, kChangeTimeDelay);
  AdvertisingSystem::hideBannerAll(game());
}

// kTaskLeft matches neither branch, so nothing more runs while the scene is being replaced.
void GameMgr::OnFrame(float dt) {
  if (TaskIndex == kTaskDay)
    Task_Main();
  else if (TaskIndex == kTaskGameOver)
    TaskDead(dt);
}

bool GameMgr::OnMessage(std::string_view name, std::string_view) {
  if (name == "Revive_CollBack") {
    Revive_CollBack();
    return true;
  }
  if (name == "ChangeTime") {
    ChangeTime();
    return true;
  }
  return false;
}

void GameMgr::PlayChaimu() {
  const engine::WeatherSystem* weather = VariableMgr::weatherScript.get();
  if (!weather) return;
  if (auto phase = BellAt(weather->hour(), weather->minute())) SetChaimu(*phase, true);
}

void GameMgr::Task_Main() {
  PlayChaimu();
  // The switch takes effect on the next frame, when OnFrame goes to TaskDead instead.
  if (VariableMgr::PlayerScript && VariableMgr::PlayerScript->IsDead()) SetGameTask(kTaskGameOver);
}

void GameMgr::TaskDead(float dt) {
  engine::Game& g = game();
  // Entry step, run once per game over: it requests the ads ahead of time, clears the weapon
  // number, cuts the music and shows the canvas.
  if (!TaskFlag) {
    Common::Ad::OnInterstitialLoad(g);
    Common::Ad::LoadReward(g);
    SaveData::WeponNo = 0;
    if (VariableMgr::bgmMgr) VariableMgr::bgmMgr->StopImmediately();
    engine::Log("游戏结束");
    AdvertisingSystem::ADShowNative(g);
    if (GameOverCanvas) GameOverCanvas->SetActive(true);
    TaskFlag = true;
  }
  TaskCount += dt;
  if (TaskCount > kGameOverSeconds) {
    Common::Ad::OnInterstitial(g, false);
    g.LoadScene("title");
    // Without this, a further frame before the scene goes would still be over the limit and load
    // the title again.
    SetGameTask(kTaskLeft);
  }
}

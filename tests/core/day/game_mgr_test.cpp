/*
 * Plays the school day in the full gameplay scene and checks how GameMgr moves from phase to
 * phase, what a game over does and what the day resets touch. Much of it is read from the log,
 * where a phase change leaves a SetTime line, so the order and number of changes can be compared
 * as text. The day tests set a starting time and let frames pass until bells or the hour rule act.
 * The game over tests follow TaskIndex, the requests made to the host and the active scene. The
 * last test calls the Global resets directly on characters put into odd states beforehand.
 */
#include "core/day/game_mgr.h"

#include <gtest/gtest.h>

#include "core/define.h"
#include "core/gameplay_scene.h"
#include "core/global.h"

namespace {

using testing_scene::GameplayScene;
using State = GameMgr::State;

// Each change logs the phase it leaves: first the hour rule's at 8:49, then the fourteen bells.
const std::vector<std::string> kChangesFrom849 = {
    "SetTime=Morning", "SetTime=Morning", "SetTime=Attendance", "SetTime=Lesson1", "SetTime=Break1",
    "SetTime=Lesson2", "SetTime=Break2",  "SetTime=Lesson3",    "SetTime=Lunch",   "SetTime=Lesson4",
    "SetTime=Break4",  "SetTime=Lesson5", "SetTime=HomeRoom",   "SetTime=Club",    "SetTime=ReturnHome"};

// Runs from 8:49 until the clock has passed 8:00 of the next day.
void RunToNextMorning(GameplayScene& scene, float frame) {
  // The start at 8:49 already satisfies the hour and minute test below, so the date has to differ
  // as well.
  const int first_day = scene.weather().date().day;
  // The limit keeps a stopped clock from hanging the test.
  for (int i = 0; i < 200000; ++i) {
    scene.game.Frame(frame);
    const auto& w = scene.weather();
    // Waiting for 8:01 leaves time for the 8:00 bell to be rung and logged.
    if (w.date().day != first_day && w.hour() == 8 && w.minute() >= 1) return;
  }
  // FAIL leaves only this helper; the test that called it goes on to its own checks.
  FAIL() << "the clock never reached the next morning";
}

TEST(DayClock, FourteenBellsInOrderEachRungOnce) {
  const struct {
    const char* pace;
    float frame;
    float time_scale;
    // The second pace moves game time 0.2 seconds a frame, twelve times the first, and its days
    // are shorter too. The clock then takes big steps, and no bell may be lost or rung twice.
    bool faster_day;
  } paces[] = {{"60 frames a second", 1 / 60.f, 1, false}, {"10 frames, faster day, scale 2", 0.1f, 2, true}};
  for (const auto& pace : paces) {
    SCOPED_TRACE(pace.pace);
    GameplayScene scene;
    EditCanvas::bTimeFaster = pace.faster_day;
    scene.game.time().scale = pace.time_scale;
    RunToNextMorning(scene, pace.frame);
    EXPECT_EQ(GameplayScene::Lines("SetTime="), kChangesFrom849);
    EXPECT_EQ(GameMgr::state, State::Morning);
    EXPECT_EQ(GameMgr::TaskIndex, GameMgr::kTaskDay);
  }
}

TEST(DayClock, StartSetsThePhaseFromTheHourHalfASecondLater) {
  const struct {
    int hour, minute;
    // The phase expected from the hour rule at each starting time.
    State phase;
  } cases[] = {{7, 0, State::Defalut},   {8, 10, State::Morning},     {9, 30, State::Lesson1},
               {10, 10, State::Lesson2}, {11, 55, State::Lesson3},    {12, 5, State::Lunch},
               {13, 10, State::Lesson4}, {14, 30, State::Lesson5},    {15, 30, State::Club},
               {16, 30, State::Club},    {17, 30, State::ReturnHome}, {23, 0, State::ReturnHome}};
  for (const auto& c : cases) {
    GameplayScene scene({.start_hour = c.hour, .start_minute = c.minute});
    // After the first tenth of a second the phase is still the initial Morning, whatever the hour.
    scene.game.Frame(0.1f);
    EXPECT_EQ(GameMgr::state, State::Morning) << c.hour;
    scene.Run(0.5f, 0.1f);
    EXPECT_EQ(GameMgr::state, c.phase) << c.hour << ":" << c.minute;
    EXPECT_EQ(GameplayScene::Lines("SetTime=").size(), 1u) << "the hour rule, and no bell";
  }
  // There is no bell at these times, yet a start at 12:05 gives Lunch and one at 16:30 gives Club:
  // the hour rule does not depend on a bell at the full hour.
  EXPECT_EQ(GameMgr::BellAt(12, 0), std::nullopt);
  EXPECT_EQ(GameMgr::BellAt(16, 0), std::nullopt);
}

TEST(DayClock, ANewGameAtSevenFadesTheMusicThenTheEightOClockBellStartsTheMorning) {
  GameplayScene scene({.start_hour = 7, .start_minute = 58});
  // Music has to be playing first, or the silence checked below would prove nothing.
  scene.music().Play(Define::BGM_NAME_CLUB);
  scene.Run(0.6f);
  EXPECT_EQ(GameMgr::state, State::Defalut);
  EXPECT_EQ(scene.weather().day_length, 45);
  EXPECT_EQ(scene.music().heard_clip(), "");
  scene.Run(5);
  EXPECT_EQ(GameMgr::state, State::Morning);
  // The first line is the hour rule leaving Morning for Defalut, the second the bell leaving
  // Defalut for Morning.
  EXPECT_EQ(GameplayScene::Lines("SetTime="),
            (std::vector<std::string>{"SetTime=Morning", "SetTime=Defalut"}));
}

TEST(DayClock, EachPhaseSetsItsPaceSoundsAndMusic) {
  const struct {
    State phase;
    // In each row the faster day is a tenth of the normal one, as with 45 and 4.5.
    float day_length, faster_day_length;
    bool day_sounds;
    std::string_view music;
  } cases[] = {
      {State::Break1, 120, 12, true, Define::BGM_NAME_BREAK},
      {State::Lesson3, 30, 3, false, Define::BGM_NAME_FIELD},
      {State::Lunch, 40, 4, false, Define::BGM_NAME_DATE},
      {State::Club, 30, 3, true, Define::BGM_NAME_CLUB},
      {State::ReturnHome, 30, 3, false, Define::BGM_NAME_KAERU},
      {State::HomeRoom, 45, 4.5f, true, ""},
  };
  GameplayScene scene;
  auto& day = *VariableMgr::gameMgr;
  for (const auto& c : cases) {
    EditCanvas::bTimeFaster = false;
    // 7 is a marker: it shows whether SetChaimu writes the night length. The normal day replaces
    // it, and the faster day must leave it alone.
    scene.weather().night_length = 7;
    // Another tune plays first, so a phase that failed to change the music would be noticed.
    // HomeRoom has none and must stop it.
    scene.music().Play(Define::BGM_NAME_PANIC);
    day.SetChaimu(c.phase, false);
    EXPECT_EQ(scene.weather().day_length, c.day_length);
    EXPECT_EQ(scene.weather().night_length, GameMgr::kNightLength);
    EXPECT_EQ(scene.weather().day_sounds, c.day_sounds);
    EXPECT_EQ(scene.music().heard_clip(), c.music);

    EditCanvas::bTimeFaster = true;
    scene.weather().night_length = 7;
    day.SetChaimu(c.phase, false);
    EXPECT_EQ(scene.weather().day_length, c.faster_day_length);
    EXPECT_EQ(scene.weather().night_length, 7) << "the faster day keeps its night";
  }
}

TEST(DayClock, AnAlertKeepsItsMusicAndChangeTimeReappliesTheSamePhase) {
  GameplayScene scene({.start_hour = 9, .start_minute = 20});
  scene.Run(0.6f);
  ASSERT_EQ(GameMgr::state, State::Lesson1);
  scene.music().Play(Define::BGM_NAME_BATTLE);
  // With discovery time left the alert is on, and the battle music must survive the phase being
  // applied again.
  PoliceMgr::DiscoveryTime = 120;
  // A wrong length on purpose: its return to 30 shows that the phase was really applied again,
  // though it stays Lesson1.
  scene.weather().day_length = 99;
  engine::ClearRecentLogLines();
  VariableMgr::gameMgr->ChangeTime();
  EXPECT_EQ(GameplayScene::Lines("SetTime="), std::vector<std::string>{"SetTime=Lesson1"});
  EXPECT_EQ(scene.weather().day_length, 30);
  EXPECT_EQ(scene.music().heard_clip(), Define::BGM_NAME_BATTLE);
}

TEST(GameOver, ShowsTheScreenAsksForAnAdAndGoesToTheTitleAfterSixteenSeconds) {
  GameplayScene scene({.start_hour = 10, .start_minute = 20});
  // A weapon is in hand before the death, so that the 0 below shows the game over took it away.
  SaveData::WeponNo = 3;
  scene.Run(1);
  scene.player().OnDead();
  scene.Run(1);
  EXPECT_EQ(GameMgr::TaskIndex, GameMgr::kTaskGameOver);
  EXPECT_TRUE(scene.game.Find("GameOverCanvas"));
  EXPECT_EQ(SaveData::WeponNo, 0);
  EXPECT_EQ(GameplayScene::Lines("游戏结束").size(), 1u);
  // The order matters here: the banner is hidden first and the native ad is asked for last.
  EXPECT_EQ(scene.host.recent_requests().front(), "hideBannerAllAd");
  EXPECT_EQ(scene.host.recent_requests().back(), "ADShowNative");

  // One second has passed since the death, so this reaches 15.8 seconds, still in the game, and
  // the next step 16.2, past the change to the title.
  scene.Run(14.8f);
  EXPECT_EQ(scene.game.active_scene(), "gameplay");
  scene.Run(0.4f);
  EXPECT_EQ(scene.game.active_scene(), "title");
  EXPECT_EQ(GameMgr::TaskIndex, GameMgr::kTaskLeft);
}

TEST(GameOver, TheRewardedVideoRevivesAndTheDayGoesOn) {
  GameplayScene scene({.start_hour = 10, .start_minute = 20});
  scene.Run(0.6f);
  scene.player().OnDead();
  scene.Run(3);
  // The click only asks for the video. The player comes back when the host's message arrives,
  // which the test sends itself.
  VariableMgr::gameMgr->ClickContinue();
  EXPECT_EQ(scene.host.recent_requests().back(), "ADShowAward:3");
  EXPECT_TRUE(scene.game.Find("GameMgr")->SendMessage("Revive_CollBack"));
  EXPECT_FALSE(scene.player().IsDead());
  EXPECT_EQ(GameMgr::TaskIndex, GameMgr::kTaskDay);
  // Twenty seconds is longer than the sixteen to the title, so the revival must have stopped that
  // countdown.
  scene.Run(20);
  EXPECT_EQ(scene.game.active_scene(), "gameplay");
}

TEST(GameOver, DyingAgainRepeatsTheSetUp) {
  GameplayScene scene({.start_hour = 10, .start_minute = 20});
  scene.player().OnDead();
  scene.Run(1);
  scene.player().OnRevive();
  scene.player().m_MutekiCount = 0;  // the revival's protection has run out
  scene.player().OnDead();
  scene.Run(1);
  // The log keeps both deaths, so two lines mean the set-up ran once for each.
  EXPECT_EQ(GameplayScene::Lines("游戏结束").size(), 2u);
}

TEST(DayReset, ClubTimeSetsTheClockAndSendsStudentsToTheirClubs) {
  GameplayScene scene({.start_hour = 10, .start_minute = 20});
  engine::Object& girl = scene.game.Create("girl");
  girl.SetTag("Enemy");
  auto& student = girl.AddComponent<GirlAI>();
  // Student, teacher and senior all start in a state other than 0, so a reset can be told from no
  // change.
  student.state = 5;
  student.ShockFlag = true;
  engine::Object& club_spot = scene.game.Create("club spot");
  club_spot.transform().SetPosition({30, 0, -12});
  student.ClubObj = &club_spot;
  engine::Object& teacher = scene.game.Create("teacher");
  teacher.SetTag("Enemy");
  auto& sensei = teacher.AddComponent<SenseiAI>();
  sensei.state = 3;
  engine::Object& senior = scene.game.Create("senior");
  senior.SetTag("Senpai");
  auto& senpai = senior.AddComponent<SenpaiAI>();
  senpai.state = 2;
  VariableMgr::studentMgr->index = 50;
  // The fade is switched off and its count cleared, so that the reset has to start it itself.
  VariableMgr::gameMgr->Fadein->count = 0;
  VariableMgr::gameMgr->Fadein->SetEnabled(false);

  Global::SetClubTime(scene.game);
  EXPECT_EQ(scene.weather().hour(), 14);
  EXPECT_EQ(scene.weather().minute(), 58);
  EXPECT_EQ(VariableMgr::studentMgr->index, 0);
  EXPECT_TRUE(VariableMgr::gameMgr->Fadein->enabled());
  EXPECT_EQ(VariableMgr::gameMgr->Fadein->count, 1);
  EXPECT_EQ(student.state, 0);
  EXPECT_FALSE(student.ShockFlag);
  // The student is put on its club spot at once, with no frame run in between.
  EXPECT_EQ(girl.transform().position(), engine::Vec3(30, 0, -12));
  EXPECT_EQ(sensei.state, 3) << "club time leaves teachers alone";

  VariableMgr::studentMgr->index = 50;
  // This reset goes further than club time: teachers and the senior go back to state 0 as well.
  Global::ResetStudentFlag(scene.game);
  EXPECT_EQ(VariableMgr::studentMgr->index, 0);
  EXPECT_EQ(sensei.state, 0);
  EXPECT_EQ(senpai.state, 0);
}

}  // namespace

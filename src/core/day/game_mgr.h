#pragma once
// The school day: the phase that students and teachers follow, moved on by the
// bell at fixed clock times, and the game task (the day, or game over).

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}
class FadeinShader;

class GameMgr final : public engine::Component {
 public:
  enum class State {
    Morning = 0,
    Attendance = 1,
    Lesson1 = 2,
    Break1 = 3,
    Lesson2 = 4,
    Break2 = 5,
    Lesson3 = 6,
    Lunch = 7,
    Lesson4 = 8,
    Break4 = 9,
    Lesson5 = 10,
    HomeRoom = 11,
    Club = 12,
    ReturnHome = 13,
    Defalut = 14,
  };

  static constexpr int kTaskDay = 0;
  static constexpr int kTaskGameOver = 4;
  static constexpr int kTaskLeft = 100;  // the scene is being replaced
  static constexpr int kOrder = -100;    // the day clock before the people who follow it
  static constexpr float kChangeTimeDelay = 0.5f;
  static constexpr float kGameOverSeconds = 16;
  static constexpr float kNightLength = 0.5f;

  static inline float TaskCount = 0;
  static inline int TaskIndex = kTaskDay;
  static inline int BgmNo = 0;
  static inline bool TaskFlag = false;
  static inline State state = State::Morning;

  engine::Ref<engine::Object> GameOverCanvas;
  engine::Ref<engine::Object> ChaimuPos;
  engine::Ref<FadeinShader> Fadein;
  engine::Ref<engine::Object> iosObject;
  engine::Ref<engine::Object> iosUI;
  engine::Ref<engine::Object> EditCanvasObj;

  static void SetGameTask(int no);
  static State GetTimeState() { return state; }
  // The day length, night length, day sounds and music of the current phase.
  static void SetTimeSpeed();
  // The phase by the clock hour, and the phase whose bell rings at a clock time.
  static State PhaseOfHour(int hour);
  static std::optional<State> BellAt(int hour, int minute);
  static std::string_view StateName(State s);

  // Sets the phase from the clock hour, without the bell.
  void ChangeTime();
  // Changes the phase; `flag` rings the bell, once per phase.
  void SetChaimu(State no, bool flag);
  // The game-over screen's continue: asks for the rewarded video that revives.
  void ClickContinue();
  void Revive_CollBack();

  int Order() const override { return kOrder; }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void PlayChaimu();
  void Task_Main();
  void TaskDead(float dt);
};

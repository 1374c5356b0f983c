/*
 * Slides the gate between its starting place and a marker as the hour changes. Each frame first
 * picks a task from the hour, with flags so that opening and closing each start once a day, then
 * moves the open share by the time passed.
 */
#include "core/clock/gate_script.h"

#include "core/clock/weather_clock_disp.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

void GateScript::InitFlag() {
  OpenFlag = false;
  CloseFlag = false;
  SetTask(Task::Still);
}

void GateScript::SetTask(Task task) {
  TaskIndex = task;
  TaskCount = 0;
}

void GateScript::OnStart() {
  // The starting place counts as shut, so the gate must be placed closed.
  if (GateObj) StrPos = GateObj->transform().position();
}

void GateScript::OnFrame(float dt) {
  const int hour = WeatherClock_Disp::Hour;
  if (hour <= kLastNightHour) {
    // The night's clock reaches midnight sooner than the gate slides shut:
    // a closing under way runs on, or the gate would stand ajar until morning.
    OpenFlag = false;
    CloseFlag = false;
    if (TaskIndex != Task::Closing) SetTask(Task::Still);
  } else if (hour >= kFirstOpenHour && hour <= kLastOpenHour && !OpenFlag) {
    SetTask(Task::Opening);
    OpenFlag = true;
  } else if (hour > kLastDayHour && !CloseFlag) {
    SetTask(Task::Closing);
    CloseFlag = true;
  }

  if (TaskIndex == Task::Still) return;
  TaskCount += dt;
  if (TaskIndex == Task::Opening) {
    LeapCount += dt * kRatePerSecond;
    if (LeapCount > 1) {
      LeapCount = 1;
      SetTask(Task::Still);
    }
  } else {
    // Works on from the current share, so a half-open gate shuts in five seconds without a jump.
    LeapCount -= dt * kRatePerSecond;
    if (LeapCount < 0) {
      LeapCount = 0;
      SetTask(Task::Still);
    }
  }
  if (GateObj && EndPosObj)
    GateObj->transform().SetPosition(engine::Lerp(StrPos, EndPosObj->transform().position(), LeapCount));
}

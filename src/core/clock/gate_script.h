#pragma once
// The school's sliding gate: open through the school day, shut at night. It
// follows the clock's hour, so a day that starts late keeps it shut.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

class GateScript final : public engine::Component {
 public:
  enum class Task { Still = 0, Opening = 1, Closing = 2 };

  static constexpr int kLastNightHour = 7;  // up to here the day's flags clear
  static constexpr int kFirstOpenHour = 8;  // from here until kLastOpenHour it opens
  static constexpr int kLastOpenHour = 16;
  static constexpr int kLastDayHour = 18;        // after this it shuts
  static constexpr float kRatePerSecond = 0.1f;  // ten seconds to slide

  engine::Ref<engine::Object> GateObj;
  engine::Ref<engine::Object> EndPosObj;  // marks the open position
  bool OpenFlag = false;
  bool CloseFlag = false;
  Task TaskIndex = Task::Still;
  float TaskCount = 0;
  engine::Vec3 StrPos{0};
  float LeapCount = 0;  // 0 closed, 1 open

  void InitFlag();
  void SetTask(Task task);

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

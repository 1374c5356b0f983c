#pragma once
// The population spawner: walks the character slots 0 to 106 once a school
// day, at most one a frame, and brings in whoever is not in the scene from the
// girl, boy or teacher template. It starts over during clock hour 7 and rests
// while a police alert runs.

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
}

class StudentMgr final : public engine::Component {
 public:
  static constexpr int kSlots = 107;
  static constexpr float kSlotsPerSecond = 24;  // a slot whose character is not at home
  static constexpr int kRestartHour = 7;
  static constexpr int kFreeItem = 1;  // the school bag every free-play student carries

  engine::Template BoyPrefub, GirlPrefub, SenseiPrefub;
  float framecount = 0;
  int index = 0;  // the next character slot

  // Walks the character table again from slot 0.
  void InitFlag() {
    framecount = 0;
    index = 0;
  }

 private:
  void OnFrame(float dt) override;
  void HandleSlot(int slot);
  engine::Object* Spawn(const engine::Template& t);
};

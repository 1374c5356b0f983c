#pragma once
// The hands of the tower clock, and the classroom clocks that copy them.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

class Clock final : public engine::Component {
 public:
  int minutes = 0;
  int hour = 0;
  engine::Ref<engine::Object> pointerMinutes;
  engine::Ref<engine::Object> pointerHours;
  // Degrees about the dial's axis, shared with every classroom clock.
  static inline engine::Vec3 MinutesAngle{0};
  static inline engine::Vec3 HoursAngle{0};

 private:
  void OnFrame(float dt) override;
};

// Copies the tower clock's hands while it is seen, so an unseen clock costs nothing.
class ClassRoomClock final : public engine::Component {
 public:
  engine::Ref<engine::Object> pointerMinutes;
  engine::Ref<engine::Object> pointerHours;

 private:
  void OnBeingRendered() override;
};

/*
 * Turns the hour and minute into hand angles once a frame and keeps them in static fields, from
 * which the classroom clocks turn their own hands when rendered.
 */
#include "core/clock/clock.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kDegreesPerMinute = 6;
constexpr float kHourHandPerMinute = 0.5f;
constexpr float kDegreesPerHour = 30;

void Turn(engine::Object* hand, engine::Vec3 euler) {
  if (hand) hand->transform().SetLocalEuler(euler);
}

}  // namespace

void Clock::OnFrame(float) {
  MinutesAngle = {0, 0, static_cast<float>(minutes) * kDegreesPerMinute};
  // The hour hand creeps with the minutes: 10:30 gives 15 + 300 = 315 degrees.
  HoursAngle = {
      0, 0, static_cast<float>(minutes) * kHourHandPerMinute + static_cast<float>(hour) * kDegreesPerHour};
  Turn(pointerMinutes.get(), MinutesAngle);
  Turn(pointerHours.get(), HoursAngle);
}

void ClassRoomClock::OnBeingRendered() {
  Turn(pointerMinutes.get(), Clock::MinutesAngle);
  Turn(pointerHours.get(), Clock::HoursAngle);
}

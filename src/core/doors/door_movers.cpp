/*
 * Drives sliding and turning doors from one openness value, `count`, where 0 is shut and 1 is
 * open. The open and close calls just set a mode; OnBeingRendered advances `count` and places the
 * door between its starting pose and a marker object.
 */
#include "core/doors/door_movers.h"

#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

// Moves a door's openness toward open or shut at its rate; true once it got there.
bool Step(float& count, bool opening, float open_rate, float close_rate, float dt) {
  if (opening) {
    count += dt * open_rate;
    if (count <= 1) return false;
    // Clamped to exactly 1, on which DoorRot::IsOpen relies: 0.95 plus a step of 0.1 gives 1.05,
    // then 1.
    count = 1;
  } else {
    count -= dt * close_rate;
    if (count >= 0) return false;
    count = 0;
  }
  return true;
}

}  // namespace

// May interrupt a closing door, which opens again from its present `count`; CloseDoor is refused
// unless the door is idle.
bool DoorMove::OpenDoor() {
  if (MoveMode == Mode::Opening) return false;
  MoveMode = Mode::Opening;
  return true;
}

bool DoorMove::CloseDoor() {
  if (MoveMode != Mode::Idle) return false;
  MoveMode = Mode::Closing;
  return true;
}

void DoorMove::OnStart() { StrPos = transform().position(); }

void DoorMove::OnBeingRendered() {
  if (MoveMode == Mode::Idle || !EndPosObj) return;
  if (Step(count, MoveMode == Mode::Opening, kOpenRate, kCloseRate, game().time().delta))
    MoveMode = Mode::Idle;
  transform().SetPosition(engine::Lerp(StrPos, EndPosObj->transform().position(), count));
}

// Starts over from the shut rotation, while CloseDoor keeps `count` and turns back from where the
// door stands.
void DoorRot::OpenDoor() {
  count = 0;
  MoveMode = Mode::Opening;
}

void DoorRot::CloseDoor() { MoveMode = Mode::Closing; }

void DoorRot::OpenDoorReverse() {
  count = 0;
  MoveMode = Mode::OpeningReverse;
}

void DoorRot::CloseDoorReverse() { MoveMode = Mode::ClosingReverse; }

bool DoorRot::IsOpen() const {
  if (MoveMode == Mode::Opening || MoveMode == Mode::OpeningReverse || count == 1) return true;
  const float y = transform().rotation().y;
  return (EndRotObj && y == EndRotObj->transform().rotation().y) ||
         (EndRotReverseObj && y == EndRotReverseObj->transform().rotation().y);
}

void DoorRot::OnStart() { StrRot = transform().rotation(); }

void DoorRot::OnBeingRendered() {
  if (MoveMode == Mode::Idle) return;
  // Closing must use the marker the door was opened towards, or it would jump to the other side.
  const bool reverse = MoveMode == Mode::OpeningReverse || MoveMode == Mode::ClosingReverse;
  const engine::Object* marker = reverse ? EndRotReverseObj.get() : EndRotObj.get();
  if (!marker) return;
  const bool opening = MoveMode == Mode::Opening || MoveMode == Mode::OpeningReverse;
  if (Step(count, opening, kOpenRate, kCloseRate, game().time().delta)) MoveMode = Mode::Idle;
  transform().SetRotation(engine::Slerp(StrRot, marker->transform().rotation(), count));
}

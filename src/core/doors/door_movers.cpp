#include "core/doors/door_movers.h"

#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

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
  const float dt = game().time().delta;
  if (MoveMode == Mode::Opening) {
    count += dt * kOpenRate;
    if (count > 1) {
      count = 1;
      MoveMode = Mode::Idle;
    }
  } else {
    count -= dt * kCloseRate;
    if (count < 0) {
      count = 0;
      MoveMode = Mode::Idle;
    }
  }
  transform().SetPosition(engine::Lerp(StrPos, EndPosObj->transform().position(), count));
}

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
  const bool reverse = MoveMode == Mode::OpeningReverse || MoveMode == Mode::ClosingReverse;
  const engine::Object* marker = reverse ? EndRotReverseObj.get() : EndRotObj.get();
  if (!marker) return;
  const float dt = game().time().delta;
  if (MoveMode == Mode::Opening || MoveMode == Mode::OpeningReverse) {
    count += dt * kOpenRate;
    if (count > 1) {
      count = 1;
      MoveMode = Mode::Idle;
    }
  } else {
    count -= dt * kCloseRate;
    if (count < 0) {
      count = 0;
      MoveMode = Mode::Idle;
    }
  }
  transform().SetRotation(engine::Slerp(StrRot, marker->transform().rotation(), count));
}

#pragma once
// The two door leaves: one slides to a marker, one swings to one of two markers.
// Both move only while they are being rendered, so an unseen door costs nothing
// and waits where it is until someone looks.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

// A sliding leaf between its closed position and `EndPosObj`.
class DoorMove final : public engine::Component {
 public:
  enum class Mode { Idle = 0, Opening = 1, Closing = 2 };

  engine::Ref<engine::Object> EndPosObj;  // marks the open position
  engine::Vec3 StrPos{0};                 // the closed position, taken at the start
  float count = 0;                        // 0 closed, 1 open
  bool EndFlag = false;
  Mode MoveMode = Mode::Idle;

  // Accepted while idle or closing: a closing leaf turns back from where it is.
  bool OpenDoor();
  // Accepted only while idle, so a leaf still opening stays open.
  bool CloseDoor();

 private:
  static constexpr float kOpenRate = 3;   // a third of a second to open
  static constexpr float kCloseRate = 1;  // a second to close

  void OnStart() override;
  void OnBeingRendered() override;
};

// A swinging leaf between its closed rotation and one of two open rotations.
class DoorRot final : public engine::Component {
 public:
  enum class Mode { Idle = 0, Opening = 1, Closing = 2, OpeningReverse = 3, ClosingReverse = 4 };

  engine::Ref<engine::Object> EndRotObj;         // open to one side
  engine::Ref<engine::Object> EndRotReverseObj;  // open to the other
  engine::Quat StrRot = engine::kIdentity;       // the closed rotation, taken at the start
  float count = 0;
  bool EndFlag = false;
  Mode MoveMode = Mode::Idle;

  // Every opening starts again from the closed rotation.
  void OpenDoor();
  void CloseDoor();
  void OpenDoorReverse();
  void CloseDoorReverse();
  bool IsOpen() const;

 private:
  static constexpr float kOpenRate = 4;   // a quarter second to swing open
  static constexpr float kCloseRate = 2;  // half a second to swing shut

  void OnStart() override;
  void OnBeingRendered() override;
};

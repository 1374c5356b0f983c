#pragma once
// The trigger volumes in front of the doors. Each lets through the tags of its
// own list and drives its leaves; none counts who is inside, so the first to
// leave closes the door. Only the player's passage makes a sound.

#include <span>
#include <string_view>

#include "core/doors/door_clips.h"
#include "core/doors/door_movers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace doors {

// The object that owns `other`, when its tag is one of `tags`.
engine::Object* Visitor(engine::Collider& other, std::span<const std::string_view> tags);
bool IsPlayer(const engine::Object& visitor);
// Which way a swinging door opens for a visitor at `visitor` seen from the trigger at `trigger`.
// `previous` stands when neither axis is chosen.
bool ChooseReverse(bool x, bool z, bool high, engine::Vec3 trigger, engine::Vec3 visitor, bool previous);

}  // namespace doors

// One sliding leaf.
class DoorScript final : public engine::Component {
 public:
  engine::Ref<DoorMove> doormove;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// Two sliding leaves; the senior does not use these.
class DoorScriptDouble final : public engine::Component {
 public:
  engine::Ref<DoorMove> doormoveR;
  engine::Ref<DoorMove> doormoveL;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// One swinging leaf, opened away from whoever comes.
class DoorScriptRotation final : public engine::Component {
 public:
  bool bX = false;
  bool bZ = true;
  bool bHigh = true;
  engine::Ref<DoorRot> doorrot;
  bool breverse = false;  // the side chosen at the last opening

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// Two swinging leaves, opened together away from whoever comes.
class HWDoor final : public engine::Component {
 public:
  bool bX = false;
  bool bZ = true;
  bool bHigh = true;
  bool breverse = false;
  engine::Ref<DoorRot> doorrotR;
  engine::Ref<DoorRot> doorrotL;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// A house door with its two recorded clips "DoorOpen" and "DoorClose".
class HomeDoor final : public engine::Component {
 public:
  engine::Ref<DoorClips> anim;  // found among the object's parts at the start
  bool opened = false;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

#pragma once
// Props that answer whoever walks into their volume: the shower, the ground the
// shovel digs, the basketball goal, things shown on approach, the bed and seat
// markers and the area markers.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

// Washes the blood off the player who stands under it for a second.
class Shawer final : public engine::Component {
 public:
  static constexpr float kWashSeconds = 1;

  engine::Ref<engine::Object> EffectObj;  // the running water
  bool bEnter = false;                    // under the shower and not yet washed
  float count = 0;                        // seconds under the shower

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
  void OnFrame(float dt) override;
};

// Ground that the shovel digs and fills again: three looks in turn.
class EmbedObj final : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 3> ObjList;  // level, dug, heaped
  int index = 1;                                       // the look on show when the scene starts

  void SwitchDisp();

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Stops a ball that drops through the hoop.
class BasketGoal final : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Shows an object while the player is inside the volume.
class HitOnActive final : public engine::Component {
 public:
  engine::Ref<engine::Object> ObjList;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// Notes the player lying down on the bed, or sitting on the seat, in its
// volume: set while the player is inside, cleared once the pose is taken.
class PoseMarker : public engine::Component {
 public:
  bool flag = false;

 protected:
  explicit PoseMarker(const char* state) : state_(state) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
  void OnFrame(float dt) override;

  const char* state_;  // the player's animation state that clears the flag
};

class MyBed final : public PoseMarker {
 public:
  MyBed() : PoseMarker("Base Layer.bed") {}
};

class MySeat final : public PoseMarker {
 public:
  MySeat() : PoseMarker("Base Layer.sit") {}
};

// An area of the town, by number, for the player's reach to copy.
class Location final : public engine::Component {
 public:
  int No = 1;
  int GetNo() const { return No; }
};

class OrderCollision final : public engine::Component {
 public:
  int no = 0;
  void SetNo(int n) { no = n; }
  int GetNo() const { return no; }
};

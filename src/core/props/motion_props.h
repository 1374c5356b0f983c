#pragma once
// Props that look after motion: the ball that rolls at the player's feet, the
// switch that shows detailed scenery only near the player, and the settling of
// thrown objects.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class RigidBody;
}  // namespace engine

// Rolls about its own x axis as fast as the player runs.
class SoccerBall final : public engine::Component {
 public:
  static constexpr float kDegreesPerSpeed = 1000;  // per second, at full stick

 private:
  void OnFrame(float dt) override;
};

// Shows each of its objects only within `Distance` of the player.
class DispMgr final : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 3> ObjectList;
  engine::Ref<engine::Object> PlayerObj;
  float Distance = 100;

 private:
  void OnFrame(float dt) override;
};

// Once a thrown object has lain still for a second all told, its rigid body
// goes and it stays where it lies; one that falls out of the world goes whole.
class RigidBodyDelete final : public engine::Component {
 public:
  static constexpr float kStillSpeed = 0.5f;  // units a second
  static constexpr float kStillSeconds = 1;
  static constexpr float kFloor = -10;  // below this height the object is lost

  bool bTrigger = true;  // the settled object's colliders become triggers
  float Count = 0;       // seconds spent slow, over the whole life
  bool Flag = false;     // settled
  engine::Ref<engine::RigidBody> rid;

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

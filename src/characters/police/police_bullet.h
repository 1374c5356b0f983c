#pragma once
// The officer's shot, a slow ball from the effects' pool that the player can
// step out of the way of, and a lethal trigger volume for templates. Either
// calls the player's death operation on contact; a shot that meets a person
// hits it as the player's own bullets do.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

class PoliceBullet final : public engine::Component {
 public:
  static constexpr float kSpeed = 3;        // units a second: slow enough to dodge
  static constexpr float kLifeSeconds = 5;  // then it goes back to its pool

  float count = 0;  // seconds since the shot left the pool

  void OnSpawn() { count = 0; }

 private:
  void OnFrame(float dt) override;
  void OnTriggerEnter(engine::Collider& other) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void Despawn();
};

class PlayerDeadCollision final : public engine::Component {
 public:
  void OnSpawn() {}

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;
};

#pragma once
// Components that end a short-lived object by themselves: after a fixed time,
// or once its particles are spent. A pooled copy goes back to its pool; any
// other object is destroyed.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class ParticleEmitter;
}  // namespace engine

// Back to the pool it came from; an object from no pool is destroyed.
void Despawn(engine::Object& object);

// Destroys its object 3 s after it was made or last spawned from a pool.
class AutoDelete final : public engine::Component {
 public:
  float deltime = 3;  // seconds
  float nowtime = 0;
  void OnSpawn() { nowtime = 0; }

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void OnFrame(float dt) override;
};

// Returns its object to its pool 3 s after each spawn.
class AutoDespawn final : public engine::Component {
 public:
  float deltime = 3;  // seconds
  float nowtime = 0;
  void OnSpawn() { nowtime = 0; }

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void OnFrame(float dt) override;
};

// Destroys its object half a second after it was made.
class AutoDestroy final : public engine::Component {
 public:
  float Time_To_Destroy = 0.5f;  // seconds
  float time = 0;

 private:
  void OnFrame(float dt) override;
};

// Destroys its object ten seconds after it was made.
class TimeDelete final : public engine::Component {
 public:
  float timer = 10;  // seconds
  float now = 0;

 private:
  void OnFrame(float dt) override;
};

// Destroys its object once the emitter set on it holds no particle.
class ParticleAutoDelete final : public engine::Component {
 public:
  engine::Ref<engine::ParticleEmitter> myParticleSystem;

 private:
  void OnFrame(float dt) override;
};

// Returns its object to its pool once no emitter on it or below it is alive,
// looking twice a second from each time it is enabled.
class PartilePoolAutoDelete final : public engine::Component {
 public:
  static constexpr float kCheckSeconds = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override { ++disables_; }
  engine::Routine CheckIfAlive();
  bool IsAlive() const;

  // Counts the times it was switched off, so a look begun before that ends quietly.
  unsigned disables_ = 0;
};

// Holds its emitter still while the main camera is far, to spare the far ones.
class ParticlePause final : public engine::Component {
 public:
  static constexpr float kPlayDistance = 30;  // metres; at this distance it still plays

  engine::Ref<engine::ParticleEmitter> particle;  // its own, taken at the start

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

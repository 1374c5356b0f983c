#pragma once
// The moving parts of the effect templates: what each does when the pool
// hands it out. The rules' removal components end them.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleEmitter;
namespace render {
class Decal;
class Texture;
}  // namespace render
}  // namespace engine

namespace content::effects {

// Flings a burst of specks from each of its emitters at every spawn, along
// the effect's turn: forward is where the blow went.
class Burst final : public engine::Component {
 public:
  struct Spray {
    engine::Ref<engine::ParticleEmitter> emitter;
    int count = 0;
    engine::Vec3 velocity{0};  // in the effect's own axes; the emitter's spread adds to it
  };
  std::vector<Spray> sprays;

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
};

// Prints a splash on the floor under the effect at every spawn, into the
// scene's blood decals, where the mop can wipe it.
class SplashPrinter final : public engine::Component {
 public:
  static constexpr float kReach = 4;  // metres down from just above the effect
  engine::LayerMask floor;
  std::vector<std::shared_ptr<engine::render::Texture>> pictures;  // one at random; none: the decals' own
  engine::Vec2 size{0.6f, 0.9f};                                   // metres across, from..to
  float grow_seconds = 0;  // above 0 the splash spreads out from a third of its size

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void OnFrame(float dt) override;

  engine::Ref<engine::render::Decal> printed_;
  float full_scale_ = 1, age_ = 0;
};

// Ice shards that shoot up out of the ground, stand a moment and sink away.
class IceShards final : public engine::Component {
 public:
  static constexpr float kRiseSeconds = 0.18f;
  static constexpr float kStandSeconds = 1.1f;
  static constexpr float kSinkSeconds = 0.4f;
  std::vector<engine::Ref<engine::Object>> shards;  // each rises in turn

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void OnFrame(float dt) override;

  float age_ = 0;
};

}  // namespace content::effects

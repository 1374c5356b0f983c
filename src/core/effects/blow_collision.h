#pragma once
// The melee hit volume and the blood droplet: the two effects that touch things.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class Object;
class Transform;
namespace render {
class Texture;
}
}  // namespace engine
class TPSPlayer;

// What a hit does beyond the player's death: knock the player's held item
// away, deal the player's hit to a person, knock a corpse back. The weapon
// holder and the corpses answer through these; one left empty does nothing.
struct BlowReceivers {
  std::function<void(TPSPlayer& player, engine::Vec3 velocity)> RelaseWepon;
  std::function<void(TPSPlayer& player, engine::Object& hit, engine::Vec3 position, bool bBullet)> AttackHit;
  // Knocks back the corpse that the part `hit` belongs to; none when it is no corpse's part.
  std::function<void(engine::Object& hit, engine::Vec3 velocity)> Blowoff;
};

// A volume that follows a hand or a foot for a moment and hits what enters it,
// sparing every object that bears its maker's name.
class BlowCollision final : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 0.4f;
  static constexpr float kKnockSpeed = 4;  // per unit of power; a push throws the held item at this speed

  // The game's own answers by default; a test may put its own in.
  static BlowReceivers Receivers;

  std::string m_name = "none";        // the maker's object name
  float pow = 1;                      // above 0 kills the player; 0 only pushes
  float m_count = 0;                  // seconds since the spawn
  engine::Ref<engine::Object> trans;  // the limb followed; none when unset

  void SetUp(engine::Transform& t, const std::string& name, float p);
  // Armed again by the pool: young, unowned, following nothing.
  void OnSpawn();

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void OnFrame(float dt) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// A drop of blood flung toward the player and up, gone after two seconds.
class BloodCollision final : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 2;
  static constexpr float kTowardPlayerSpeed = 2;
  static constexpr float kUpSpeed = 3;

  engine::Ref<engine::Object> trans;  // its own, taken at the start
  std::shared_ptr<engine::render::Texture> f1;
  engine::Vec4 color{1};
  float count = 0;  // seconds

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

// Blood specks meeting surfaces leave nothing of their own: the splash's decal
// projector prints the mark.
class BloodParticleCollision final : public engine::Component {};

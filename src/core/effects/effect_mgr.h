#pragma once
// The gameplay scene's short-lived effects: blood, the officers' shot, the ice
// strike and the melee hit volume, each spawned from a pool of its own; and
// the markers that rise over a character's head.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
class ObjectPool;
class Transform;
}  // namespace engine

class EffectMgr final : public engine::Component {
 public:
  // ---- set with the scene
  engine::Template BloodDead, BloodPool, BloodSlash, BloodFire, MagmaShot, IceStrike;
  engine::Template BlowCollision;  // the melee hit volume

  // The blood spawns do nothing while the menu's blood option is off.
  void OnBloodDead(engine::Vec3 position, engine::Quat rotation);
  void OnBloodPool(engine::Vec3 position, engine::Quat rotation);
  void OnBloodSlash(engine::Vec3 position, engine::Quat rotation);
  void OnBloodFire(engine::Vec3 position, engine::Quat rotation);
  void OnMagmaShot(engine::Vec3 position, engine::Quat rotation);
  void OnIceStrike(engine::Vec3 position, engine::Quat rotation);
  // A hit volume that follows `limb` and spares every object named `owner`.
  void OnBlowCollision(const std::string& owner, engine::Transform& limb, float power);

  // The copies a template's pool holds, resting or in use.
  int PoolSize(const engine::Template& effect) const;

 private:
  void OnCreate() override;
  // A copy from the template's pool at the pose, the pool growing by one when
  // every copy is in use; none for a template the scene left unset.
  engine::Object* Spawn(const engine::Template& effect, engine::Vec3 position, engine::Quat rotation);
  void SpawnBlood(const engine::Template& effect, engine::Vec3 position, engine::Quat rotation);

  engine::Ref<engine::ObjectPool> pools_;
};

class MakerMgr final : public engine::Component {
 public:
  static constexpr int kExclamation = 0;

  std::vector<engine::Template> MakerList;  // set with the scene

  // A new marker of entry `no`, `y` above `trans` on the world's vertical,
  // turned as `trans` and riding on it. None for a number outside the list.
  engine::Object* Add(int no, engine::Transform& trans, float y);
};

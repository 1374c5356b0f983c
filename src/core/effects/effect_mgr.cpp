/*
 * Spawns the scene's effects from pools and places markers on characters. OnCreate builds one pool
 * for each template that is set, and the public calls go through Spawn, with blood passing the
 * menu option first. The hit volume needs one more step after spawning, its SetUp. Markers are not
 * pooled; MakerMgr instantiates each one afresh.
 */
#include "core/effects/effect_mgr.h"

#include "core/effects/blow_collision.h"
#include "engine/scene/game.h"
#include "engine/scene/pool.h"
#include "screens/edit_canvas.h"

namespace {

struct PoolPlan {
  // Points to a member of EffectMgr, not to a template, so one constant table serves any instance;
  // OnCreate resolves it with `this->*`.
  engine::Template EffectMgr::*effect;
  int size;
};

// The shot is fired in volleys, so it keeps twice the others' copies.
constexpr PoolPlan kPools[] = {
    {&EffectMgr::BloodDead, 8},     {&EffectMgr::BloodPool, 8},  {&EffectMgr::BloodSlash, 8},
    {&EffectMgr::BloodFire, 8},     {&EffectMgr::MagmaShot, 16}, {&EffectMgr::IceStrike, 8},
    {&EffectMgr::BlowCollision, 8},
};

}  // namespace

void EffectMgr::OnCreate() {
  pools_ = &object().AddComponent<engine::ObjectPool>();
  for (const PoolPlan& plan : kPools) {
    const engine::Template& effect = this->*plan.effect;
    // An unset template gets no pool, and Spawn later answers null for it.
    if (effect) pools_->AddPool(effect, plan.size);
  }
}

int EffectMgr::PoolSize(const engine::Template& effect) const {
  if (!pools_) return 0;
  int n = 0;
  for (engine::Object* child : object().children())
    if (child->name() == effect.name && child->GetComponent<engine::Pooled>()) ++n;
  return n;
}

engine::Object* EffectMgr::Spawn(const engine::Template& effect, engine::Vec3 position,
                                 engine::Quat rotation) {
  if (!pools_ || !effect || !pools_->HasPool(effect.name)) return nullptr;
  // A pool whose copies are all in use grows instead of taking one back.
  if (pools_->available(effect.name) == 0) pools_->AddPool(effect, 1);
  return pools_->Spawn(effect.name, position, rotation);
}

void EffectMgr::SpawnBlood(const engine::Template& effect, engine::Vec3 position, engine::Quat rotation) {
  // Read at each spawn, so switching the option off leaves blood already spawned in place.
  if (EditCanvas::Blood) Spawn(effect, position, rotation);
}

void EffectMgr::OnBloodDead(engine::Vec3 position, engine::Quat rotation) {
  SpawnBlood(BloodDead, position, rotation);
}
void EffectMgr::OnBloodPool(engine::Vec3 position, engine::Quat rotation) {
  SpawnBlood(BloodPool, position, rotation);
}
void EffectMgr::OnBloodSlash(engine::Vec3 position, engine::Quat rotation) {
  SpawnBlood(BloodSlash, position, rotation);
}
void EffectMgr::OnBloodFire(engine::Vec3 position, engine::Quat rotation) {
  SpawnBlood(BloodFire, position, rotation);
}
void EffectMgr::OnMagmaShot(engine::Vec3 position, engine::Quat rotation) {
  Spawn(MagmaShot, position, rotation);
}
void EffectMgr::OnIceStrike(engine::Vec3 position, engine::Quat rotation) {
  Spawn(IceStrike, position, rotation);
}

void EffectMgr::OnBlowCollision(const std::string& owner, engine::Transform& limb, float power) {
  engine::Object* copy = Spawn(BlowCollision, limb.position(), limb.rotation());
  if (!copy) return;
  // The leading `::` is needed: inside this class the plain name means the template member, not
  // the component.
  if (auto* volume = copy->GetComponent<::BlowCollision>()) volume->SetUp(limb, owner, power);
}

engine::Object* MakerMgr::Add(int no, engine::Transform& trans, float y) {
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (no < 0 || no >= static_cast<int>(MakerList.size()) || !MakerList[static_cast<size_t>(no)])
    return nullptr;
  return &game().Instantiate(MakerList[static_cast<size_t>(no)], trans.position() + engine::kUp * y,
                             trans.rotation(), &trans.object());
}

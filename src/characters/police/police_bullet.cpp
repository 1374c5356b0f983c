#include "characters/police/police_bullet.h"

#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

void PoliceBullet::OnFrame(float dt) {
  transform().SetPosition(transform().position() + transform().forward() * (kSpeed * dt));
  count += dt;
  if (count > kLifeSeconds) Despawn();
}

void PoliceBullet::OnTriggerEnter(engine::Collider& other) {
  if (!object().active_self()) return;
  engine::Object& hit = other.object();
  // A person is met by the capsule that the talk sensor touches too.
  if (hit.CompareTag("Enemy")) {
    if (TPSPlayer* player = VariableMgr::PlayerScript.get())
      player->AttackHit(&hit, transform().position(), true);
    Despawn();
    return;
  }
  // Sensors and trigger volumes (the player's look capsule, doorways) do not stop a shot.
  if (other.is_trigger) return;
  if (hit.CompareTag("Player")) {
    // The shot flies on through the player until its time is up.
    if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->OnDead();
    return;
  }
  Despawn();
}

bool PoliceBullet::OnMessage(std::string_view name, std::string_view argument) {
  (void)argument;
  if (name != "OnSpawn") return false;
  OnSpawn();
  return true;
}

void PoliceBullet::Despawn() {
  if (auto* pooled = object().GetComponent<engine::Pooled>(); pooled && pooled->pool)
    pooled->pool->Return(object());
  else
    object().SetActive(false);
}

void PlayerDeadCollision::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (engine::Object* player = game().FindWithTag("Player"))
    if (auto* controller = player->GetComponent<TPSPlayer>()) controller->OnDead();
}

bool PlayerDeadCollision::OnMessage(std::string_view name, std::string_view argument) {
  (void)argument;
  if (name != "OnSpawn") return false;
  OnSpawn();
  return true;
}

/*
 * Behaviours run each frame around motion: a ball turned by the player's speed, scenery switched
 * by distance, and thrown objects retired once still. The first two do nothing while their player
 * reference is empty.
 */
#include "core/props/motion_props.h"

#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

void SoccerBall::OnFrame(float dt) {
  const TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (!player) return;
  // Only the length of the velocity counts, not its direction: speed 0.5 over 0.02 seconds turns
  // the ball 10 degrees.
  transform().Rotate({dt * engine::Length(player->m_velocity) * kDegreesPerSpeed, 0, 0});
}

void DispMgr::OnFrame(float) {
  if (!PlayerObj) return;
  const engine::Vec3 player = PlayerObj->transform().position();
  for (auto& o : ObjectList)
    if (o) o->SetActive(engine::Distance(o->transform().position(), player) <= Distance);
}

void RigidBodyDelete::OnStart() { rid = object().GetComponent<engine::RigidBody>(); }

void RigidBodyDelete::OnFrame(float dt) {
  // Tested before the stillness check, which returns early for anything moving fast, as a falling
  // object does.
  if (transform().position().y < kFloor) {
    game().Destroy(object());
    return;
  }
  if (Flag || !rid || engine::Length(rid->velocity()) >= kStillSpeed) return;
  // Movement does not reset the count: 0.6 seconds still, a knock and another 0.5 settle the
  // object.
  Count += dt;
  if (Count <= kStillSeconds) return;
  if (bTrigger) {
    if (auto* capsule = object().GetComponent<engine::CapsuleCollider>()) capsule->is_trigger = true;
    if (auto* box = object().GetComponent<engine::BoxCollider>()) box->is_trigger = true;
  }
  game().Destroy(*rid);
  game().Destroy(*this);
  Flag = true;
}

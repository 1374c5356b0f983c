/*
 * Recomputes the muzzle ray in every frame and stores it, then stretches the aim line along it. A
 * shot reuses the stored start point but takes its direction from the player, so a frame must have
 * run before a shot can start at the muzzle. Whether the line is visible is handled apart from
 * where it lies.
 */
#include "player/weapons/player_gun.h"

#include <string_view>

#include "core/registry/variable_mgr.h"
#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

void PlayerGun::OnStart() {
  if (!lineRenderer) lineRenderer = object().GetComponent<engine::render::LineRenderer>();
  ShowLine(false);
}

// Showing is delayed through SetDisp, while hiding in OnDisable is immediate.
void PlayerGun::OnEnable() { Invoke(&PlayerGun::SetDisp, kShowAfter); }

void PlayerGun::OnDisable() { ShowLine(false); }

void PlayerGun::SetDisp() { ShowLine(true); }

void PlayerGun::ShowLine(bool shown) {
  if (lineRenderer) lineRenderer->SetEnabled(shown);
}

void PlayerGun::OnFrame(float) {
  const engine::Transform& muzzle = StartPos ? StartPos->transform() : transform();
  const engine::Vec3 forward = muzzle.forward();
  pos1 = muzzle.position();
  // The full length is the answer for a miss; a hit below pulls the end back to the point struck.
  pos2 = pos1 + kAimLength * forward;
  ray = {pos1, forward};
  if (auto* world = game().Get<engine::PhysicsWorld>())
    if (auto hit = world->Raycast(pos1, forward, kAimLength, layerMask)) pos2 = hit->point;
  if (!lineRenderer) return;
  const TPSPlayer* player = VariableMgr::PlayerScript.get();
  const bool seated = player && player->IsCar();
  lineRenderer->SetPositions(pos1, seated ? pos1 + kSeatedAimLength * forward : pos2);
}

void PlayerGun::OnAttack() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  auto* world = game().Get<engine::PhysicsWorld>();
  if (!player || !world) return;
  const engine::Vec3 facing = player->transform().forward();
  // Whatever the ray meets first ends the shot, so a wall in layerMask shields a character behind
  // it.
  const auto hit = world->Raycast(pos1, facing, kShotLength, layerMask);
  if (!hit || !hit->object) return;
  for (std::string_view tag : {"Enemy", "Senpai", "Rival", "ClubLeader"})
    if (hit->object->tag() == tag) {
      player->AttackHit(hit->object, hit->point, true);
      return;
    }
}

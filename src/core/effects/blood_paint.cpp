/*
 * Adds and removes blood decals frame by frame. BloodAdd casts a ray forward and paints where it
 * lands; MopCollision looks up the "Blood" pool and starts a fade on the active marks that contain
 * its position. Without a physics world or that pool, they do nothing.
 */
#include "core/effects/blood_paint.h"

#include "engine/physics/physics_world.h"
#include "engine/render/decal.h"
#include "engine/scene/game.h"

void BloodAdd::OnFrame(float) {
  auto* physics = game().Get<engine::PhysicsWorld>();
  if (!physics) return;
  const auto hit = physics->Raycast(transform().position(), transform().forward(), kReach, mask);
  if (!hit || !hit->object) return;
  engine::render::DecalPool::Paint(*hit->object, hit->point, transform().rotation(), f1, color, kMarkSize);
}

void MopCollision::OnFrame(float) {
  auto* pool = engine::render::DecalPool::Find(game(), kBloodDecals);
  if (!pool) return;
  const engine::Vec3 p = transform().position();
  for (engine::render::Decal* decal : pool->active_decals())
    // A mark already being wiped finishes its fade rather than starting over.
    if (!decal->fading() && decal->HitTest(p) > 0) decal->FadeInDelayFadeOut(0, 0, kWipeSeconds);
}

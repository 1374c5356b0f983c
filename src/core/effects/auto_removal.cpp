/*
 * Ages objects or watches their particles, and removes them when their time is up. The timed
 * components add each frame to a counter through Outlived, then either destroy the object or hand
 * it to Despawn, which prefers the pool. Components that answer the "OnSpawn" message restart
 * their counter there.
 */
#include "core/effects/auto_removal.h"

#include "engine/particles/particle_emitter.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/pool.h"

namespace {

// Adds a frame to an age; true once the age is past its limit.
bool Outlived(float& age, float limit, float dt) {
  age += dt;
  // The limit itself still passes: with a limit of 3 and frames of 0.5 s, the sixth frame reaches
  // 3 and stays, the seventh reaches 3.5 and ends it.
  return age > limit;
}

}  // namespace

void Despawn(engine::Object& object) {
  if (auto* pooled = object.GetComponent<engine::Pooled>(); pooled && pooled->pool) {
    pooled->pool->Return(object);
  } else {
    object.game().Destroy(object);
  }
}

bool AutoDelete::OnMessage(std::string_view name, std::string_view) {
  if (name != "OnSpawn") return false;
  OnSpawn();
  return true;
}

void AutoDelete::OnFrame(float dt) {
  // Destroys even a pooled copy: this one never comes back.
  if (Outlived(nowtime, deltime, dt)) game().Destroy(object());
}

bool AutoDespawn::OnMessage(std::string_view name, std::string_view) {
  // A reused copy still carries the age that sent it back, so without this reset it would be
  // returned on its first frame.
  if (name != "OnSpawn") return false;
  OnSpawn();
  return true;
}

void AutoDespawn::OnFrame(float dt) {
  if (Outlived(nowtime, deltime, dt)) Despawn(object());
}

void AutoDestroy::OnFrame(float dt) {
  if (Outlived(time, Time_To_Destroy, dt)) game().Destroy(object());
}

void TimeDelete::OnFrame(float dt) {
  if (Outlived(now, timer, dt)) game().Destroy(object());
}

void ParticleAutoDelete::OnFrame(float) {
  if (!myParticleSystem || myParticleSystem->alive() > 0 || object().destroying()) return;
  engine::Log("test");
  game().Destroy(object());
}

void PartilePoolAutoDelete::OnEnable() { StartRoutine(CheckIfAlive()); }

engine::Routine PartilePoolAutoDelete::CheckIfAlive() {
  const unsigned started = disables_;
  for (;;) {
    // Waiting before looking gives the emitters half a second to start.
    co_await engine::Seconds(kCheckSeconds);
    // Being switched off and on within one wait starts a second routine; the changed count ends
    // the older one, so two never run on.
    if (disables_ != started) co_return;
    if (!IsAlive()) {
      Despawn(object());
      co_return;
    }
  }
}

bool PartilePoolAutoDelete::IsAlive() const {
  for (auto* emitter : object().GetComponentsInChildren<engine::ParticleEmitter>(true))
    if (emitter->alive() > 0 || (emitter->IsActiveAndEnabled() && emitter->rate > 0)) return true;
  return false;
}

void ParticlePause::OnStart() { particle = object().GetComponent<engine::ParticleEmitter>(); }

void ParticlePause::OnFrame(float) {
  auto* camera = engine::render::RenderSystem::MainCamera(game());
  if (!particle || !camera) return;
  const bool near = engine::Distance(camera->transform().position(), transform().position()) <= kPlayDistance;
  // Touches the emitter only when the camera crosses the distance.
  if (particle->enabled() != near) particle->SetEnabled(near);
}

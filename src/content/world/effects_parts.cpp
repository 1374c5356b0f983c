/*
 * Runs the moving parts of the effects, each restarted by the OnSpawn message so that an object
 * used again begins afresh. Burst acts once per spawn, while SplashPrinter and IceShards reset
 * their age there and then animate scale from it in OnFrame. A handler answers true for OnSpawn
 * even when it found nothing to act on.
 */
#include "content/world/effects_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_world.h"
#include "engine/render/decal.h"
#include "engine/scene/game.h"

namespace content::effects {

namespace {

constexpr std::string_view kSpawn = "OnSpawn";
constexpr std::string_view kBloodDecals = "Blood";
constexpr float kShardStagger = 0.05f;  // seconds between one shard's rise and the next

// 0 to 1 with a small overshoot on the way: things that pop out.
float Pop(float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float back = 1.7f;
  const float u = t - 1;
  // Runs from 0 at t = 0 to 1 at t = 1, with a peak of about 1.10 near t = 0.58.
  return 1 + (back + 1) * u * u * u + back * u * u;
}

}  // namespace

bool Burst::OnMessage(std::string_view name, std::string_view) {
  if (name != kSpawn) return false;
  for (Spray& spray : sprays) {
    if (!spray.emitter) continue;
    spray.emitter->velocity = transform().rotation() * spray.velocity;
    spray.emitter->Emit(spray.count);
  }
  return true;
}

bool SplashPrinter::OnMessage(std::string_view name, std::string_view) {
  if (name != kSpawn) return false;
  // Cleared before the early returns: if the ray misses, OnFrame must not go on scaling the splash
  // of an earlier spawn.
  printed_.reset();
  age_ = 0;
  auto* physics = game().Get<engine::PhysicsWorld>();
  auto* decals = engine::render::DecalPool::Find(game(), kBloodDecals);
  if (!physics || !decals) return true;
  const auto hit = physics->Raycast(transform().position() + engine::kUp * 0.2f, -engine::kUp, kReach, floor,
                                    engine::QueryTriggers::Ignore);
  if (!hit) return true;
  // Square to the surface met, turned at random about it.
  const engine::Vec3 down = -hit->normal;
  // A cross product with a parallel axis is zero and can't be normalised: on a level floor down is
  // (0, -1, 0), so forward replaces up.
  const engine::Vec3 side =
      engine::Normalized(engine::Cross(down, std::abs(down.y) > 0.9f ? engine::kForward : engine::kUp));
  const engine::Quat spin = engine::AngleAxis(game().random().Range(0.f, 360.f), down);
  const float across = game().random().Range(size.x, size.y);
  std::shared_ptr<engine::render::Texture> picture;
  if (!pictures.empty())
    picture = pictures[static_cast<size_t>(game().random().Range(0, static_cast<int>(pictures.size())))];
  auto& decal = decals->Place(hit->point, engine::LookRotation(down, spin * side), across, engine::Vec4{1},
                              nullptr, picture);
  printed_ = &decal;
  full_scale_ = decal.transform().local_scale().x;
  if (grow_seconds > 0) decal.transform().SetLocalScale(engine::Vec3{full_scale_ / 3});
  return true;
}

void SplashPrinter::OnFrame(float dt) {
  // The age is tested before it grows, so the frame that passes grow_seconds still runs and sets
  // the full size.
  if (grow_seconds <= 0 || !printed_ || age_ > grow_seconds) return;
  age_ += dt;
  // Spreads fast at first and slows, as a spill does.
  const float t = std::min(age_ / grow_seconds, 1.f);
  const float eased = 1 - (1 - t) * (1 - t);
  // Half way through, eased is 0.75 and the scale is 2.5 / 3, or 0.83 of full.
  printed_->transform().SetLocalScale(engine::Vec3{full_scale_ * (1 + 2 * eased) / 3});
}

bool IceShards::OnMessage(std::string_view name, std::string_view) {
  if (name != kSpawn) return false;
  age_ = 0;
  for (auto& shard : shards)
    if (shard) shard->transform().SetLocalScale(engine::Vec3{0.01f});
  return true;
}

void IceShards::OnFrame(float dt) {
  age_ += dt;
  for (size_t i = 0; i < shards.size(); ++i) {
    if (!shards[i]) continue;
    const float t = age_ - kShardStagger * static_cast<float>(i);
    float s = Pop(t / kRiseSeconds);
    // The first shard stands until 1.28 seconds and is down at 1.68; the fifth runs 0.2 later.
    if (t > kRiseSeconds + kStandSeconds)
      s = 1 - std::clamp((t - kRiseSeconds - kStandSeconds) / kSinkSeconds, 0.f, 1.f);
    // A shard still waiting its turn has a negative t, for which Pop gives 0; the lower limit
    // keeps its scale above zero.
    shards[i]->transform().SetLocalScale(engine::Vec3{std::max(s, 0.01f)});
  }
}

}  // namespace content::effects

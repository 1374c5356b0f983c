/*
 * Simulates a fixed pool of particles in world space and draws them as one mesh rebuilt after each
 * frame. The living ones fill the front of the pool, up to alive_: Spawn appends there, Simulate
 * fills gaps from the end, and BuildMesh reads just that range. Each particle becomes either a
 * streak along its velocity or a hexagon facing the camera.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

// With a life of 5 seconds the fade starts at 4.
constexpr float kFadeShare = 0.2f;  // the last fifth of a life fades out
constexpr float kTwoPi = 6.2831853f;
constexpr float kSwayHertz = 0.4f;
constexpr int kSpeckSides = 6;
// Used twice: nothing shows within 1.5 m of the eye, and full strength returns at 3 m.
constexpr float kNearFade = 1.5f;  // metres from the eye
// Faded particles must be blended; the renderer blends what is a little see-through.
constexpr float kBlendedSeeThrough = 0.001f;

Vec3 Spread(Random& random, Vec3 half) {
  return {random.Range(-half.x, half.x), random.Range(-half.y, half.y), random.Range(-half.z, half.z)};
}

}  // namespace

void ParticleEmitter::MakePool() {
  // Emit may run before OnStart, so whichever comes first makes the pool. Capacity is read just
  // this once; a later change has no effect, and a negative one gives an empty pool.
  if (pooled_) return;
  pooled_ = true;
  pool_.assign(static_cast<size_t>(std::max(capacity, 0)), Particle{});
}

void ParticleEmitter::OnStart() {
  MakePool();
  mesh_ = std::make_shared<render::Mesh>();
  // Room for every particle as a speck, the larger shape, so drawing never allocates.
  const size_t vertices = pool_.size() * (kSpeckSides + 1);
  // A speck takes 7 vertices and 18 indices, a streak 4 and 6; a capacity of 100 thus reserves 700
  // and 1800.
  mesh_->positions.reserve(vertices);
  mesh_->normals.reserve(vertices);
  mesh_->colours.reserve(vertices);
  mesh_->uvs.reserve(vertices);
  mesh_->indices.reserve(pool_.size() * kSpeckSides * 3);
  renderer_ = object().GetComponent<render::MeshRenderer>();
  if (!renderer_) {
    auto material = std::make_shared<render::Material>("unlit");
    renderer_ = &object().AddComponent<render::MeshRenderer>(mesh_, material);
  } else {
    // A renderer already on the object keeps its own material and only has its mesh replaced.
    renderer_->mesh = mesh_;
  }
  renderer_->cast_shadows = false;
  renderer_->see_through = kBlendedSeeThrough;
}

void ParticleEmitter::Emit(int count) {
  MakePool();
  // Once the pool is full the rest of the count is dropped, not kept for later.
  for (int i = 0; i < count && alive_ < static_cast<int>(pool_.size()); ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  // Takes the first free slot without checking for room; Emit makes sure there is one. Every field
  // is set again, as the slot may hold a dead particle.
  Particle& p = pool_[static_cast<size_t>(alive_++)];
  p.position = transform().position() + Spread(random_, box_size * 0.5f);
  p.velocity = velocity + Spread(random_, velocity_spread);
  p.age = 0;
  p.lifetime = random_.Range(life_seconds.x, life_seconds.y);
  p.size = random_.Range(size.x, size.y);
  p.phase = random_.Range(0.f, kTwoPi);
  // A negative alpha in second_colour means there is no second colour; tint 0 then keeps the plain
  // one.
  p.tint = second_colour.a >= 0 ? random_.Value() : 0;
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  // The index advances only past survivors: a particle moved into a freed slot has not been
  // stepped yet and must be handled in the same pass.
  for (int i = 0; i < alive_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    if (sway > 0) {
      p.phase += kTwoPi * kSwayHertz * dt;
      // Sway is a speed in metres a second on each axis, added to the position alone so it never
      // builds up in the velocity. The slower phase on z keeps the drift from being a plain
      // circle.
      p.position += Vec3{std::cos(p.phase), 0, std::sin(p.phase * 0.7f)} * (sway * dt);
    }
    if (p.age >= p.lifetime || (floor && p.position.y < floor(p.position))) {
      p = pool_[static_cast<size_t>(--alive_)];  // the last living one takes the slot
      continue;
    }
    ++i;
  }
  // Fractions of a birth carry over: at a rate of 30 and steps of 0.016 s, owed_ goes 0.48, 0.96,
  // 1.44, so the third step emits one and keeps 0.44. Births come after the loop, so newcomers are
  // not aged in the step that makes them.
  owed_ += rate * dt;
  const int births = static_cast<int>(owed_);
  owed_ -= static_cast<float>(births);
  Emit(births);
}

void ParticleEmitter::OnAfterFrame(float) { BuildMesh(); }

void ParticleEmitter::BuildMesh() {
  if (!mesh_) return;
  render::Mesh& m = *mesh_;
  m.positions.clear(), m.normals.clear(), m.colours.clear(), m.uvs.clear(), m.indices.clear();
  // Without a camera, the view is taken from 10 m away along negative z.
  Vec3 eye = transform().position() - Vec3{0, 0, 10};
  if (auto* camera = render::RenderSystem::MainCamera(game())) eye = camera->transform().position();
  // Particles live in world space but the mesh is drawn in the object's, so each vertex is
  // converted back; moving the emitter does not drag along what it has already released.
  const Mat4 to_local = glm::inverse(transform().world_matrix());
  for (int i = 0; i < alive_; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const float distance = Distance(p.position, eye);
    // The lower bound avoids dividing by zero when a particle sits exactly at the eye.
    const Vec3 view = (p.position - eye) / std::max(distance, 1e-3f);
    // Fades out over the end of a life, and right in front of the eye, where a speck would fill the view.
    const float fade = std::clamp((p.lifetime - p.age) / (p.lifetime * kFadeShare), 0.f, 1.f) *
                       std::clamp((distance - kNearFade) / kNearFade, 0.f, 1.f);
    Vec4 tint = p.tint > 0 ? colour + (second_colour - colour) * p.tint : colour;
    tint.a *= fade;
    const auto first = static_cast<uint32_t>(m.positions.size());
    auto vertex = [&](Vec3 world) {
      m.positions.emplace_back(to_local * Vec4(world, 1));
      m.normals.push_back(-view);
      m.colours.push_back(tint);
      m.uvs.emplace_back(0, 0);
    };
    // Wound to face the eye, as the shapes are built square to the view.
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
      m.indices.insert(m.indices.end(), {first + a, first + c, first + b});
    };
    if (streak_seconds > 0 && Length(p.velocity) > 1e-3f) {
      // The streak trails behind the particle: 10 m/s with streak_seconds at 0.05 gives half a
      // metre.
      const Vec3 along = p.velocity * streak_seconds;
      const Vec3 across = Normalized(Cross(view, along)) * (p.size * 0.5f);
      const Vec3 tail = p.position - along;
      for (const Vec3& c : {p.position - across, p.position + across, tail + across, tail - across})
        vertex(c);
      triangle(0, 1, 2);
      triangle(0, 2, 3);
      continue;
    }
    // A round speck square to the view: a hexagon about its centre.
    Vec3 side = Normalized(Cross(kUp, view));
    // Looking straight up or down, view is parallel to kUp and their cross product has no
    // direction, so a fixed side is used.
    if (Length(side) < 0.5f) side = kRight;
    const Vec3 up = Normalized(Cross(view, side));
    vertex(p.position);
    for (int k = 0; k < kSpeckSides; ++k) {
      // The phase turns each hexagon differently, and swaying particles spin slowly as theirs
      // advances.
      const float a = kTwoPi * static_cast<float>(k) / kSpeckSides + p.phase;
      vertex(p.position + (side * std::cos(a) + up * std::sin(a)) * (p.size * 0.5f));
    }
    // The modulo closes the fan: the last triangle joins rim vertices 6 and 1.
    for (uint32_t k = 0; k < kSpeckSides; ++k) triangle(0, 1 + k, 1 + (k + 1) % uint32_t{kSpeckSides});
  }
  m.RecalculateBounds();
  m.MarkChanged();
  // With nothing alive the mesh is empty, so the renderer is switched off until a particle lives
  // again.
  if (renderer_) renderer_->SetEnabled(alive_ > 0);
}

}  // namespace engine

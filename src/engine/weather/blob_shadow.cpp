#include "engine/weather/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

constexpr int kRings = 4;
constexpr int kSides = 16;
constexpr float kLift = 0.045f;  // metres above the ground: clear of the painted lines and floor boards on it
constexpr float kRayStart = 0.5f;           // metres above the body's feet
constexpr Vec3 kShade{0.16f, 0.12f, 0.2f};  // the outline's plum, darker

// A flat disc whose alpha falls from the middle to nothing at the rim.
std::shared_ptr<render::Mesh> Disc() {
  auto mesh = std::make_shared<render::Mesh>();
  mesh->positions.emplace_back(0, 0, 0);
  mesh->colours.emplace_back(1, 1, 1, 1);
  for (int ring = 1; ring <= kRings; ++ring) {
    const float r = static_cast<float>(ring) / kRings;
    const float alpha = 1 - r * r * r * r;  // dark well out, soft only at the rim
    for (int s = 0; s < kSides; ++s) {
      const float a = 6.2831853f * static_cast<float>(s) / kSides;
      mesh->positions.emplace_back(std::cos(a) * r, 0, std::sin(a) * r);
      mesh->colours.emplace_back(1, 1, 1, alpha);
    }
  }
  auto at = [](int ring, int side) {
    return static_cast<uint32_t>(1 + (ring - 1) * kSides + (side % kSides));
  };
  for (int s = 0; s < kSides; ++s) mesh->indices.insert(mesh->indices.end(), {0, at(1, s + 1), at(1, s)});
  for (int ring = 1; ring < kRings; ++ring)
    for (int s = 0; s < kSides; ++s)
      mesh->indices.insert(mesh->indices.end(), {at(ring, s), at(ring, s + 1), at(ring + 1, s + 1),
                                                 at(ring, s), at(ring + 1, s + 1), at(ring + 1, s)});
  // Both windings: the patch shows from above whichever way the renderer takes its fronts.
  const size_t one_side = mesh->indices.size();
  for (size_t i = 0; i < one_side; i += 3)
    mesh->indices.insert(mesh->indices.end(), {mesh->indices[i], mesh->indices[i + 2], mesh->indices[i + 1]});
  mesh->normals.assign(mesh->positions.size(), kUp);
  mesh->uvs.assign(mesh->positions.size(), Vec2{0});
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

void BlobShadow::OnStart() {
  static const std::shared_ptr<render::Mesh> disc = Disc();
  patch_ = &game().Create("BlobShadow", &object());
  material_ = std::make_shared<render::Material>("unlit");
  auto& r = patch_->AddComponent<render::MeshRenderer>(disc, material_);
  r.cast_shadows = false;
  r.see_through = 0.001f;  // drawn blended, after the solid world
}

void BlobShadow::OnAfterFrame(float) {
  if (!patch_) return;
  const Vec3 feet = transform().position();
  Vec3 ground_point = feet;
  Vec3 normal = kUp;
  if (const PhysicsWorld* world = game().Get<PhysicsWorld>()) {
    auto hit = world->Raycast(feet + Vec3{0, kRayStart, 0}, {0, -1, 0}, kRayStart + reach, ground,
                              QueryTriggers::Ignore);
    patch_->SetActive(hit.has_value());
    if (!hit) return;
    ground_point = hit->point;
    normal = hit->normal;
  }
  const float height = std::max(0.f, feet.y - ground_point.y);
  const float fade = std::clamp(1 - height / reach, 0.f, 1.f);
  patch_->transform().SetPose(ground_point + normal * kLift,
                              AngleAxis(Angle(kUp, normal), Normalized(Cross(kUp, normal))));
  const Vec3 scale = transform().lossy_scale();
  patch_->transform().SetLocalScale(Vec3{radius * (1 + 0.3f * height) / std::max(scale.x, 1e-3f), 1,
                                         radius * (1 + 0.3f * height) / std::max(scale.z, 1e-3f)});
  material_->SetColor("colour", Vec4(kShade, darkness * fade));
}

void BlobShadow::OnDestroy() { patch_ = nullptr; }

}  // namespace engine

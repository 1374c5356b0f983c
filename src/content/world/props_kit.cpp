/*
 * Makes the small objects that props are assembled from: trigger volumes, drawn parts and particle
 * emitters. Each of these builders creates one object through the game and returns a reference to
 * it or its new component, so a caller can go on to add behaviour or set fields.
 */
#include "content/world/props_kit.h"

#include <string>

#include "content/weapons/weapon_models.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/weapons/weapon_data.h"

namespace content::props {

engine::Object& Volume(engine::Game& game, const std::string& name, std::string_view tag, engine::Vec3 at,
                       engine::Vec3 size, engine::Object* parent) {
  engine::Object& o = game.Create(name, parent);
  if (!tag.empty()) o.SetTag(std::string(tag));
  // `at` is not relative to `parent`, unlike the positions Part and Emitter take.
  o.transform().SetPosition(at);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = size;
  // Raised by half the height to stand on `at`: 1.8 high gives 0.9, spanning 0 to 1.8.
  box.center = {0, size.y * 0.5f, 0};
  return o;
}

engine::Object& Part(engine::Object& parent, const std::string& name, engine::render::MeshHandle mesh,
                     engine::Vec3 local, int layer) {
  engine::Object& o = parent.game().Create(name, &parent);
  o.SetLayer(layer);
  o.transform().SetLocalPosition(local);
  // A new material per part, shared with no other.
  auto& renderer = o.AddComponent<engine::render::MeshRenderer>(
      std::move(mesh), std::make_shared<engine::render::Material>("toon"));
  renderer.outline = true;
  return o;
}

engine::ParticleEmitter& Emitter(engine::Object& parent, const std::string& name, engine::Vec3 local) {
  engine::Object& o = parent.game().Create(name, &parent);
  o.transform().SetLocalPosition(local);
  return o.AddComponent<engine::ParticleEmitter>();
}

engine::render::MeshHandle CanMesh(int kind) { return content::weapons::WeaponMesh(::weapons::kDrink, kind); }

}  // namespace content::props

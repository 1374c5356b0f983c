/*
 * Builds the blood effect templates: each one's build function hangs emitters and components on a
 * new root. Spray adds an emitter child and enters it in the root's single Burst, while Splash
 * adds a SplashPrinter; both of these act when the effect gets its spawn message, not while it is
 * being built. Velocities are in the effect's own axes, and a removal component added last ends
 * the effect.
 */
#include "content/world/effects_kit.h"

#include "core/effects/auto_removal.h"
#include "core/effects/blood_paint.h"
#include "core/registry/variable_mgr.h"
#include "engine/scene/game.h"

namespace content::effects {

engine::LayerMask Floors() {
  using engine::Layers;
  // Splash keeps the result in its printer when an effect is built, so a later change to the map
  // mask reaches only effects built afterwards.
  return engine::LayerMask::FromBits(VariableMgr::LayerMaskMap) | engine::LayerMask::Of(Layers::kFurniture) |
         engine::LayerMask::Of(Layers::kOutdoorFixtures);
}

std::shared_ptr<Material> Toon(Vec4 colour) {
  auto m = std::make_shared<Material>("toon");
  m->SetColor("colour", colour);
  return m;
}

engine::ParticleEmitter& Emitter(Object& parent, const char* name, const SprayLook& look) {
  Object& o = parent.game().Create(name, &parent);
  auto& e = o.AddComponent<engine::ParticleEmitter>();
  e.capacity = look.capacity;
  e.life_seconds = look.life;
  e.size = look.size;
  e.velocity_spread = look.spread;
  e.colour = look.colour;
  e.second_colour = look.second;
  e.gravity = look.gravity;
  e.streak_seconds = look.streak;
  e.box_size = Vec3{0.1f};
  return e;
}

void Spray(Object& root, const char* name, const SprayLook& look, int count, Vec3 velocity) {
  // One Burst serves every spray of a root: BloodFire's second call finds the one its first call
  // added and appends to it.
  auto* burst = root.GetComponent<Burst>();
  if (!burst) burst = &root.AddComponent<Burst>();
  burst->sprays.push_back({&Emitter(root, name, look), count, velocity});
}

SplashPrinter& Splash(Object& root, Vec2 size, const std::vector<std::shared_ptr<Texture>>& pictures) {
  auto& printer = root.AddComponent<SplashPrinter>();
  printer.floor = Floors();
  printer.size = size;
  printer.pictures = pictures;
  return printer;
}

// A slash: a short fan of drops thrown forward, a splash below and a mark on the wall it faces.
Template BloodSlash(const Pictures& pictures) {
  // The build function holds a reference to the pictures, not a copy, so the Pictures passed in
  // must outlive the template and each later build from it.
  return {"BloodSlash", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            Spray(root, "Drops", {}, 26, {0, 1.6f, 2.6f});
            Splash(root, {0.55f, 0.85f}, pictures.splashes);
            Object& ray = root.game().Create("Paint", &root);
            auto& paint = ray.AddComponent<BloodAdd>();
            // Needs at least one splash picture, since front() of an empty vector is undefined;
            // SplashPrinter alone would accept an empty list.
            paint.f1 = pictures.splashes.front();
            // Walls only: a flat mark suits a flat wall, and would float off a round body.
            paint.mask = engine::LayerMask::FromBits(VariableMgr::LayerMaskMap);
            root.AddComponent<AutoDespawn>();
          }};
}

// A fall: a round burst up and out, and a wide splash.
Template BloodDead(const Pictures& pictures) {
  return {"BloodDead", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            SprayLook look;
            // Capacity stays just above the burst: 48 for 44 specks here, 12 for 10 in the pool.
            look.capacity = 48;
            look.spread = {2.2f, 1.2f, 2.2f};
            Spray(root, "Drops", look, 44, {0, 2.8f, 0});
            Splash(root, {1.0f, 1.35f}, pictures.splashes);
            root.AddComponent<AutoDespawn>();
          }};
}

// A spill that spreads on the floor.
Template BloodPool(const Pictures& pictures) {
  return {"BloodPool", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            SprayLook look;
            look.capacity = 12;
            look.spread = {0.4f, 0.3f, 0.4f};
            Spray(root, "Drops", look, 10, {0, 0.6f, 0});
            // Starts at a third of its width, so a spill that draws 1.5 metres goes from 0.5 to
            // full in 1.5 seconds.
            Splash(root, {1.3f, 1.6f}, pictures.splashes).grow_seconds = 1.5f;
            root.AddComponent<AutoDespawn>();
          }};
}

// A fountain of blood with sparks in it; it ends when the last speck has fallen.
Template BloodFire(const Pictures& pictures) {
  return {"BloodFire", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            SprayLook drops;
            drops.spread = {1.3f, 1.2f, 1.3f};
            Spray(root, "Drops", drops, 34, {0, 4.2f, 0});
            SprayLook sparks;
            sparks.capacity = 24;
            sparks.life = {0.3f, 0.6f};
            sparks.size = {0.025f, 0.04f};
            sparks.spread = {2.5f, 2, 2.5f};
            sparks.colour = kEmber, sparks.second = kSpark;
            sparks.gravity = kGravity * 0.3f;
            sparks.streak = 0.05f;
            Spray(root, "Sparks", sparks, 22, {0, 3, 0});
            Splash(root, {0.7f, 1.0f}, pictures.splashes);
            root.AddComponent<PartilePoolAutoDelete>();
          }};
}

}  // namespace content::effects

#pragma once
// What the effect templates are built from: their colours, spray and splash
// parts and pictures. For the template files only.

#include <memory>
#include <vector>

#include "content/world/effects_parts.h"
#include "content/world/effects_pictures.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace content::effects {

using engine::Object;
using engine::Template;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::render::Material;
using engine::render::Texture;

inline constexpr Vec4 kBlood{0.9f, 0.12f, 0.18f, 1};
inline constexpr Vec4 kBloodDark{0.62f, 0.04f, 0.1f, 1};
inline constexpr Vec4 kEmber{1, 0.5f, 0.1f, 1};
inline constexpr Vec4 kSpark{1, 0.9f, 0.45f, 1};
inline constexpr Vec3 kGravity{0, -9.81f, 0};

// The floors a splash may land on.
engine::LayerMask Floors();
std::shared_ptr<Material> Toon(Vec4 colour);

struct SprayLook {
  int capacity = 40;
  Vec2 life{0.5f, 0.9f};
  Vec2 size{0.05f, 0.11f};
  Vec3 spread{1, 1, 1};
  Vec4 colour = kBlood, second = kBloodDark;
  Vec3 gravity = kGravity;
  float streak = 0;
};

// An emitter of that look on a child of `parent`.
engine::ParticleEmitter& Emitter(Object& parent, const char* name, const SprayLook& look);
// A burst of `count` specks at each spawn, thrown along `velocity` in the effect's axes.
void Spray(Object& root, const char* name, const SprayLook& look, int count, Vec3 velocity);
// A splash printed on the floor below at each spawn.
SplashPrinter& Splash(Object& root, Vec2 size, const std::vector<std::shared_ptr<Texture>>& pictures);

struct Pictures {
  std::vector<std::shared_ptr<Texture>> splashes{SplashPicture(3), SplashPicture(11), SplashPicture(29)};
  std::shared_ptr<Texture> lava = LavaSheet(24);
};

Template BloodSlash(const Pictures& pictures);
Template BloodDead(const Pictures& pictures);
Template BloodPool(const Pictures& pictures);
Template BloodFire(const Pictures& pictures);

}  // namespace content::effects

#include "content/world/effects.h"

#include <memory>

#include "content/world/effects_parts.h"
#include "content/world/effects_pictures.h"
#include "core/effects/auto_removal.h"
#include "core/effects/blood_paint.h"
#include "core/effects/blow_collision.h"
#include "core/effects/effect_mgr.h"
#include "core/effects/markers.h"
#include "core/registry/variable_mgr.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/decal.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"

namespace content {

namespace {

using engine::Object;
using engine::Template;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::render::Material;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;
using engine::render::Texture;

constexpr Vec4 kBlood{0.9f, 0.12f, 0.18f, 1};
constexpr Vec4 kBloodDark{0.62f, 0.04f, 0.1f, 1};
constexpr Vec4 kEmber{1, 0.5f, 0.1f, 1};
constexpr Vec4 kSpark{1, 0.9f, 0.45f, 1};
constexpr Vec4 kIce{0.7f, 0.9f, 1, 1};
constexpr Vec4 kFrost{0.92f, 0.98f, 1, 1};
constexpr Vec4 kMarkerYellow{1, 0.83f, 0.16f, 1};
constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr int kBloodDecals = 32, kPaintMarks = 24;

engine::LayerMask Floors() {
  using engine::Layers;
  return engine::LayerMask::FromBits(VariableMgr::LayerMaskMap) | engine::LayerMask::Of(Layers::kFurniture) |
         engine::LayerMask::Of(Layers::kOutdoorFixtures);
}

std::shared_ptr<Material> Toon(Vec4 colour) {
  auto m = std::make_shared<Material>("toon");
  m->SetColor("colour", colour);
  return m;
}

struct SprayLook {
  int capacity = 40;
  Vec2 life{0.5f, 0.9f};
  Vec2 size{0.05f, 0.11f};
  Vec3 spread{1, 1, 1};
  Vec4 colour = kBlood, second = kBloodDark;
  Vec3 gravity = kGravity;
  float streak = 0;
};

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
  auto* burst = root.GetComponent<effects::Burst>();
  if (!burst) burst = &root.AddComponent<effects::Burst>();
  burst->sprays.push_back({&Emitter(root, name, look), count, velocity});
}

effects::SplashPrinter& Splash(Object& root, Vec2 size,
                               const std::vector<std::shared_ptr<Texture>>& pictures) {
  auto& printer = root.AddComponent<effects::SplashPrinter>();
  printer.floor = Floors();
  printer.size = size;
  printer.pictures = pictures;
  return printer;
}

struct Pictures {
  std::vector<std::shared_ptr<Texture>> splashes{effects::SplashPicture(3), effects::SplashPicture(11),
                                                 effects::SplashPicture(29)};
  std::shared_ptr<Texture> lava = effects::LavaSheet(24);
};

// A slash: a short fan of drops thrown forward, a splash below and paint on whoever stands in the way.
Template BloodSlash(const Pictures& pictures) {
  return {"BloodSlash", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            Spray(root, "Drops", {}, 26, {0, 1.6f, 2.6f});
            Splash(root, {0.55f, 0.85f}, pictures.splashes);
            Object& ray = root.game().Create("Paint", &root);
            auto& paint = ray.AddComponent<BloodAdd>();
            paint.f1 = pictures.splashes.front();
            paint.mask = engine::LayerMask::Of(engine::Layers::kPeople) |
                         engine::LayerMask::Of(engine::Layers::kPlayerLook);
            root.AddComponent<AutoDespawn>();
          }};
}

// A fall: a round burst up and out, and a wide splash.
Template BloodDead(const Pictures& pictures) {
  return {"BloodDead", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            SprayLook look;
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

// A ball of bubbling lava trailing embers. The shot's own flight moves it;
// its pool takes it back when its five seconds are up.
Template MagmaShot(const Pictures& pictures) {
  return {"MagmaShot", Vec3{0}, engine::kIdentity, [&pictures](Object& root) {
            constexpr float kRadius = 0.14f;
            auto material = std::make_shared<Material>("unlit");
            material->SetTexture("texture", pictures.lava);
            material->SetInt("fog", 0);
            auto& ball =
                root.AddComponent<MeshRenderer>(MeshBuilder().Sphere(kRadius, 8, 12).Build(), material);
            ball.cast_shadows = false;
            root.AddComponent<AnimatedTextureUVs>();
            auto& hit = root.AddComponent<engine::SphereCollider>();
            hit.radius = kRadius;
            hit.is_trigger = true;
            SprayLook trail;
            trail.capacity = 40;
            trail.life = {0.25f, 0.45f};
            trail.size = {0.06f, 0.12f};
            trail.spread = {0.3f, 0.3f, 0.3f};
            trail.colour = kEmber, trail.second = kSpark;
            trail.gravity = {0, 1, 0};
            auto& embers = Emitter(root, "Embers", trail);
            embers.rate = 70;
            embers.object().AddComponent<ParticlePause>();
            root.AddComponent<AutoDespawn>().deltime = 5;
          }};
}

// Shards of ice bursting from the ground in a line ahead, in a puff of frost.
Template IceStrike() {
  auto shard = MeshBuilder().Cylinder(0.16f, 0, 1.0f, 5, engine::render::At(Vec3{0, 0.5f, 0})).Build();
  auto ice = Toon(kIce);
  return {"IceStrike", Vec3{0}, engine::kIdentity, [shard, ice](Object& root) {
            auto& shards = root.AddComponent<effects::IceShards>();
            constexpr struct {
              Vec3 at;
              Vec3 tilt;
              float scale;
            } kShards[] = {{{0, 0, 0.9f}, {-12, 0, 8}, 0.8f},
                           {{-0.35f, 0, 1.3f}, {-8, 0, 22}, 1.0f},
                           {{0.3f, 0, 1.6f}, {-10, 0, -18}, 1.2f},
                           {{-0.1f, 0, 2.1f}, {-6, 0, 6}, 1.5f},
                           {{0.35f, 0, 2.5f}, {-4, 0, -14}, 1.1f}};
            for (const auto& s : kShards) {
              Object& holder = root.game().Create("Shard", &root);
              holder.transform().SetLocalPosition(s.at);
              Object& body = root.game().Create("Ice", &holder);
              body.transform().SetLocalEuler(s.tilt);
              body.transform().SetLocalScale({s.scale * 0.8f, s.scale, s.scale * 0.8f});
              auto& r = body.AddComponent<MeshRenderer>(shard, ice);
              r.outline = true;
              shards.shards.emplace_back(&holder);
            }
            SprayLook frost;
            frost.life = {0.6f, 1.2f};
            frost.size = {0.04f, 0.09f};
            frost.spread = {1.2f, 1, 1.2f};
            frost.colour = kFrost, frost.second = kIce;
            frost.gravity = {0, -2, 0};
            Spray(root, "Frost", frost, 34, {0, 1.8f, 1.2f});
            root.AddComponent<AutoDespawn>();
          }};
}

// The melee hit volume: a ball about the size of a fist and a half.
Template BlowVolume() {
  return {"BlowCollision", Vec3{0}, engine::kIdentity, [](Object& root) {
            auto& volume = root.AddComponent<engine::SphereCollider>();
            volume.radius = 0.3f;
            volume.is_trigger = true;
            root.AddComponent<BlowCollision>();
          }};
}

// A chunky "!" in warm yellow with an ink outline, to read at a glance over a crowd.
Template Exclamation() {
  MeshBuilder m;
  m.Colour(Vec4{1});
  m.Cylinder(0.035f, 0.07f, 0.26f, 10, engine::render::At(Vec3{0, 0.13f, 0}));
  m.Sphere(0.07f, 6, 10, engine::render::At(Vec3{0, 0.26f, 0}));
  m.Sphere(0.05f, 6, 10, engine::render::At(Vec3{0, -0.11f, 0}));
  std::shared_ptr<const engine::render::Mesh> mark = m.Build();
  // Unlit, so it is as bright from the shaded side as from the sunny one.
  auto yellow = std::make_shared<Material>("unlit");
  yellow->SetColor("colour", kMarkerYellow);
  return {"Exclamation", Vec3{0}, engine::kIdentity, [mark, yellow](Object& root) {
            root.AddComponent<ExclamationScript>();
            Object& body = root.game().Create("Mark", &root);
            body.transform().SetLocalEuler({0, 0, -10});
            auto& r = body.AddComponent<MeshRenderer>(mark, yellow);
            r.outline = true;
            r.cast_shadows = false;
          }};
}

engine::render::DecalPool& DecalPool(engine::Game& game, const char* title, int capacity,
                                     std::shared_ptr<Texture> texture, float lift) {
  auto& pool = game.Create(std::string(title) + " Decals").AddComponent<engine::render::DecalPool>();
  pool.title = title;
  pool.capacity = capacity;
  pool.texture = std::move(texture);
  pool.lift = lift;
  return pool;
}

}  // namespace

engine::Template BloodDropTemplate() {
  auto drop = MeshBuilder().Sphere(0.05f, 5, 8).Build();
  auto red = Toon(kBlood);
  return {"BloodDrop", Vec3{0}, engine::kIdentity, [drop, red](Object& root) {
            root.AddComponent<MeshRenderer>(drop, red).cast_shadows = false;
            auto& body = root.AddComponent<engine::RigidBody>();
            body.mass = 0.02f;
            auto& touch = root.AddComponent<engine::SphereCollider>();
            touch.radius = 0.05f;
            touch.is_trigger = true;
            root.AddComponent<BloodCollision>();
          }};
}

void BuildEffects(engine::Game& game) {
  // The pictures outlive the scene's build: the pools copy their templates later.
  static const Pictures pictures;
  // Above the paving and the paths laid on the ground; paint keeps close to a body.
  DecalPool(game, "Blood", kBloodDecals, pictures.splashes.front(), 0.04f);
  DecalPool(game, engine::render::DecalPool::kPaintTitle.data(), kPaintMarks, pictures.splashes.back(),
            0.01f);

  auto& effects = game.Create("EffectMgr").AddComponent<EffectMgr>();
  effects.BloodDead = BloodDead(pictures);
  effects.BloodPool = BloodPool(pictures);
  effects.BloodSlash = BloodSlash(pictures);
  effects.BloodFire = BloodFire(pictures);
  effects.MagmaShot = MagmaShot(pictures);
  effects.IceStrike = IceStrike();
  effects.BlowCollision = BlowVolume();

  auto& markers = game.Create("MakerMgr").AddComponent<MakerMgr>();
  markers.MakerList = {Exclamation()};
}

}  // namespace content

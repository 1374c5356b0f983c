/*
 * Builds the recipes for the world's short-lived effects and the pools for marks left on surfaces.
 * A Template pairs a name and pose with a function that fits out a fresh object, so nothing is
 * spawned while the recipes are made. BuildEffects creates the two decal pools, then stores the
 * recipes in EffectMgr and MakerMgr for later copies, while BloodDropTemplate is handed out
 * separately, to the player's weapons. What a recipe makes outside its function and captures is
 * shared by its copies; what it makes inside belongs to one copy.
 */
#include "content/world/effects.h"

#include <memory>

#include "characters/police/police_bullet.h"
#include "content/world/effects_kit.h"
#include "core/effects/auto_removal.h"
#include "core/effects/blow_collision.h"
#include "core/effects/effect_mgr.h"
#include "core/effects/markers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"

namespace content {

namespace {

using effects::Emitter;
using effects::IceShards;
using effects::kBlood;
using effects::kEmber;
using effects::kSpark;
using effects::Pictures;
using effects::Spray;
using effects::SprayLook;
using effects::Toon;
using engine::Object;
using engine::Template;
using engine::Vec3;
using engine::Vec4;
using engine::render::Material;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;
using engine::render::Texture;

constexpr Vec4 kIce{0.7f, 0.9f, 1, 1};
constexpr Vec4 kFrost{0.92f, 0.98f, 1, 1};
constexpr Vec4 kMarkerYellow{1, 0.83f, 0.16f, 1};
constexpr int kBloodDecals = 32, kPaintMarks = 24;

// A ball of bubbling lava trailing embers: the officers' shot, whose own
// flight moves it and hands it back to its pool when its five seconds are up.
Template MagmaShot(const Pictures& pictures) {
  // Only a reference to the pictures is captured, and pictures.lava is read when a copy is built,
  // so the Pictures passed in must live as long as the template does. The material is made in
  // here, which gives each shot its own.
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
            // Enough for the steady stream: 70 embers a second living at most 0.45 seconds is
            // about 32 at once. Raise this along with the rate or the life.
            trail.capacity = 40;
            trail.life = {0.25f, 0.45f};
            trail.size = {0.06f, 0.12f};
            trail.spread = {0.3f, 0.3f, 0.3f};
            trail.colour = kEmber, trail.second = kSpark;
            // Positive, so the embers drift upwards, unlike the frost of the ice strike.
            trail.gravity = {0, 1, 0};
            auto& embers = Emitter(root, "Embers", trail);
            embers.rate = 70;
            embers.object().AddComponent<ParticlePause>();
            root.AddComponent<PoliceBullet>();
          }};
}

// Shards of ice bursting from the ground in a line ahead, in a puff of frost.
Template IceStrike() {
  // A five-sided spike, 0.16 wide in radius at the foot and closing to a point. Lifting it by half
  // its height puts the foot at the origin, so tilting and scaling pivot there and the foot stays
  // at ground level.
  auto shard = MeshBuilder().Cylinder(0.16f, 0, 1.0f, 5, engine::render::At(Vec3{0, 0.5f, 0})).Build();
  auto ice = Toon(kIce);
  return {"IceStrike", Vec3{0}, engine::kIdentity, [shard, ice](Object& root) {
            auto& shards = root.AddComponent<IceShards>();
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
              // Two objects for each shard: the holder has only the position, and its child the
              // tilt and scale. IceShards is given the holder, so moving or scaling that does not
              // overwrite the shard's own lean and size.
              Object& holder = root.game().Create("Shard", &root);
              holder.transform().SetLocalPosition(s.at);
              Object& body = root.game().Create("Ice", &holder);
              body.transform().SetLocalEuler(s.tilt);
              // Height takes the full scale and width 0.8 of it: the fourth shard, at 1.5, is 1.5
              // tall with a foot radius of 0.16 * 1.2 = 0.192.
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
  // The stroke runs from y = 0 to 0.26, widening from 0.035 to 0.07, and a ball of that same 0.07
  // rounds its top. The dot reaches from -0.16 to -0.06, which leaves a gap of 0.06 under the
  // stroke.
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
            // The lean is on the child, so turning the root leaves it in place.
            body.transform().SetLocalEuler({0, 0, -10});
            auto& r = body.AddComponent<MeshRenderer>(mark, yellow);
            r.outline = true;
            r.cast_shadows = false;
          }};
}

// Creates an object to carry the pool and returns the pool itself, so a caller can set further
// fields, as the paint pool does with merge_share. The title must end in a zero character, because
// std::string(title) measures it that way.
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
            // A trigger reports touches but stops nothing, so the falling drop does not come to
            // rest on the floor; answering the touch is left to BloodCollision.
            touch.is_trigger = true;
            root.AddComponent<BloodCollision>();
          }};
}

void BuildEffects(engine::Game& game) {
  // The pictures outlive the scene's build: the pools copy their templates later.
  static const Pictures pictures;
  // Above the paving and the paths laid on the ground, and the boards on the walls.
  DecalPool(game, "Blood", kBloodDecals, pictures.splashes.front(), 0.04f);
  // Blood takes the first splash picture and paint the last, so the list must not be empty; with a
  // single picture both would look alike. The title comes from the engine's constant, so it cannot
  // drift from other uses of that name.
  DecalPool(game, engine::render::DecalPool::kPaintTitle.data(), kPaintMarks, pictures.splashes.back(),
            0.04f)
      .merge_share = 0.25f;  // the paint ray held on one spot refreshes its mark

  auto& effects = game.Create("EffectMgr").AddComponent<EffectMgr>();
  effects.BloodDead = effects::BloodDead(pictures);
  effects.BloodPool = effects::BloodPool(pictures);
  effects.BloodSlash = effects::BloodSlash(pictures);
  effects.BloodFire = effects::BloodFire(pictures);
  effects.MagmaShot = MagmaShot(pictures);
  effects.IceStrike = IceStrike();
  effects.BlowCollision = BlowVolume();

  auto& markers = game.Create("MakerMgr").AddComponent<MakerMgr>();
  markers.MakerList = {Exclamation()};
}

}  // namespace content

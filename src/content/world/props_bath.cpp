// Water and fire at home and at school: the showers by the pool, the toilets
// and the hearth in the player's home.

#include "content/world/props_kit.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "core/props/disposal.h"
#include "core/props/spot_props.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content::props {

using engine::Layers;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
namespace colour = town::colour;

namespace {

constexpr Vec4 kPorcelain{0.97f, 0.97f, 0.99f, 1};
constexpr Vec4 kEmber{1.0f, 0.5f, 0.2f, 1};
constexpr float kShowerReach = 1.2f;  // across the volume under a head

void Water(engine::ParticleEmitter& water, float fall) {
  water.capacity = 120;
  water.rate = 90;
  water.life_seconds = {fall / 4.5f, fall / 4.0f};
  water.box_size = {0.3f, 0.02f, 0.3f};
  water.velocity = {0, -4.2f, 0};
  water.velocity_spread = {0.25f, 0.3f, 0.25f};
  water.size = {0.025f, 0.04f};
  water.streak_seconds = 0.05f;
  water.colour = {0.70f, 0.86f, 1.0f, 0.9f};
  water.second_colour = {0.92f, 0.97f, 1.0f, 0.9f};
}

}  // namespace

// `head` is the centre of the shower head in world space, and the pipe and the tap are set behind
// it, against the direction `yaw` faces.
void Shower(town::Site& site, Vec3 head, float yaw) {
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  const engine::Quat turn = engine::FromEuler(0, yaw, 0);
  const Vec3 spray = turn * engine::kForward;
  m.Colour(colour::kMetal).Box({0.06f, 0.06f, 0.45f}, At(head - spray * 0.2f, {0, yaw, 0}));
  m.Colour(colour::kStone).Cylinder(0.16f, 0.1f, 0.08f, 14, At(head));
  m.Colour(colour::kYellow)
      .Cylinder(0.05f, 0.05f, 0.08f, 10, At(head - spray * 0.35f + Vec3{0, -1.0f, 0}, {90, yaw, 0}));
  // Sets both the volume's height and the drops' life, so the head must be above the ground: at or
  // below it, both would be zero or negative.
  const float fall = head.y - town::kGround;
  engine::Game& game = site.game();
  engine::Object& volume =
      Volume(game, "Shower", "", {head.x, town::kGround, head.z}, {kShowerReach, fall, kShowerReach});
  auto& shower = volume.AddComponent<Shawer>();
  engine::Object& effect = game.Create("ShowerWater", &volume);
  // The head's underside is 0.04 below its centre, so at 0.06 the drops start just clear of it.
  effect.transform().SetPosition(head - Vec3{0, 0.06f, 0});
  Water(effect.AddComponent<engine::ParticleEmitter>(), fall);
  // The water starts switched off, and the shower component is given the object it belongs to.
  effect.SetActive(false);
  shower.EffectObj = &effect;
}

// `at` is the floor point under the bowl. The cistern's back ends up 0.35 behind it (0.26 plus
// half of 0.18), which is the distance to leave to the wall.
void Toilet(town::Site& site, Vec3 at, float yaw) {
  auto& m = site.Mesh(Layers::kFurniture);
  const engine::Quat turn = engine::FromEuler(0, yaw, 0);
  const Vec3 front = turn * engine::kForward;
  // The cistern against the wall, the bowl before it, the lid up.
  m.Colour(kPorcelain)
      .RoundedBox({0.42f, 0.42f, 0.18f}, 0.04f, 2, At(at - front * 0.26f + Vec3{0, 0.72f, 0}, {0, yaw, 0}));
  m.Colour(colour::kStone)
      .Box({0.08f, 0.03f, 0.03f}, At(at - front * 0.16f + Vec3{0.12f, 0.86f, 0}, {0, yaw, 0}));
  m.Colour(kPorcelain).Cylinder(0.14f, 0.2f, 0.38f, 16, At(at + Vec3{0, 0.19f, 0}));
  m.Colour(colour::kWater).Cylinder(0.14f, 0.14f, 0.02f, 16, At(at + Vec3{0, 0.37f, 0}));
  m.Colour(colour::kKerb).Cylinder(0.22f, 0.22f, 0.04f, 16, At(at + Vec3{0, 0.4f, 0}));
  m.Colour(colour::kKerb).Box({0.4f, 0.36f, 0.03f}, At(at - front * 0.18f + Vec3{0, 0.6f, 0}, {-10, yaw, 0}));
  // The box has equal sides around `at`, so it needs no turning with `yaw`.
  site.Solid(at - Vec3{0.22f, 0, 0.22f}, at + Vec3{0.22f, 0.4f, 0.22f}, Layers::kFurniture);
  // A body dragged into the stall goes down with the flush.
  Volume(site.game(), "Toilet", "", at, {0.9f, 1.2f, 0.9f}).AddComponent<ToiletObj>();
}

void Fireplace(town::Site& site, Vec3 at, float yaw) {
  auto& m = site.Mesh(Layers::kFurniture);
  const engine::Quat turn = engine::FromEuler(0, yaw, 0);
  const Vec3 back = turn * -engine::kForward;
  // Logs crossed on the hearth, and the glow of the embers.
  for (float a : {-25.0f, 25.0f})
    m.Colour(colour::kTrunk)
        .Cylinder(0.07f, 0.07f, 0.7f, 8, At(at + back * 0.3f + Vec3{0, 0.12f, 0}, {90, yaw + a, 0}));
  m.Colour(kEmber).Box({0.6f, 0.05f, 0.3f}, At(at + back * 0.3f + Vec3{0, 0.03f, 0}, {0, yaw, 0}));
  engine::Game& game = site.game();
  engine::Object& hearth = Volume(game, "FirePlace", "", at + back * 0.2f, {1.6f, 1.2f, 1.4f});
  hearth.AddComponent<FirePlace>();
  // The volume is already 0.2 back from `at`, so another 0.1 puts the flames at 0.3, over the logs
  // and the embers.
  auto& flames = Emitter(hearth, "Flames", back * 0.1f + Vec3{0, 0.15f, 0});
  flames.capacity = 40;
  flames.rate = 28;
  flames.life_seconds = {0.35f, 0.7f};
  flames.box_size = {0.45f, 0.05f, 0.2f};
  flames.velocity = {0, 0.9f, 0};
  flames.velocity_spread = {0.12f, 0.25f, 0.12f};
  flames.size = {0.1f, 0.22f};
  flames.colour = {1.0f, 0.55f, 0.15f, 1};
  flames.second_colour = {1.0f, 0.9f, 0.35f, 1};
}

}  // namespace content::props

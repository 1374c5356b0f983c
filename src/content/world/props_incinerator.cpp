// The incinerator behind the school: a brick furnace with a chimney, two steel
// doors that slide apart, a fire inside, smoke from the top and a flame sign
// over it while it is ready to burn.

#include "content/world/props_kit.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "core/doors/door_movers.h"
#include "core/props/disposal.h"
#include "core/props/incinerator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content::props {

using engine::Layers;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
namespace colour = town::colour;

namespace {

constexpr Vec3 kBody{4, 2.4f, 3};      // width, height, depth behind the front
constexpr Vec3 kMouth{1.6f, 1.1f, 0};  // the doorway in the front
constexpr float kMouthBottom = 0.45f;  // above the ground
constexpr float kLeafSlide = 0.85f;    // each leaf's way sideways
constexpr float kChimneyTop = 5.6f;
constexpr Vec4 kBrick{0.80f, 0.42f, 0.34f, 1};
constexpr Vec4 kSoot{0.22f, 0.18f, 0.2f, 1};
constexpr Vec4 kFlame{1.0f, 0.55f, 0.15f, 1};

void Furnace(town::Site& site, Vec3 at) {
  auto& m = site.Mesh(Layers::kOutdoorFixtures);
  const Vec3 centre = at + Vec3{0, 0, -kBody.z * 0.5f};
  site.Block(centre - Vec3{kBody.x * 0.5f, 0, kBody.z * 0.5f},
             centre + Vec3{kBody.x * 0.5f, kBody.y, kBody.z * 0.5f}, kBrick, Layers::kOutdoorFixtures);
  // A stone plinth and a cap slab, and brick courses drawn across the front.
  m.Colour(colour::kStone).Box({kBody.x + 0.2f, 0.3f, kBody.z + 0.2f}, At(centre + Vec3{0, 0.15f, 0}));
  m.Colour(colour::kStone)
      .Box({kBody.x + 0.3f, 0.18f, kBody.z + 0.3f}, At(centre + Vec3{0, kBody.y + 0.09f, 0}));
  for (float y : {0.9f, 1.5f, 2.05f})
    m.Colour(Vec4{0.70f, 0.34f, 0.28f, 1})
        .Box({kBody.x + 0.02f, 0.05f, kBody.z + 0.02f}, At(centre + Vec3{0, y, 0}));
  // The dark mouth behind the doors and its steel frame.
  const Vec3 mouth = at + Vec3{0, kMouthBottom + kMouth.y * 0.5f, 0.005f};
  m.Colour(kSoot).Box({kMouth.x, kMouth.y, 0.02f}, At(mouth));
  m.Colour(colour::kMetal)
      .Box({kMouth.x + 0.2f, 0.1f, 0.06f}, At(mouth + Vec3{0, kMouth.y * 0.5f + 0.05f, 0}));
  m.Colour(colour::kMetal)
      .Box({kMouth.x + 0.2f, 0.1f, 0.06f}, At(mouth - Vec3{0, kMouth.y * 0.5f + 0.05f, 0}));
  // The chimney at the back, with a cap ring.
  const Vec3 chimney = at + Vec3{0.9f, 0, -kBody.z + 0.7f};
  const float stack = kChimneyTop - kBody.y;
  m.Colour(kBrick).Cylinder(0.42f, 0.36f, stack, 12, At(chimney + Vec3{0, kBody.y + stack * 0.5f, 0}));
  m.Colour(kSoot).Cylinder(0.44f, 0.44f, 0.16f, 12, At(chimney + Vec3{0, kChimneyTop, 0}));
  site.Solid(chimney - Vec3{0.4f, 0, 0.4f} + Vec3{0, kBody.y, 0}, chimney + Vec3{0.4f, kChimneyTop, 0.4f},
             Layers::kOutdoorFixtures);
}

engine::render::MeshHandle LeafMesh(float side) {
  MeshBuilder b;
  const float w = kMouth.x * 0.5f + 0.04f;
  b.Colour(colour::kMetal).Box({w, kMouth.y + 0.08f, 0.05f});
  b.Colour(Vec4{0.62f, 0.65f, 0.72f, 1}).Box({w - 0.12f, kMouth.y - 0.12f, 0.06f});
  // A handle by the middle edge, where the two leaves meet.
  b.Colour(colour::kYellow).Box({0.05f, 0.22f, 0.08f}, At({-side * (w * 0.5f - 0.08f), 0, 0.04f}));
  return b.Build();
}

// The flame sign: a round board with a flame over the word-free Y button dot.
engine::render::MeshHandle SignMesh() {
  MeshBuilder b;
  b.Colour(colour::kStripe).Cylinder(0.34f, 0.34f, 0.05f, 20, At({0, 0, 0}, {90, 0, 0}));
  b.Colour(colour::kRed).Cylinder(0.36f, 0.36f, 0.04f, 20, At({0, 0, -0.01f}, {90, 0, 0}));
  b.Colour(kFlame).Cylinder(0.13f, 0, 0.34f, 10, At({0, 0.02f, 0.04f}));
  b.Colour(colour::kYellow).Cylinder(0.07f, 0, 0.2f, 10, At({0, -0.02f, 0.06f}));
  b.Colour(colour::kYellow).Sphere(0.05f, 6, 10, At({0.22f, -0.2f, 0.04f}));
  return b.Build();
}

void Flames(engine::ParticleEmitter& fire) {
  fire.capacity = 90;
  fire.rate = 70;
  fire.life_seconds = {0.4f, 0.8f};
  fire.box_size = {kMouth.x - 0.3f, 0.05f, 0.12f};
  fire.velocity = {0, 1.3f, 0.1f};
  fire.velocity_spread = {0.25f, 0.35f, 0.1f};
  fire.size = {0.14f, 0.3f};
  fire.colour = kFlame;
  fire.second_colour = {1, 0.9f, 0.3f, 1};
}

void Smoke(engine::ParticleEmitter& smoke) {
  smoke.capacity = 40;
  smoke.rate = 9;
  smoke.life_seconds = {2.2f, 3.2f};
  smoke.box_size = {0.3f, 0.05f, 0.3f};
  smoke.velocity = {0.25f, 1.1f, 0};
  smoke.velocity_spread = {0.15f, 0.2f, 0.15f};
  smoke.size = {0.45f, 0.9f};
  smoke.sway = 0.3f;
  smoke.colour = {0.72f, 0.72f, 0.76f, 0.85f};
  smoke.second_colour = {0.55f, 0.55f, 0.6f, 0.85f};
}

}  // namespace

void Incinerator(town::Site& site, Vec3 at) {
  engine::Game& game = site.game();
  Furnace(site, at);
  engine::Object& root = game.Create("Incinerator");
  root.SetTag("Incinerator");
  root.transform().SetPosition(at);
  auto& burner = root.AddComponent<::Incinerator>();
  // The player's reach finds it from in front of the doors.
  auto& reach = root.AddComponent<engine::BoxCollider>();
  reach.is_trigger = true;
  reach.size = {3.6f, 2, 2.4f};
  reach.center = {0, 1, 1.3f};

  const float leaf_y = kMouthBottom + kMouth.y * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& leaf = Part(root, side < 0 ? "DoorL" : "DoorR", LeafMesh(side),
                                {side * kMouth.x * 0.25f, leaf_y, 0.05f}, Layers::kOutdoorFixtures);
    auto& move = leaf.AddComponent<DoorMove>();
    engine::Object& open = game.Create(leaf.name() + "_Open", &root);
    open.transform().SetLocalPosition(leaf.transform().local_position() + Vec3{side * kLeafSlide, 0, 0.03f});
    move.EndPosObj = &open;
    (side < 0 ? burner.doormoveL : burner.doormoveR) = &move;
  }

  // What lies in the mouth or before it when the doors shut is gone.
  engine::Object& eraser =
      Volume(game, "IncineratorCollision", "", at + Vec3{0, 0, 0.5f}, {2.4f, 1.8f, 3.2f}, &root);
  eraser.AddComponent<FirePlace>();
  burner.Collision = eraser.GetComponent<engine::BoxCollider>();

  engine::Object& sign =
      Part(root, "ActionText", SignMesh(), {0, kBody.y + 0.9f, 0.1f}, Layers::kOutdoorFixtures);
  sign.GetComponent<engine::render::MeshRenderer>()->cast_shadows = false;
  burner.ActionText = sign.GetComponent<engine::render::MeshRenderer>();

  auto& fire = Emitter(root, "FireParticle", {0, kMouthBottom + 0.05f, 0.15f});
  Flames(fire);
  burner.FireParticle = &fire.object();
  auto& smoke = Emitter(root, "SmokeParticle", {0.9f, kChimneyTop + 0.1f, -kBody.z + 0.7f});
  Smoke(smoke);
  burner.SmokeParticle = &smoke.object();
}

}  // namespace content::props

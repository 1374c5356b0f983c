// Drinks: the vending machines, the can that drops from them, and cans set out
// on counters and tables. A can is an ordinary weapon item the player picks up;
// its holder shows which of the four kinds it is.

#include <cmath>

#include "content/world/props_kit.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "core/props/drinks.h"
#include "core/props/spot_props.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "player/weapons/item_wepon.h"
#include "player/weapons/weapon_data.h"

namespace content::props {

using engine::Layers;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
namespace colour = town::colour;

namespace {

constexpr Vec3 kMachine{1.1f, 1.85f, 0.8f};
constexpr Vec3 kCan{0.07f, 0.13f, 0.07f};
constexpr float kCanMass = 0.35f;
// The four kinds' colours on the machine's dummy cans, as on the cans themselves.
constexpr Vec4 kKindColours[] = {
    {0.90f, 0.25f, 0.28f, 1}, {0.40f, 0.78f, 0.35f, 1}, {0.95f, 0.55f, 0.75f, 1}, {0.35f, 0.60f, 0.92f, 1}};

engine::Template CanModel(int kind) {
  return {"DrinkCan", Vec3{0}, engine::kIdentity, [kind](Object& can) {
            auto& renderer = can.AddComponent<engine::render::MeshRenderer>(
                CanMesh(kind), std::make_shared<engine::render::Material>("toon"));
            renderer.outline = true;
          }};
}

// The drink as it lies in the world: a weapon item with its can holder.
void Can(Object& item) {
  item.SetTag("PickUp");
  item.SetLayer(kLooseItems);
  item.AddComponent<ItemWepon>().No = ::weapons::kDrink;
  Object& holder = item.game().Create("DrinkModel", &item);
  auto& model = holder.AddComponent<DrinkModel>();
  for (int k = 0; k < DrinkModel::kKinds; ++k) model.ModelList.push_back(CanModel(k));
  auto& solid = item.AddComponent<engine::BoxCollider>();
  solid.size = kCan;
  solid.center = {0, 0.03f, 0};
  auto& reach = item.AddComponent<engine::BoxCollider>();
  reach.is_trigger = true;
  reach.size = kCan + Vec3(0.3f);
  reach.center = solid.center;
  auto& body = item.AddComponent<engine::RigidBody>();
  body.mass = kCanMass;
  body.angular_drag = 0.5f;
}

engine::Template DroppedCan() { return {"Drink", Vec3{0}, engine::kIdentity, Can}; }

engine::render::MeshHandle MachineMesh() {
  MeshBuilder b;
  const float h = kMachine.y, w = kMachine.x, d = kMachine.z;
  b.Colour(colour::kRed).RoundedBox(kMachine, 0.06f, 2, At({0, h * 0.5f, 0}));
  b.Colour(colour::kStripe).Box({w * 0.96f, 0.28f, d + 0.02f}, At({0, h - 0.2f, 0}));
  // The window of dummy cans, four rows of the four kinds.
  const float front = d * 0.5f + 0.01f;
  b.Colour(Vec4{0.85f, 0.93f, 1.0f, 1}).Box({w * 0.62f, 0.9f, 0.02f}, At({-0.12f, 1.1f, front}));
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 4; ++i)
      b.Colour(kKindColours[(row + i) % 4])
          .Cylinder(0.05f, 0.05f, 0.16f, 10,
                    At({-0.12f + (static_cast<float>(i) - 1.5f) * 0.15f,
                        0.8f + 0.28f * static_cast<float>(row), front + 0.02f}));
  // The button column and the coin slot beside the window.
  for (int i = 0; i < 4; ++i)
    b.Colour(colour::kYellow)
        .Box({0.1f, 0.06f, 0.03f}, At({0.36f, 1.35f - 0.12f * static_cast<float>(i), front}));
  b.Colour(colour::kInk).Box({0.04f, 0.12f, 0.03f}, At({0.36f, 0.8f, front}));
  // The flap the cans come out of.
  b.Colour(colour::kInk).Box({w * 0.6f, 0.22f, 0.03f}, At({-0.05f, 0.3f, front}));
  b.Colour(colour::kMetal).Box({w * 0.64f, 0.04f, 0.05f}, At({-0.05f, 0.43f, front}));
  return b.Build();
}

// The tag over the machine when the player is near: a can in a yellow bubble.
engine::render::MeshHandle TagMesh() {
  MeshBuilder b;
  b.Colour(colour::kYellow).Sphere(0.26f, 8, 16, At({0, 0, 0}, {0, 0, 0}, {1, 1, 0.35f}));
  b.Colour(colour::kStripe).Cylinder(0.06f, 0, 0.16f, 8, At({0, -0.3f, 0}, {180, 0, 0}));
  b.Colour(colour::kRed).Cylinder(0.07f, 0.07f, 0.22f, 12, At({0, 0, 0.08f}));
  b.Colour(colour::kStripe).Cylinder(0.072f, 0.072f, 0.06f, 12, At({0, 0, 0.08f}));
  return b.Build();
}

}  // namespace

void VendingMachine(town::Site& site, Vec3 at, float yaw) {
  engine::Game& game = site.game();
  const engine::Quat turn = engine::FromEuler(0, yaw, 0);
  const Vec3 forward = turn * engine::kForward;
  const Vec3 centre = at + forward * (kMachine.z * 0.5f);
  Object& root = game.Create("VendingMachine");
  root.SetTag("VendingMachine");
  root.SetLayer(Layers::kOutdoorFixtures);
  root.transform().SetPose(centre, turn);
  auto& look = root.AddComponent<engine::render::MeshRenderer>(
      MachineMesh(), std::make_shared<engine::render::Material>("toon"));
  look.outline = true;
  // Felt as a box, and hit by weapons as the machine itself.
  const bool across = std::abs(forward.x) > 0.5f;
  const Vec3 half = across ? Vec3{kMachine.z, 0, kMachine.x} * 0.5f : Vec3{kMachine.x, 0, kMachine.z} * 0.5f;
  site.Solid(centre - half, centre + half + Vec3{0, kMachine.y, 0}, Layers::kOutdoorFixtures);
  auto& reach = root.AddComponent<engine::BoxCollider>();
  reach.is_trigger = true;
  reach.size = {kMachine.x + 0.6f, kMachine.y, kMachine.z + 1.6f};
  reach.center = {0, kMachine.y * 0.5f, 0.6f};

  auto& machine = root.AddComponent<::VendingMachine>();
  machine.Obj = DroppedCan();
  for (float x : {-0.2f, 0.05f}) {
    Object& spout = game.Create("DrinkPoint", &root);
    spout.transform().SetLocalPosition({x, 0.35f, kMachine.z * 0.5f + 0.12f});
    machine.trans.emplace_back(&spout);
  }

  Object& bubble = Part(root, "DrinkTag", TagMesh(), {0, kMachine.y + 0.55f, 0.1f}, Layers::kOutdoorFixtures);
  bubble.GetComponent<engine::render::MeshRenderer>()->cast_shadows = false;
  Object& near = Volume(game, "VendingMachine_Near", "", centre + forward * 1.0f, {3, 2, 3});
  near.AddComponent<HitOnActive>().ObjList = &bubble;
}

// A can of a chosen kind standing on a counter or a table, free to take.
void SetOutDrink(engine::Game& game, Vec3 at, int kind) {
  Object& can = game.Instantiate(DroppedCan(), at + Vec3{0, 0.04f, 0}, engine::kIdentity);
  can.AddComponent<CreateDrink>().No = kind;
}

}  // namespace content::props

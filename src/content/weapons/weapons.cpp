#include "content/weapons/weapons.h"

#include <memory>
#include <string>
#include <vector>

#include "content/front/screen_kit.h"
#include "content/weapons/weapon_models.h"
#include "content/world/effects.h"
#include "core/effects/blood_paint.h"
#include "core/props/motion_props.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/theme.h"
#include "player/camera/orbit_cam.h"
#include "player/tps_player.h"
#include "player/weapons/item_wepon.h"
#include "player/weapons/player_bike.h"
#include "player/weapons/player_gun.h"
#include "player/weapons/player_weapon.h"
#include "player/weapons/weapon_data.h"

namespace content {
namespace {

using engine::Object;
using engine::Template;
using engine::Vec3;
using namespace ::weapons;

enum class Shape { Box, Ball };

// One weapon: its name, how it sits at its anchor, and the solid it has
// lying in the world (a box's size, or a ball's radius in x).
struct WeaponRow {
  int no;
  const char* name;
  Vec3 held_at, held_euler;
  Shape shape;
  Vec3 solid, solid_centre;
  float mass;
  bool melee;
};
constexpr WeaponRow kRows[] = {
    // clang-format off
    {kBambooSword, "BambooSword", {0, -0.02f, 0}, {-30, 0, 0}, Shape::Box, {0.12f, 0.12f, 1.1f}, {0, 0, 0.42f}, 0.5f, true},
    {kShovel, "Shovel", {0, -0.02f, 0}, {50, 0, 0}, Shape::Box, {0.2f, 0.06f, 1.1f}, {0, 0, 0.4f}, 1.5f, true},
    {kBat, "Bat", {0, -0.02f, 0}, {-40, 0, 0}, Shape::Box, {0.1f, 0.1f, 0.94f}, {0, 0, 0.34f}, 0.9f, true},
    {kMop, "Mop", {0, -0.02f, 0}, {50, 0, 0}, Shape::Box, {0.28f, 0.1f, 1.4f}, {0, 0, 0.5f}, 0.8f, true},
    {kRacket, "Racket", {0, -0.02f, 0}, {-30, 0, 0}, Shape::Box, {0.26f, 0.04f, 0.72f}, {0, 0, 0.24f}, 0.3f, true},
    {kFryingPan, "FryingPan", {0, -0.02f, 0}, {-20, 0, 0}, Shape::Box, {0.36f, 0.08f, 0.66f}, {0, 0, 0.2f}, 1.0f, true},
    {kWizardHat, "WizardHat", {0, 0.22f, -0.01f}, {-8, 0, 0}, Shape::Box, {0.48f, 0.42f, 0.48f}, {0, 0.2f, 0}, 0.2f, true},
    {kSoccerBall, "SoccerBall", {0, 0.11f, 0.38f}, {0, 0, 0}, Shape::Ball, {0.11f, 0, 0}, {0, 0, 0}, 0.43f, false},
    {kBasketball, "Basketball", {0, 0, 0.06f}, {0, 0, 0}, Shape::Ball, {0.12f, 0, 0}, {0, 0, 0}, 0.6f, false},
    {kVolleyball, "Volleyball", {0, 0, 0.06f}, {0, 0, 0}, Shape::Ball, {0.105f, 0, 0}, {0, 0, 0}, 0.27f, false},
    {kBicycle, "Bicycle", {0, 0, 0.22f}, {0, 0, 0}, Shape::Box, {0.3f, 1.0f, 1.4f}, {0, 0.5f, 0}, 12, false},
    {kGun, "WaterGun", {0, -0.01f, 0.02f}, {0, 0, 0}, Shape::Box, {0.08f, 0.2f, 0.32f}, {0, 0, 0.08f}, 0.5f, false},
    {kBoxingGloves, "BoxingGloves", {0, -0.04f, 0.02f}, {0, 0, 0}, Shape::Box, {0.14f, 0.14f, 0.22f}, {0, 0, 0}, 0.4f, false},
    {kSchoolBag, "SchoolBag", {-0.1f, 0, 0}, {0, 0, 0}, Shape::Box, {0.12f, 0.3f, 0.38f}, {0, -0.45f, 0}, 1.2f, false},
    {kBigBox, "BigBox", {0, 1.05f, 0.54f}, {0, 0, 0}, Shape::Box, {0.5f, 0.45f, 0.42f}, {0, 0, 0}, 3, false},
    {kDrink, "Drink", {0, -0.04f, 0.03f}, {0, 0, 0}, Shape::Box, {0.07f, 0.13f, 0.07f}, {0, 0.03f, 0}, 0.35f, false},
    // clang-format on
};

// Where each weapon lies in the town, at the place it belongs to.
struct Placement {
  int no;
  Vec3 at;
  float yaw;
};
constexpr float kLift = 0.3f;  // dropped in, so each settles on the floor
// Things lying about are on a layer of their own: no body's shadow drapes
// over them as if they were ground.
constexpr int kLooseItems = 1;
constexpr Placement kPlacements[] = {
    {kBambooSword, {-70, 0.68f, -76}, 90},       // the dojo
    {kShovel, {-103, 0.68f, -111}, 20},          // by the garden's dig spot
    {kBat, {-20, 0.68f, -70}, 70},               // the pitch's side
    {kMop, {-94.1f, 0.68f, -49.4f}, 0},          // the ground-floor toilets, by the bucket
    {kRacket, {-50, 0.68f, -108}, 30},           // the tennis court
    {kFryingPan, {-98.5f, 1.68f, -53.0f}, 90},   // on the cafeteria's serving counter
    {kWizardHat, {-51.5f, 1.43f, -48.8f}, 0},    // on the library's reading table
    {kSoccerBall, {-10, 0.68f, -92}, 0},         // the pitch's centre spot
    {kBasketball, {-36, 0.68f, -114}, 0},        // the basketball court
    {kVolleyball, {-99, 0.68f, -84}, 0},         // the gym
    {kBicycle, {-16, 0.68f, 3}, 90},             // the bicycle shed
    {kGun, {-40.5f, 1.28f, -24.5f}, 70},         // dropped in the fountain: it squirts water
    {kBoxingGloves, {-66, 0.68f, -80}, 0},       // the dojo
    {kSchoolBag, {-63.5f, 0.68f, -52.55f}, 90},  // before the shoe lockers inside the door
    {kBigBox, {-38, 0.68f, 44}, 0},              // outside the store across the street
    {kDrink, {-101, 1.68f, -53.0f}, 0},          // beside the pan, a can for lunch
};

const WeaponRow* RowOf(int no) {
  for (const WeaponRow& row : kRows)
    if (row.no == no) return &row;
  return nullptr;
}

std::shared_ptr<engine::render::Material> Toon() {
  return std::make_shared<engine::render::Material>("toon");
}

// The drink's can shows the kind the player bought last.
int DrinkKind() {
  const TPSPlayer* player = VariableMgr::PlayerScript.get();
  return player ? player->DrinkNo : 0;
}

void Show(Object& o, int no) {
  auto& renderer = o.AddComponent<engine::render::MeshRenderer>(
      content::weapons::WeaponMesh(no, no == kDrink ? DrinkKind() : 0), Toon());
  renderer.outline = true;
}

// The second glove keeps to the left hand, wherever the clips take it.
class FollowHand final : public engine::Component {
 public:
  engine::Ref<Object> hand;

 private:
  void OnAfterFrame(float) override {
    if (hand) transform().SetPose(hand->transform().position(), hand->transform().rotation());
  }
};

// The water gun points where the body faces, whatever the hands' sway, so
// that the aim line shows where a shot goes.
class AimAlong final : public engine::Component {
 private:
  void OnAfterFrame(float) override {
    if (const TPSPlayer* player = VariableMgr::PlayerScript.get())
      transform().SetRotation(player->transform().rotation());
  }
};

constexpr Vec3 kMopHead{0, 0, 1.08f};  // along the handle from the hand, as the model draws it

void HeldParts(Object& held, const WeaponRow& row) {
  engine::Game& game = held.game();
  if (row.melee) {
    Object& volume = game.Create("AttackVolume", &held);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = row.solid + Vec3(0.1f);
    box.center = row.solid_centre;
    volume.AddComponent<PlayerAttack>();
  }
  if (row.no == kSoccerBall) {
    held.AddComponent<SoccerBall>();  // dribbled: it rolls as the player runs
  } else if (row.no == kMop) {
    // The head wipes up the blood on the floor it passes over.
    Object& head = game.Create("MopHead", &held);
    head.transform().SetLocalPosition(kMopHead);
    head.AddComponent<MopCollision>();
  } else if (row.no == kBicycle) {
    const auto pedals = content::weapons::BuildBicycleParts(held, true);
    auto& bike = held.AddComponent<PlayerBike>();
    bike.PedalL = pedals.left;
    bike.PedalR = pedals.right;
  } else if (row.no == kGun) {
    Object& muzzle = game.Create("Muzzle", &held);
    muzzle.transform().SetLocalPosition({0, 0.03f, 0.28f});
    auto& line = held.AddComponent<engine::render::LineRenderer>();
    line.colour = {0.3f, 0.75f, 1, 1};
    line.width = 0.015f;
    held.AddComponent<AimAlong>();
    auto& gun = held.AddComponent<PlayerGun>();
    gun.StartPos = &muzzle;
    gun.lineRenderer = &line;
    using engine::Layers;
    gun.layerMask = engine::LayerMask::Of(Layers::kPeople) | engine::LayerMask::Of(Layers::kTerrain) |
                    engine::LayerMask::Of(Layers::kInnerWalls) | engine::LayerMask::Of(Layers::kFurniture) |
                    engine::LayerMask::Of(Layers::kOutdoorFixtures) | engine::LayerMask::Of(Layers::kScreens);
  } else if (row.no == kBoxingGloves) {
    Object& left = game.Create("LeftGlove");
    left.SetParent(&held);
    Object& glove = game.Create("Glove", &left);
    glove.transform().SetLocalPosition({0, -0.04f, 0.02f});
    glove.transform().SetLocalScale({-1, 1, 1});
    Show(glove, kBoxingGloves);
    if (const TPSPlayer* player = VariableMgr::PlayerScript.get())
      left.AddComponent<FollowHand>().hand = player->leftHandObj;
  }
}

Template Held(const WeaponRow& row) {
  return {row.name, row.held_at, engine::FromEuler(row.held_euler), [&row](Object& held) {
            Object& look = held.game().Create("Look", &held);
            Show(look, row.no);
            HeldParts(held, row);
          }};
}

Template Dropped(const WeaponRow& row) {
  return {std::string(row.name) + "Item", Vec3{0}, engine::kIdentity, [&row](Object& item) {
            item.SetTag("PickUp");
            item.SetLayer(kLooseItems);
            item.AddComponent<ItemWepon>().No = row.no;
            Object& look = item.game().Create("Look", &item);
            Show(look, row.no);
            if (row.no == kBicycle) content::weapons::BuildBicycleParts(look, false);
            Vec3 solid = row.solid, centre = row.solid_centre;
            if (row.no == kSchoolBag) {
              // Put down, the bag lies on its side with its strap beside it.
              look.transform().SetLocalPosition({-0.45f, 0, 0});
              look.transform().SetLocalEuler({0, 0, 90});
              solid = {solid.y, solid.x, solid.z};
              centre = Vec3{0};
            }
            if (row.shape == Shape::Ball) {
              auto& ball = item.AddComponent<engine::SphereCollider>();
              ball.radius = row.solid.x;
              auto& reach = item.AddComponent<engine::SphereCollider>();
              reach.radius = row.solid.x + 0.15f;
              reach.is_trigger = true;
            } else {
              auto& box = item.AddComponent<engine::BoxCollider>();
              box.size = solid;
              box.center = centre;
              auto& reach = item.AddComponent<engine::BoxCollider>();
              reach.size = solid + Vec3(0.3f);
              reach.center = centre;
              reach.is_trigger = true;
            }
            auto& body = item.AddComponent<engine::RigidBody>();
            body.mass = row.mass;
            body.angular_drag = 0.5f;
          }};
}

// The dig volume of the shovel: the dig spots look for its tag, briefly.
class DigVolume final : public engine::Component {
 public:
  static constexpr float kSeconds = 0.5f;

 private:
  void OnFrame(float dt) override {
    age_ += dt;
    if (age_ > kSeconds) game().Destroy(object());
  }
  float age_ = 0;
};

Template ShovelVolume() {
  return {"ShovelCollision", Vec3{0}, engine::kIdentity, [](Object& volume) {
            volume.SetTag("ShovelCollision");
            auto& box = volume.AddComponent<engine::BoxCollider>();
            box.is_trigger = true;
            box.size = {0.6f, 0.6f, 0.6f};
            volume.AddComponent<DigVolume>();
          }};
}

void WeaponButton(engine::Game& game, TPSPlayer& player) {
  Object* canvas = game.Find("Canvas_Controls");
  if (!canvas) return;
  using namespace engine::ui;
  Action(
      *canvas, "OnButtonWepon", "Item\nG", "道具\nG", {{1, 0}, {-200, 330}, {84, 84}},
      [p = engine::Ref<TPSPlayer>(&player)] {
        if (p) p->OnButtonWepon();
      },
      palette::kBrick);
}

}  // namespace

void BuildWeapons(engine::Game& game, TPSPlayer& player) {
  std::vector<Template> held(kCount), dropped(kCount);
  for (const WeaponRow& row : kRows) {
    held[static_cast<size_t>(row.no)] = Held(row);
    dropped[static_cast<size_t>(row.no)] = Dropped(row);
  }
  PlayerWeapon::SetStock(held);
  player.DropWeponList = dropped;
  player.ShovelCollision = ShovelVolume();
  player.BloodCollision = BloodDropTemplate();
  Object& magic = game.Create("EffectPoint", &player.object());
  magic.transform().SetLocalPosition({0, 1.3f, 1.2f});
  player.EffectPoint = &magic;
  for (const Placement& p : kPlacements)
    if (const WeaponRow* row = RowOf(p.no))
      game.Instantiate(Dropped(*row), p.at + Vec3(0, kLift, 0), engine::FromEuler(0, p.yaw, 0));
  // A ball or a hat dropped at the player's feet must not pull the camera in.
  if (player.m_OrbitCom)
    player.m_OrbitCom->CollisionIgnoreLayerMask =
        player.m_OrbitCom->CollisionIgnoreLayerMask | engine::LayerMask::Of(kLooseItems);
  WeaponButton(game, player);
}

}  // namespace content

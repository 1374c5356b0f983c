// The objects the in-game menu puts down in front of the camera, and the props
// that stand apart from the buildings.

#include <string>
#include <vector>

#include "content/world/props_kit.h"
#include "content/world/props_places.h"
#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "core/props/incinerator.h"
#include "core/props/motion_props.h"
#include "core/props/object_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

namespace content::props {

// No header declares these two, so the signatures here must match the definitions in
// props_grounds.cpp or the program will not link.
void BuildAreas(engine::Game& game);
void BuildFlowerBeds(engine::Game& game, engine::Object& player);

namespace {

using engine::Layers;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
namespace colour = town::colour;

constexpr Vec4 kOrange{1.0f, 0.55f, 0.2f, 1};
constexpr Vec4 kSnow{0.97f, 0.98f, 1.0f, 1};

void Cone(MeshBuilder& b) {
  b.Colour(colour::kInk).Box({0.42f, 0.05f, 0.42f}, At({0, 0.025f, 0}));
  b.Colour(kOrange).Cylinder(0.17f, 0.04f, 0.62f, 14, At({0, 0.36f, 0}));
  // The band is slightly wider than the cone it wraps. At its lower edge, y = 0.35, the cone's
  // radius is about 0.107 against the band's 0.118.
  b.Colour(colour::kStripe).Cylinder(0.118f, 0.09f, 0.1f, 14, At({0, 0.4f, 0}));
}

void BeachBall(MeshBuilder& b) {
  const Vec4 bands[] = {colour::kRed, colour::kStripe, colour::kYellow, colour::kStripe, colour::kWindow};
  b.Colour(colour::kStripe).Sphere(0.3f, 10, 20, At({0, 0.3f, 0}));
  // Each shell is squashed to a quarter of its width and is 0.002 larger than the ball, so it
  // shows only as a stripe running over both poles. A stripe covers two opposite sides, so five
  // turns of 36 degrees, 180 in all, go the whole way round.
  for (int i = 0; i < 5; ++i)
    b.Colour(bands[i]).Sphere(0.302f, 10, 20,
                              At({0, 0.3f, 0}, {0, 36.0f * static_cast<float>(i), 0}, {0.25f, 1, 1}));
}

void Snowman(MeshBuilder& b) {
  b.Colour(kSnow).Sphere(0.3f, 8, 16, At({0, 0.28f, 0}));
  b.Colour(kSnow).Sphere(0.21f, 8, 16, At({0, 0.7f, 0}));
  b.Colour(colour::kInk).Sphere(0.025f, 3, 6, At({-0.07f, 0.76f, 0.18f}));
  b.Colour(colour::kInk).Sphere(0.025f, 3, 6, At({0.07f, 0.76f, 0.18f}));
  b.Colour(kOrange).Cylinder(0.03f, 0, 0.14f, 8, At({0, 0.7f, 0.26f}, {90, 0, 0}));
  b.Colour(colour::kRed).Cylinder(0.2f, 0.2f, 0.07f, 14, At({0, 0.54f, 0}));
  b.Colour(colour::kNavy).Cylinder(0.13f, 0.12f, 0.18f, 14, At({0, 0.95f, 0}));
}

void Plant(MeshBuilder& b) {
  b.Colour(colour::kCourt).Cylinder(0.16f, 0.22f, 0.34f, 14, At({0, 0.17f, 0}));
  b.Colour(colour::kSoil).Cylinder(0.2f, 0.2f, 0.02f, 14, At({0, 0.33f, 0}));
  // Five steps of 1.25 radians make 6.25, just short of a full circle, so the leaves spread
  // evenly. Odd ones sit 0.05 higher.
  for (int i = 0; i < 5; ++i)
    b.Colour(colour::kLeaf)
        .Sphere(0.17f, 5, 10,
                At({0.1f * std::cos(1.25f * static_cast<float>(i)), 0.58f + 0.05f * static_cast<float>(i % 2),
                    0.1f * std::sin(1.25f * static_cast<float>(i))}));
}

void Crate(MeshBuilder& b) {
  b.Colour(colour::kWood).RoundedBox({0.5f, 0.5f, 0.5f}, 0.02f, 1, At({0, 0.25f, 0}));
  // The bands are 0.02 wider than the crate, which keeps their faces from lying in the same plane
  // as its sides.
  for (float y : {0.08f, 0.42f}) b.Colour(colour::kTrunk).Box({0.52f, 0.06f, 0.52f}, At({0, y, 0}));
}

void Tyres(MeshBuilder& b) {
  for (int i = 0; i < 3; ++i) {
    b.Colour(colour::kInk).Cylinder(0.32f, 0.32f, 0.2f, 18, At({0, 0.1f + 0.2f * static_cast<float>(i), 0}));
    // Slightly taller than the tyre, so the hub shows through its flat faces.
    b.Colour(colour::kYellow)
        .Cylinder(0.15f, 0.15f, 0.202f, 14, At({0, 0.1f + 0.2f * static_cast<float>(i), 0}));
  }
}

// One kind of object the menu can put down. `look` has to draw it standing on y = 0, because the
// collider is raised to start there too.
struct Placeable {
  const char* name;
  void (*look)(MeshBuilder&);
  Vec3 size;  // the box it is felt as, standing on its base
  float mass;
};
constexpr Placeable kPlaceables[] = {
    {"TrafficCone", Cone, {0.4f, 0.66f, 0.4f}, 1.5f}, {"BeachBall", BeachBall, {0.6f, 0.6f, 0.6f}, 0.3f},
    {"Snowman", Snowman, {0.6f, 1.05f, 0.6f}, 6},     {"PottedPlant", Plant, {0.45f, 0.8f, 0.45f}, 3},
    {"Crate", Crate, {0.5f, 0.5f, 0.5f}, 4},          {"Tyres", Tyres, {0.64f, 0.6f, 0.64f}, 8},
};

// Creates nothing yet: the template carries a function that fits out an object when it is run,
// building a fresh mesh each time.
engine::Template PlaceableTemplate(const Placeable& p) {
  // The row is captured by reference, so it must outlive the template. The rows of kPlaceables
  // last as long as the program; a local Placeable would leave the reference dangling.
  return {p.name, Vec3{0}, engine::kIdentity, [&p](Object& o) {
            o.SetLayer(kLooseItems);
            o.SetTag(std::string(kPlacedTag));
            MeshBuilder b;
            p.look(b);
            Part(o, "Look", b.Build(), Vec3{0}, kLooseItems);
            auto& box = o.AddComponent<engine::BoxCollider>();
            box.size = p.size;
            box.center = {0, p.size.y * 0.5f, 0};
            o.AddComponent<engine::RigidBody>().mass = p.mass;
            // Put down, it falls, settles and then stays where it came to rest, still solid.
            o.AddComponent<RigidBodyDelete>().bTrigger = false;
          }};
}

// The outdoor basketball court's two hoops, on posts at its ends.
void CourtHoops(engine::Game& game) {
  town::Site site(game, "CourtHoops");
  constexpr float kRim = 3.05f;
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 post{-42 + side * 12.6f, town::kGround, -115};
    // Points from the post towards the middle of the court, so one set of offsets serves both
    // ends. With side = -1 the post is at x = -54.6 and the rim at -53.45; with side = 1 they are
    // at -29.4 and -30.55.
    const Vec3 in{-side, 0, 0};
    auto& m = site.Mesh(Layers::kOutdoorFixtures);
    site.Block(post - Vec3{0.08f, 0, 0.08f}, post + Vec3{0.08f, kRim + 0.5f, 0.08f}, colour::kMetal,
               Layers::kOutdoorFixtures);
    m.Colour(colour::kMetal).Box({0.9f, 0.08f, 0.08f}, At(post + in * 0.45f + Vec3{0, kRim + 0.3f, 0}));
    m.Colour(colour::kStripe).Box({0.05f, 1.05f, 1.8f}, At(post + in * 0.9f + Vec3{0, kRim + 0.45f, 0}));
    // Thicker than the board by 0.01, so the red square shows on both faces.
    m.Colour(colour::kRed).Box({0.06f, 0.42f, 0.62f}, At(post + in * 0.9f + Vec3{0, kRim + 0.35f, 0}));
    // At 1.15 out, the ring of radius 0.23 reaches back to 0.92 and just meets the board's face at
    // 0.925.
    const Vec3 rim = post + in * 1.15f + Vec3{0, kRim, 0};
    m.Colour(kOrange).Cylinder(0.23f, 0.23f, 0.04f, 14, At(rim));
    m.Colour(colour::kStripe).Cylinder(0.21f, 0.13f, 0.4f, 10, At(rim - Vec3{0, 0.22f, 0}));
    // Goal measures down from the rim's centre, and its volume ends up between 0.3 and 0.02 below
    // it.
    Goal(game, rim);
  }
}

// Appends to the manager's list in table order. Running it twice on one manager would list each
// object twice.
void PlaceableObjects(engine::Game& game) {
  Object* holder = game.Find("ObjectMgr");
  ObjectMgr* mgr = holder ? holder->GetComponent<ObjectMgr>() : nullptr;
  // Without an ObjectMgr in the game there is no list to fill, and the rest of the props still get
  // built.
  if (!mgr) return;
  for (const Placeable& p : kPlaceables) mgr->ObjectList.push_back(PlaceableTemplate(p));
}

}  // namespace

void BuildProps(engine::Game& game, TPSPlayer& player) {
  CourtHoops(game);
  {
    town::Site site(game, "Drinks");
    // Beside the school's front door.
    VendingMachine(site, {-55.5f, town::kGround, -37.9f}, 0);
    VendingMachine(site, {-54.2f, town::kGround, -37.9f}, 0);
  }
  SetOutDrink(game, {-115.5f, town::kGround + 0.76f, 58}, 1);
  SetOutDrink(game, {-114.6f, town::kGround + 0.76f, 58.2f}, 3);
  BuildAreas(game);
  // The beds' switcher keeps a pointer to this object, so the player must outlive it.
  BuildFlowerBeds(game, player.object());
  PlaceableObjects(game);
  // The furnace is not built here, so it has to be in the game before this call. The leading ::
  // picks the component, not the builder function of the same name in this namespace.
  player.incinerator = game.FindObjectOfType<::Incinerator>();
}

}  // namespace content::props

// The places the player's reach answers to: seats, the bed at home, the pool,
// the changing spot by the pool and the hair salon's chair, and a few empty
// cartons by the bicycle shed to drag about. A seat or a bed is a volume whose
// own pose is where the body goes; the others only say "here".

#include <string>

#include "content/props.h"
#include "content/world/town/palette.h"
#include "content/world/town/pieces.h"
#include "content/world/town/town.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/reach/reach_tags.h"

namespace content::town {

using engine::Layers;
using engine::Vec3;
using engine::render::At;

namespace {

// A seat's volume: wide enough to be found walking past, in front of the seat.
constexpr Vec3 kSeatReach{1.2f, 1.8f, 1.4f};
constexpr Vec3 kSeatReachAt{0, 0.9f, 0.4f};
constexpr Vec3 kBedReach{1.6f, 1.8f, 2.6f};
// The mattress is felt, so the ground ray finds it and the body lies on it.
constexpr float kMattressTop = 0.55f;
// The pool's volume reaches past the rim: a swimmer walks in level with the
// ground and keeps that height over the water.
constexpr Vec3 kPoolMin{-55.5f, kGround - 2.6f, -100.5f}, kPoolMax{-29.5f, kGround + 0.3f, -79.5f};

engine::Object& Volume(engine::Game& game, std::string_view tag, const std::string& name, Vec3 at, float yaw,
                       Vec3 size, Vec3 centre) {
  engine::Object& o = game.Create(name);
  o.SetTag(std::string(tag));
  o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = size;
  box.center = centre;
  return o;
}

struct Seat {
  const char* name;
  Vec3 at;
  float yaw;  // the way the sitter faces
  bool with_chair;
};
constexpr float kHomeX = -115, kHomeFront = 52;  // the player's home on the street's north side
constexpr float kSalonX = -58, kSalonFront = 52;
constexpr Seat kSeats[] = {
    {"HomeChair", {kHomeX, kGround, kHomeFront + 5.0f}, 0, true},
    {"SalonChair", {kSalonX + 4.4f, kGround, kSalonFront + 4}, 90, true},
    {"YardBenchA", {-44, kGround, -8}, -90, false},
    {"YardBenchB", {-44, kGround, 2}, -90, false},
};

void Seats(Site& site) {
  for (const Seat& s : kSeats) {
    if (s.with_chair) Chair(site, s.at, s.yaw);
    Volume(site.game(), reach::kChair, s.name, s.at, s.yaw, kSeatReach, kSeatReachAt);
  }
}

void HomeBed(Site& site) {
  const Vec3 bed{kHomeX - 4, kGround, kHomeFront + 9};
  site.Solid(bed - Vec3{0.5f, 0, 1}, bed + Vec3{0.5f, kMattressTop, 1}, Layers::kFurniture);
  // Lying on the back, the head on the pillow at the bed's far end.
  Volume(site.game(), reach::kBed, "HomeBed", bed + Vec3{0, kMattressTop, 0.1f}, 180, kBedReach,
         {0, 0.6f, 0});
}

void Salon(Site& site) {
  // A mirror on the wall before the chair, and the volume round both.
  const Vec3 chair = kSeats[1].at;
  site.Mesh(Layers::kFurniture)
      .Colour(colour::kFrame)
      .Box({0.06f, 1.2f, 0.9f}, At({kSalonX + 5.8f, kGround + 1.5f, kSalonFront + 4}));
  site.Mesh(Layers::kFurniture)
      .Colour(colour::kWindow)
      .Box({0.08f, 1.0f, 0.7f}, At({kSalonX + 5.78f, kGround + 1.5f, kSalonFront + 4}));
  Volume(site.game(), reach::kHairChange, "HairChangeSpot", chair, 0, {3, 2.5f, 3}, {0, 1.25f, 0});
}

void PoolSpots(Site& site) {
  const Vec3 centre = (kPoolMin + kPoolMax) * 0.5f;
  Volume(site.game(), reach::kPool, "PoolVolume", centre, 0, kPoolMax - kPoolMin, Vec3{0});
  // Behind the changing screen east of the showers.
  Volume(site.game(), reach::kDressChange, "DressChangeSpot", {-23.6f, kGround, -85.5f}, 0,
         {2.2f, 2.5f, 4.6f}, {0, 1.25f, 0});
}

// Light enough for the grab's joint to drag at a run.
constexpr float kCartonMass = 0.8f;
constexpr Vec3 kCartonSize{0.5f, 0.4f, 0.45f};
constexpr Vec3 kCartons[] = {{-47, kGround, -12}, {-47.6f, kGround, -12.8f}, {-46.3f, kGround, -13.1f}};

void Cartons(engine::Game& game) {
  engine::render::MeshBuilder look;
  look.Colour(colour::kTrunk).RoundedBox(kCartonSize, 0.02f, 1);
  look.Colour(colour::kWood).Box({kCartonSize.x + 0.01f, 0.06f, 0.1f}, At({0, kCartonSize.y * 0.5f, 0}));
  const auto mesh = look.Build();
  int n = 0;
  for (const Vec3& at : kCartons) {
    engine::Object& carton =
        MakeShape(game, "Carton" + std::to_string(n++), mesh, at + Vec3{0, kCartonSize.y * 0.5f, 0});
    carton.SetTag(std::string(reach::kPushable));
    carton.AddComponent<engine::BoxCollider>().size = kCartonSize;
    carton.AddComponent<engine::RigidBody>().mass = kCartonMass;
  }
}

}  // namespace

void BuildReachSpots(engine::Game& game) {
  Site site(game, "ReachSpots");
  Seats(site);
  HomeBed(site);
  Salon(site);
  PoolSpots(site);
  Cartons(game);
}

}  // namespace content::town

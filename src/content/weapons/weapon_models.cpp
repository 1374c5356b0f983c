/*
 * Models the weapons and carried things out of coloured primitives, in code rather than from
 * files. WeaponMesh starts an empty MeshBuilder, lets one modelling function fill it for the given
 * number and builds a single mesh. A colour set on the builder holds for the shapes after it until
 * the next one, so the order of calls matters. Long things point forward along Z with the grip
 * around the origin. BuildBicycleParts is apart from this: it makes the bicycle's moving pieces as
 * scene objects, placed to fit the frame that Bicycle models.
 */
#include "content/weapons/weapon_models.h"

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/weapons/player_bike.h"
#include "player/weapons/weapon_data.h"

namespace content::weapons {
namespace {

using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
using namespace ::weapons;

constexpr Vec4 kBamboo{0.93f, 0.84f, 0.52f, 1}, kNavyWrap{0.22f, 0.28f, 0.52f, 1};
constexpr Vec4 kWood{0.80f, 0.58f, 0.36f, 1}, kDarkWood{0.55f, 0.36f, 0.24f, 1};
constexpr Vec4 kSteel{0.70f, 0.74f, 0.80f, 1}, kDarkSteel{0.36f, 0.38f, 0.44f, 1};
constexpr Vec4 kWhite{0.97f, 0.97f, 0.95f, 1}, kInk{0.20f, 0.18f, 0.24f, 1};
constexpr Vec4 kRed{0.92f, 0.28f, 0.30f, 1}, kOrange{0.96f, 0.52f, 0.18f, 1};
constexpr Vec4 kYellow{1.0f, 0.84f, 0.30f, 1}, kBlue{0.28f, 0.52f, 0.92f, 1};
constexpr Vec4 kGreen{0.38f, 0.74f, 0.42f, 1}, kPurple{0.52f, 0.34f, 0.78f, 1};
constexpr Vec4 kCardboard{0.82f, 0.64f, 0.42f, 1}, kTape{0.90f, 0.82f, 0.60f, 1};
constexpr Vec4 kMopGrey{0.88f, 0.88f, 0.84f, 1}, kPink{0.98f, 0.62f, 0.74f, 1};

// Along Z: a cylinder is built along Y, so lay it forward.
constexpr Vec3 kAlongZ{90, 0, 0};

// `r0` is the radius at `from` and `r1` at `to`, and `from` must be the smaller, since the
// difference is the length. From -0.12 to 0.2 gives a rod 0.32 long centred at 0.04. It uses the
// builder's current colour.
void RodZ(MeshBuilder& m, float r0, float r1, float from, float to, int sides = 10) {
  m.Cylinder(r0, r1, to - from, sides, At({0, 0, (from + to) * 0.5f}, kAlongZ));
}

void BambooSword(MeshBuilder& m) {
  m.Colour(kNavyWrap);
  RodZ(m, 0.022f, 0.022f, -0.12f, 0.2f);
  // The guard fills the gap between grip and blade: 0.015 thick around 0.21, it spans about 0.2025
  // to 0.2175, and the blade starts at 0.22.
  m.Colour(kInk).Cylinder(0.06f, 0.06f, 0.015f, 14, At({0, 0, 0.21f}, kAlongZ));
  m.Colour(kBamboo);
  RodZ(m, 0.024f, 0.02f, 0.22f, 0.95f);
  // The ties are wider than the blade, 0.026 against at most 0.024, or they would be buried in it.
  for (float z : {0.42f, 0.64f, 0.86f})
    m.Colour(kDarkWood).Cylinder(0.026f, 0.026f, 0.01f, 10, At({0, 0, z}, kAlongZ));
  m.Colour(kWhite).Sphere(0.026f, 4, 8, At({0, 0, 0.96f}));
}

void Shovel(MeshBuilder& m) {
  m.Colour(kDarkWood).Box({0.14f, 0.03f, 0.03f}, At({0, 0, -0.14f}));
  m.Colour(kWood);
  RodZ(m, 0.018f, 0.018f, -0.14f, 0.75f);
  // The blade is 0.26 long around 0.88, so it starts at 0.75, just where the shaft ends; the
  // collar below covers the joint from 0.70 to 0.78.
  m.Colour(kSteel).RoundedBox({0.2f, 0.025f, 0.26f}, 0.012f, 2, At({0, 0, 0.88f}));
  m.Colour(kDarkSteel).Cylinder(0.02f, 0.03f, 0.08f, 8, At({0, 0, 0.74f}, kAlongZ));
}

void Bat(MeshBuilder& m) {
  m.Colour(kInk).Cylinder(0.035f, 0.035f, 0.02f, 12, At({0, 0, -0.12f}, kAlongZ));
  m.Colour(kNavyWrap);
  RodZ(m, 0.02f, 0.022f, -0.11f, 0.12f);
  m.Colour(kWood);
  // The barrel starts with the grip's end radius and finishes with that of the sphere, so neither
  // joint shows a step.
  RodZ(m, 0.022f, 0.045f, 0.12f, 0.8f, 12);
  m.Sphere(0.045f, 4, 12, At({0, 0, 0.8f}));
}

void Mop(MeshBuilder& m) {
  m.Colour(kBlue);
  RodZ(m, 0.016f, 0.016f, -0.2f, 0.95f);
  m.Colour(kYellow).RoundedBox({0.26f, 0.05f, 0.05f}, 0.01f, 2, At({0, 0, 0.97f}));
  m.Colour(kMopGrey);
  for (int i = 0; i < 7; ++i) {
    // Seven strands from -0.11 to 0.112, which with their radius of 0.018 stay within the head's
    // half width of 0.13. Odd and even ones lean opposite ways.
    const float x = -0.11f + 0.037f * static_cast<float>(i);
    m.Capsule(0.018f, 0.2f, 2, 6, At({x, 0.0f, 1.08f}, {90, 0, (i % 2 ? 8.f : -8.f)}));
  }
}

void Racket(MeshBuilder& m) {
  m.Colour(kWhite);
  RodZ(m, 0.02f, 0.018f, -0.12f, 0.14f);
  m.Colour(kRed);
  RodZ(m, 0.012f, 0.012f, 0.14f, 0.28f);
  // The head: an oval rim of short rods around a string face.
  constexpr int kRim = 16;
  const Vec3 centre{0, 0, 0.44f};
  for (int i = 0; i < kRim; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kRim;
    const float deg = 360.f * static_cast<float>(i) / kRim;
    // The same angle is needed twice, in radians for the place on the oval and in degrees for the
    // turn. At i = 8 the rod sits at z = 0.44 - 0.16 = 0.28, where the shaft ends.
    const Vec3 at = centre + Vec3{0.12f * std::sin(a), 0, 0.16f * std::cos(a)};
    // The added 90 lays each rod along the rim; without it the rods would point out from the
    // centre.
    m.Capsule(0.011f, 0.075f, 1, 6, At(at, {90, deg + 90, 0}));
  }
  // Stretching the disc by 1.33 along Z gives 0.12 * 1.33, about 0.16, to match the oval rim.
  m.Colour(kWhite).Cylinder(0.12f, 0.12f, 0.004f, 16, At(centre, {0, 0, 0}, {1, 1, 1.33f}));
}

void FryingPan(MeshBuilder& m) {
  m.Colour(kInk);
  RodZ(m, 0.018f, 0.02f, -0.15f, 0.16f);
  m.Colour(kDarkSteel).Cylinder(0.16f, 0.18f, 0.05f, 18, At({0, 0.02f, 0.34f}));
  // The pan's top is at 0.02 + 0.025 = 0.045, and this disc spans 0.042 to 0.052, so it shows
  // above the dark metal instead of sharing its surface.
  m.Colour(kSteel).Cylinder(0.15f, 0.15f, 0.01f, 18, At({0, 0.047f, 0.34f}));
}

void WizardHat(MeshBuilder& m) {
  // Worn on the head: its brim at the origin, pointing up.
  m.Colour(kPurple).Cylinder(0.24f, 0.24f, 0.02f, 18, At({0, 0, 0}));
  // The cone's foot is near the brim's top at 0.01. Leaning back 10 degrees brings its tip to
  // about (0, 0.387, -0.053), which is where the last small ball goes.
  m.Cylinder(0.12f, 0.0f, 0.38f, 14, At({0, 0.2f, -0.02f}, {-10, 0, 0}));
  m.Colour(kYellow).Cylinder(0.125f, 0.12f, 0.04f, 14, At({0, 0.03f, 0}));
  m.Sphere(0.035f, 3, 6, At({0, 0.2f, 0.11f}));
  m.Colour(kYellow).Sphere(0.025f, 3, 6, At({0, 0.38f, -0.06f}));
}

void SoccerBall(MeshBuilder& m) {
  m.Colour(kWhite).Sphere(0.11f, 8, 14);
  m.Colour(kInk);
  const Vec3 patches[] = {
      {0, 1, 0},     {0, -1, 0},          {1, 0.3f, 0},         {-1, 0.3f, 0},        {0, 0.3f, 1},
      {0, 0.3f, -1}, {0.6f, -0.5f, 0.6f}, {-0.6f, -0.5f, 0.6f}, {0.6f, -0.5f, -0.6f}, {-0.6f, -0.5f, -0.6f}};
  for (Vec3 p : patches) {
    // The directions in the table differ in length, so they are normalised to sink all patches
    // equally deep. Centred at 0.095 in a ball of 0.11, only a cap of each one shows.
    const Vec3 n = engine::Normalized(p);
    m.Sphere(0.04f, 3, 6, At(n * 0.095f, Vec3{0}, {1, 1, 1}));
  }
}

void Basketball(MeshBuilder& m) {
  m.Colour(kOrange).Sphere(0.12f, 8, 14);
  m.Colour(kInk);
  // Seams: two great circles and a band, as thin discs just proud of the skin.
  m.Cylinder(0.122f, 0.122f, 0.008f, 20, At({0, 0, 0}));
  m.Cylinder(0.122f, 0.122f, 0.008f, 20, At({0, 0, 0}, {90, 0, 0}));
  m.Cylinder(0.122f, 0.122f, 0.008f, 20, At({0, 0, 0}, {0, 0, 90}));
}

void Volleyball(MeshBuilder& m) {
  m.Colour(kWhite).Sphere(0.105f, 8, 14);
  // The bands are discs through the ball, and show only because their radius is 0.002 larger than
  // its own.
  m.Colour(kYellow).Cylinder(0.107f, 0.107f, 0.06f, 20, At({0, 0, 0}, {0, 0, 90}));
  m.Colour(kBlue).Cylinder(0.107f, 0.107f, 0.06f, 20, At({0, 0, 0}, {90, 0, 0}));
}

// `at` is the hub. The discs get wider along the axle as they get smaller, 0.05, 0.055 and 0.08,
// so each one stands out from the face of the one before.
void Wheel(MeshBuilder& m, Vec3 at) {
  m.Colour(kInk).Cylinder(0.33f, 0.33f, 0.05f, 20, At(at, {0, 0, 90}));
  m.Colour(kWhite).Cylinder(0.26f, 0.26f, 0.055f, 20, At(at, {0, 0, 90}));
  m.Colour(kSteel).Cylinder(0.05f, 0.05f, 0.08f, 8, At(at, {0, 0, 90}));
  for (float deg : {0.f, 45.f, 90.f, 135.f}) m.Colour(kSteel).Box({0.01f, 0.5f, 0.01f}, At(at, {deg, 0, 0}));
}

void Tube(MeshBuilder& m, Vec3 from, Vec3 to, float r) {
  const Vec3 d = to - from;
  const float length = engine::Length(d);
  const Vec3 up{0, 1, 0};
  // The right-hand turn acts first: it lays the cylinder from Y onto Z, and the look rotation then
  // aims Z from `from` to `to`.
  const engine::Quat turn = engine::LookRotation(d, up, engine::kIdentity) * engine::FromEuler(90, 0, 0);
  m.Cylinder(r, r, length, 8, glm::translate(engine::Mat4(1), (from + to) * 0.5f) * glm::mat4_cast(turn));
}

void Bicycle(MeshBuilder& m) {
  // The player stands in it: the origin between the pedals on the ground.
  const Vec3 back{0, 0.33f, -0.55f}, front{0, 0.33f, 0.55f}, crank{0, 0.3f, -0.05f};
  const Vec3 seat{0, 0.82f, -0.25f}, head{0, 0.85f, 0.42f};
  Wheel(m, back);
  Wheel(m, front);
  m.Colour(kRed);
  Tube(m, crank, seat, 0.022f);
  Tube(m, crank, head, 0.022f);
  Tube(m, seat, head, 0.02f);
  Tube(m, crank, back, 0.016f);
  Tube(m, seat, back, 0.016f);
  Tube(m, head, front, 0.018f);
  m.Colour(kInk).RoundedBox({0.13f, 0.05f, 0.24f}, 0.02f, 2, At(seat + Vec3{0, 0.04f, -0.02f}));
  m.Colour(kSteel).Sphere(0.06f, 4, 8, At(crank));
  // A basket on the front, as the school's bicycles have.
  m.Colour(kSteel).Box({0.3f, 0.18f, 0.22f}, At(front + Vec3{0, 0.55f, 0.08f}));
}

void Gun(MeshBuilder& m) {
  // A water pistol: grip down from the origin, body forward, a tank on top.
  m.Colour(kGreen).RoundedBox({0.05f, 0.13f, 0.06f}, 0.015f, 2, At({0, -0.05f, -0.01f}, {-12, 0, 0}));
  m.Colour(kOrange).RoundedBox({0.06f, 0.07f, 0.26f}, 0.025f, 2, At({0, 0.03f, 0.08f}));
  m.Colour(kBlue).Capsule(0.035f, 0.12f, 2, 10, At({0, 0.085f, 0.06f}, {90, 0, 0}));
  m.Colour(kYellow);
  // The body is 0.26 long around 0.08 and ends at 0.21, so the nozzle starts on its front face.
  RodZ(m, 0.018f, 0.014f, 0.21f, 0.27f);
  m.Colour(kInk).Box({0.012f, 0.04f, 0.03f}, At({0, -0.02f, 0.04f}));
}

void Glove(MeshBuilder& m, Vec3 at) {
  m.Colour(kRed).RoundedBox({0.14f, 0.15f, 0.19f}, 0.065f, 3, At(at + Vec3{0, 0, 0.03f}));
  // The thumb, on the +X side, keeps the red set for the fist.
  m.RoundedBox({0.06f, 0.07f, 0.08f}, 0.03f, 2, At(at + Vec3{0.07f, 0.01f, 0.03f}));
  m.Colour(kWhite).Cylinder(0.06f, 0.06f, 0.06f, 12, At(at + Vec3{0, 0, -0.08f}, kAlongZ));
}

void SchoolBag(MeshBuilder& m) {
  // Hung from the shoulder by its strap; the satchel rests on the hip.
  m.Colour(kDarkWood).RoundedBox({0.1f, 0.3f, 0.36f}, 0.03f, 2, At({0, -0.45f, 0}));
  m.Colour(Vec4{0.45f, 0.28f, 0.2f, 1}).RoundedBox({0.105f, 0.16f, 0.34f}, 0.02f, 2, At({0.005f, -0.38f, 0}));
  m.Colour(kYellow).Box({0.11f, 0.03f, 0.04f}, At({0.01f, -0.45f, 0}));
  // The strap runs from 0.02 down to -0.32 and the bag's top is at -0.30, so the two overlap and
  // no gap shows.
  m.Colour(kInk).Box({0.02f, 0.34f, 0.04f}, At({0, -0.15f, 0.0f}));
}

void BigBox(MeshBuilder& m) {
  m.Colour(kCardboard).Box({0.5f, 0.45f, 0.42f});
  // Slightly larger than the box in height and depth but narrow across, so the tape shows as a
  // strip all the way round.
  m.Colour(kTape).Box({0.1f, 0.455f, 0.425f});
  // A printed arrow: this way up.
  m.Colour(kDarkWood).Box({0.03f, 0.14f, 0.01f}, At({0.16f, -0.02f, 0.212f}));
  // A three-sided cone pressed to a fifth of its depth makes the flat arrow head.
  m.Cylinder(0.05f, 0, 0.07f, 3, At({0.16f, 0.08f, 0.212f}, {0, 0, 0}, {1, 1, 0.2f}));
}

// Indexed by the kind of drink: the can's colour first, then the band's.
constexpr std::array<std::array<Vec4, 2>, 4> kDrinkColours = {{
    {kRed, kWhite},     // cola
    {kGreen, kYellow},  // lemon soda
    {kPink, kPurple},   // the growing drink
    {kBlue, kWhite},    // water
}};

void Drink(MeshBuilder& m, int kind) {
  // The remainder keeps any kind inside the table: 5 gives entry 1.
  const auto& c = kDrinkColours[static_cast<size_t>(kind) % kDrinkColours.size()];
  m.Colour(c[0]).Cylinder(0.035f, 0.035f, 0.12f, 14, At({0, 0.03f, 0}));
  m.Colour(c[1]).Cylinder(0.0355f, 0.0355f, 0.04f, 14, At({0, 0.03f, 0}));
  // The can's top is at 0.03 + 0.06 = 0.09, and the lid sits on it from there to 0.102.
  m.Colour(kSteel).Cylinder(0.03f, 0.026f, 0.012f, 14, At({0, 0.096f, 0}));
}

}  // namespace

// `drink_kind` matters only for the drink. A number with no case adds no shapes, and the empty
// builder is still built.
std::shared_ptr<engine::render::Mesh> WeaponMesh(int no, int drink_kind) {
  MeshBuilder m;
  switch (no) {
    case kBambooSword:
      BambooSword(m);
      break;
    case kShovel:
      Shovel(m);
      break;
    case kBat:
      Bat(m);
      break;
    case kMop:
      Mop(m);
      break;
    case kRacket:
      Racket(m);
      break;
    case kFryingPan:
      FryingPan(m);
      break;
    case kWizardHat:
      WizardHat(m);
      break;
    case kSoccerBall:
      SoccerBall(m);
      break;
    case kBasketball:
      Basketball(m);
      break;
    case kVolleyball:
      Volleyball(m);
      break;
    case kBicycle:
      Bicycle(m);
      break;
    case kGun:
      Gun(m);
      break;
    case kBoxingGloves:
      Glove(m, Vec3{0});
      break;
    case kSchoolBag:
      SchoolBag(m);
      break;
    case kBigBox:
      BigBox(m);
      break;
    case kDrink:
      Drink(m, drink_kind);
      break;
    default:
      break;
  }
  return m.Build();
}

// The pieces hang in a chain, crank, arms, then pedals, so turning the crank carries the foot
// targets round. The pedals are returned as plain pointers to objects in the scene under `bike`.
// `working` only decides whether the moving components are added; the shapes and pedals are the
// same without them.
Pedals BuildBicycleParts(engine::Object& bike, bool working) {
  engine::Game& game = bike.game();
  const auto part = [&](const char* name, engine::Object& parent, Vec3 at,
                        MeshBuilder& m) -> engine::Object& {
    engine::Object& o = game.Create(name, &parent);
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<engine::render::MeshRenderer>(
        m.Build(), std::make_shared<engine::render::Material>("toon"));
    r.outline = true;
    return o;
  };
  MeshBuilder m;
  m.Colour(kSteel).Cylinder(0.012f, 0.012f, 0.2f, 6, At({0, 0, 0}, {0, 0, 90}));
  engine::Object& crank = part("Crank", bike, {0, 0.3f, -0.05f}, m);
  Pedals pedals{};
  // `side` is -1 for left and 1 for right, and the sign is flipped for height, which sets the arms
  // half a turn apart: the left pedal's centre is at +0.16, the right one's at -0.16.
  for (float side : {-1.f, 1.f}) {
    m.Colour(kSteel).Box({0.015f, 0.17f, 0.025f}, At({side * 0.09f, -side * 0.08f, 0}));
    m.Colour(kInk).Box({0.09f, 0.025f, 0.06f}, At({side * 0.14f, -side * 0.16f, 0}));
    engine::Object& arm = part(side < 0 ? "CrankL" : "CrankR", crank, Vec3{0}, m);
    // The foot's target sits on the pedal's top face, turned with the crank.
    engine::Object& pedal = game.Create(side < 0 ? "PedalL" : "PedalR", &arm);
    pedal.transform().SetLocalPosition({side * 0.14f, -side * 0.16f + 0.05f, 0});
    (side < 0 ? pedals.left : pedals.right) = &pedal;
  }
  m.Colour(kInk).Cylinder(0.016f, 0.016f, 0.5f, 8, At({0, 0, 0}, {0, 0, 90}));
  m.Colour(kNavyWrap).Cylinder(0.022f, 0.022f, 0.1f, 8, At({-0.22f, 0, 0}, {0, 0, 90}));
  m.Cylinder(0.022f, 0.022f, 0.1f, 8, At({0.22f, 0, 0}, {0, 0, 90}));
  // The stem reaches 0.14 below the bar, from 0.98 to 0.84, and so meets the head of the frame at
  // 0.85.
  m.Colour(kSteel).Cylinder(0.014f, 0.014f, 0.14f, 8, At({0, -0.07f, 0}));
  engine::Object& bar = part("Handlebar", bike, {0, 0.98f, 0.4f}, m);
  if (working) {
    crank.AddComponent<BikePedal>();
    bar.AddComponent<BikeHandle>();
  }
  return pedals;
}

}  // namespace content::weapons

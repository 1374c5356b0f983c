// Each vehicle is a row of a table over a few shared builders: a car body,
// a two-wheeler and a helicopter. Both forms are built by the same function;
// the drivable one adds the body, its controller and the seat's targets.

#include "content/world/vehicles.h"

#include <memory>
#include <string>

#include "content/world/town/palette.h"
#include "content/world/town/site.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/vehicles/car_drivetrain.h"
#include "engine/vehicles/helicopter_controller.h"
#include "engine/vehicles/motorcycle_controller.h"
#include "player/vehicles/police_car.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;
namespace colour = town::colour;

// Both the mesh and the controller are chosen from this value. A new kind with no case of its own
// would fall through to four wheels and the car's seat layout, yet get no body shapes and no
// controller.
enum class Kind { Car, Van, TwoWheeler, Helicopter };

// One row holds all that sets a vehicle apart. `no` is a key and not an index: the numbers jump
// from 3 to 7 and on to 10, so rows are found through LookOf.
struct VehicleLook {
  int no;
  const char* name;
  Kind kind;
  Vec3 size;  // the body's box: width, height, length
  Vec4 paint;
  bool police = false;
  float mass = 1000;
  float wheel_radius = 0.4f;
};

// The third row is also what LookOf falls back to, by position, so moving rows about changes the
// fallback. VehicleNumbers hands the numbers out in this order.
constexpr VehicleLook kLooks[] = {
    {0, "Scooter", Kind::TwoWheeler, {0.6f, 0.7f, 1.5f}, colour::kYellow, false, 150, 0.28f},
    {1, "Van", Kind::Van, {2.0f, 1.9f, 4.6f}, colour::kStone, false, 1600, 0.42f},
    {2, "Hatchback", Kind::Car, {1.7f, 1.4f, 3.6f}, colour::kRed, false, 900, 0.36f},
    {3, "PoliceCar", Kind::Car, {1.8f, 1.4f, 4.2f}, colour::kStripe, true, 1100, 0.38f},
    {7, "Saloon", Kind::Car, {1.8f, 1.35f, 4.4f}, colour::kNavy, false, 1100, 0.38f},
    {10, "Motorcycle", Kind::TwoWheeler, {0.5f, 0.8f, 1.9f}, colour::kRed, false, 220, 0.34f},
    {11, "Helicopter", Kind::Helicopter, {2.0f, 1.9f, 4.2f}, colour::kWater, false, 900, 0},
};

// Shared by the resting height, the drawn wheels and the controllers' springs. At rest a spring is
// taken to stand at 0.7 of this length, which is 0.245.
constexpr float kSuspension = 0.35f;
constexpr float kHips = 0.45f;  // of a seated person over its origin
// The van's cab: where its closed box ends and how far ahead its seat is,
// as shares of its length. Its driver sees the road from the seat.
constexpr float kVanCabBack = 0.02f, kVanSeatAhead = 0.2f;
constexpr Vec4 kTyre{0.18f, 0.17f, 0.2f, 1}, kGlass{0.62f, 0.80f, 0.95f, 1}, kLight{1, 0.97f, 0.8f, 1};
constexpr Vec4 kSiren[] = {{0.95f, 0.25f, 0.3f, 1}, {0.3f, 0.45f, 0.95f, 1}};

// An unknown number yields the hatchback and never fails. The row returned lives in the constant
// table, so references to it stay valid after the call.
const VehicleLook& LookOf(int no) {
  for (const auto& look : kLooks)
    if (look.no == no) return look;
  return kLooks[2];
}

// Where the body's floor sits above the ground when at rest on its springs.
float RideHeight(const VehicleLook& look) {
  // A wheel hangs from a mount 0.1 above the floor on 0.245 of spring, so its centre is 0.145
  // below the floor. For the saloon, 0.38 + 0.245 - 0.1 = 0.525 puts the tyre's underside on the
  // ground. The helicopter's skids already start at height 0.
  return look.kind == Kind::Helicopter ? 0 : look.wheel_radius + kSuspension * 0.7f - 0.1f;
}

// Creates a named child at a place local to its parent. With a null mesh it gets no renderer,
// which is how Marker makes bare points.
engine::Object& Part(engine::Object& parent, const std::string& name, Vec3 at,
                     std::shared_ptr<engine::render::Mesh> mesh) {
  engine::Object& o = parent.game().Create(name, &parent);
  o.transform().SetLocalPosition(at);
  if (mesh) {
    auto& r = o.AddComponent<engine::render::MeshRenderer>(
        std::move(mesh), std::make_shared<engine::render::Material>("toon"));
    r.outline = true;
  }
  return o;
}

engine::Object& Marker(engine::Object& parent, const std::string& name, Vec3 at) {
  return Part(parent, name, at, nullptr);
}

std::shared_ptr<engine::render::Mesh> WheelMesh(float radius, float width) {
  MeshBuilder m;
  // The quarter turn about z lays the cylinder along x, the axle. Hub and spoke are a little wider
  // than the tyre, by 0.02 and 0.04, so they stand out of its sides and do not lie in the same
  // plane.
  m.Colour(kTyre).Cylinder(radius, radius, width, 16, At({0, 0, 0}, {0, 0, 90}));
  m.Colour(colour::kStone)
      .Cylinder(radius * 0.55f, radius * 0.55f, width + 0.02f, 10, At({0, 0, 0}, {0, 0, 90}));
  // A spoke, so the turning shows.
  m.Colour(colour::kMetal).Box({width + 0.04f, radius * 1.0f, radius * 0.18f});
  return m.Build();
}

// Pillars at the four corners of an open cabin between `back` and `front`,
// with a roof, a low windscreen and a wheel, so the driver shows at it.
void Cabin(MeshBuilder& m, const VehicleLook& look, float lower, float roof, float back, float front) {
  const Vec3 s = look.size;
  // The pillars run from the top of the lower body to the roof, so `lower` must be the height the
  // caller gave the body or they would float or sink into it.
  for (float x : {-s.x * 0.44f, s.x * 0.44f})
    for (float z : {back, front})
      m.Colour(look.paint).Box({0.08f, roof - lower, 0.08f}, At({x, (roof + lower) * 0.5f, z}));
  m.Colour(look.paint)
      .RoundedBox({s.x * 0.94f, 0.08f, front - back + 0.2f}, 0.03f, 1, At({0, roof, (front + back) * 0.5f}));
  // The glass fills only the lower half of the opening: between 0.77 and 1.708 on the hatchback it
  // is 0.469 high.
  m.Colour(kGlass).Box({s.x * 0.86f, (roof - lower) * 0.5f, 0.03f},
                       At({0, lower + (roof - lower) * 0.25f, front}));
}

void CarBody(MeshBuilder& m, const VehicleLook& look) {
  const Vec3 s = look.size;
  const bool van = look.kind == Kind::Van;
  // The height of the lower body. Lamps, bumper and cabin are all placed from it, so they follow
  // when the share changes.
  const float lower = s.y * (van ? 0.5f : 0.55f);
  m.Colour(look.paint).RoundedBox({s.x, lower, s.z}, 0.12f, 2, At({0, lower * 0.5f, 0}));
  if (van) {
    // A tall closed box behind an open cab: the driver looks out through the front.
    const float split = kVanCabBack * s.z;
    // The length from the body's rear end to the split. On the van the split is at 0.092, so the
    // cargo box is 0.092 + 2.3 = 2.392 long and, centred at -1.104, ends flush with the rear at
    // -2.3.
    const float cargo = split + s.z * 0.5f;
    m.Colour(look.paint)
        .RoundedBox({s.x, s.y - lower, cargo}, 0.12f, 2, At({0, (s.y + lower) * 0.5f, split - cargo * 0.5f}));
    m.Colour(colour::kRed).Box({s.x + 0.02f, 0.18f, cargo * 0.8f}, At({0, s.y * 0.7f, split - cargo * 0.5f}));
    Cabin(m, look, lower, s.y, split, s.z * 0.42f);
  } else {
    Cabin(m, look, lower, s.y * 1.22f, -s.z * 0.3f, s.z * 0.12f);
  }
  // The steering wheel before the driver's seat.
  const float wheel_z = (van ? kVanSeatAhead * s.z : -0.2f) + 0.65f;
  // Seat puts the hands at the same height and 0.1 nearer the driver, at the seat plus 0.55 where
  // the wheel is at plus 0.65. Move one and the other has to follow.
  m.Colour(colour::kInk).Cylinder(0.18f, 0.18f, 0.05f, 10, At({-0.4f, 0.85f, wheel_z}, {-60, 0, 0}));
  for (float x : {-s.x * 0.35f, s.x * 0.35f}) {
    m.Colour(kLight).Box({0.3f, 0.14f, 0.05f}, At({x, lower * 0.7f, s.z * 0.5f}));
    m.Colour(colour::kRed).Box({0.3f, 0.12f, 0.05f}, At({x, lower * 0.7f, -s.z * 0.5f}));
  }
  m.Colour(colour::kMetal).Box({s.x * 0.7f, 0.12f, 0.08f}, At({0, lower * 0.25f, s.z * 0.5f}));
  if (look.police) {
    m.Colour(colour::kNavy).Box({s.x + 0.02f, 0.22f, s.z * 0.9f}, At({0, lower * 0.6f, 0}));
    // The lights sit on the roof of the car's cabin: 1.22 is its height share, and -0.09 is midway
    // between its ends at -0.3 and 0.12. The van's cabin has other measures, so the flag suits
    // rows of kind Car.
    m.Colour(kSiren[0]).Box({0.35f, 0.14f, 0.25f}, At({-0.2f, s.y * 1.22f + 0.1f, -s.z * 0.09f}));
    m.Colour(kSiren[1]).Box({0.35f, 0.14f, 0.25f}, At({0.2f, s.y * 1.22f + 0.1f, -s.z * 0.09f}));
  }
}

void TwoWheelerBody(MeshBuilder& m, const VehicleLook& look) {
  const Vec3 s = look.size;
  // Told by number, since both two-wheelers share a kind. The scooter gets a front shield here and
  // a lower top speed in BuildVehicle.
  const bool scooter = look.no == 0;
  m.Colour(look.paint).RoundedBox({s.x * 0.7f, s.y * 0.5f, s.z * 0.7f}, 0.1f, 2, At({0, s.y * 0.45f, 0}));
  m.Colour(colour::kInk)
      .RoundedBox({s.x * 0.6f, 0.12f, s.z * 0.4f}, 0.05f, 2, At({0, s.y * 0.75f, -s.z * 0.12f}));
  if (scooter) m.Colour(look.paint).Box({s.x * 0.8f, s.y * 0.8f, 0.12f}, At({0, s.y * 0.55f, s.z * 0.32f}));
  // The fork and the handlebar.
  m.Colour(colour::kMetal)
      .Cylinder(0.04f, 0.04f, s.y * 0.9f, 6, At({0, s.y * 0.55f, s.z * 0.4f}, {-20, 0, 0}));
  // The bar is 0.7 long, reaching 0.35 to each side, so the hand targets that Seat sets 0.3 out at
  // the same height fall on its ends.
  m.Colour(colour::kMetal).Cylinder(0.03f, 0.03f, 0.7f, 6, At({0, s.y + 0.05f, s.z * 0.45f}, {0, 0, 90}));
  m.Colour(kLight).Sphere(0.09f, 4, 8, At({0, s.y * 0.8f, s.z * 0.52f}));
}

void HelicopterBody(MeshBuilder& m, const VehicleLook& look) {
  const Vec3 s = look.size;
  // Here height 0 is the underside of the skids, where the wheeled bodies have their floor. The
  // cabin therefore starts at 0.35, and the struts, which reach up to 0.42, run into it.
  const float floor = 0.35f, top = 0.35f + s.y * 0.9f;
  // The cabin behind the pilot, and an open cockpit in front so the pilot shows.
  m.Colour(look.paint)
      .RoundedBox({s.x, s.y * 0.9f, s.z * 0.42f}, 0.5f, 3, At({0, floor + s.y * 0.45f, -s.z * 0.1f}));
  m.Colour(look.paint).Box({s.x, 0.12f, s.z * 0.34f}, At({0, floor + 0.06f, s.z * 0.26f}));
  m.Colour(look.paint).RoundedBox({s.x * 0.92f, 0.1f, s.z * 0.34f}, 0.04f, 1, At({0, top, s.z * 0.26f}));
  for (float x : {-s.x * 0.44f, s.x * 0.44f})
    m.Colour(look.paint).Box({0.08f, top - floor, 0.08f}, At({x, (top + floor) * 0.5f, s.z * 0.41f}));
  m.Colour(look.paint).RoundedBox({s.x * 0.9f, 0.45f, 0.3f}, 0.12f, 2, At({0, floor + 0.25f, s.z * 0.42f}));
  m.Colour(kGlass).Box({s.x * 0.86f, 0.35f, 0.03f}, At({0, floor + 0.65f, s.z * 0.43f}));
  m.Colour(colour::kInk).Cylinder(0.04f, 0.04f, 0.6f, 6, At({-0.4f, floor + 0.35f, s.z * 0.3f}, {30, 0, 0}));
  // Tail boom and fin.
  m.Colour(look.paint)
      .Cylinder(0.25f, 0.12f, s.z * 0.7f, 10, At({0, 0.35f + s.y * 0.6f, -s.z * 0.55f}, {-90, 0, 0}));
  m.Colour(colour::kRed).Box({0.08f, 0.8f, 0.5f}, At({0, 0.35f + s.y * 0.75f, -s.z * 0.88f}));
  // Skids.
  for (float x : {-s.x * 0.45f, s.x * 0.45f}) {
    m.Colour(colour::kMetal).Box({0.1f, 0.08f, s.z * 0.7f}, At({x, 0.04f, 0}));
    for (float z : {-s.z * 0.2f, s.z * 0.2f})
      m.Colour(colour::kMetal).Box({0.06f, 0.4f, 0.06f}, At({x, 0.22f, z}));
  }
  m.Colour(colour::kMetal).Cylinder(0.12f, 0.12f, 0.3f, 8, At({0, 0.35f + s.y * 0.95f, 0}));
}

std::shared_ptr<engine::render::Mesh> RotorMesh(float length, float width) {
  MeshBuilder m;
  m.Colour(colour::kInk).Box({length, 0.05f, width});
  m.Colour(colour::kInk).Box({width, 0.05f, length});
  m.Colour(colour::kMetal).Cylinder(0.12f, 0.12f, 0.12f, 8);
  return m.Build();
}

// The seat point and the four limb targets, placed for each kind.
void Seat(engine::Object& root, PoliceCar& car, const VehicleLook& look) {
  const Vec3 s = look.size;
  // The seat rule is looked up by vehicle number, not by kind, so a new row needs a rule that fits
  // it.
  const float drop = SeatRuleOf(look.no).drop;
  Vec3 seat, hands, feet;
  float spread = 0.2f;
  switch (look.kind) {
    case Kind::TwoWheeler:
      // Taking off the hip height puts the rider's hips at 0.8 of the body's height. On the
      // motorcycle that is 0.64, just under the saddle's top at 0.66.
      seat = {0, s.y * 0.8f - kHips, -s.z * 0.12f}, hands = {0, s.y + 0.05f, s.z * 0.42f},
      feet = {0, s.y * 0.3f, 0.05f};
      spread = 0.3f;
      break;
    case Kind::Helicopter:
      seat = {-0.4f, 0.9f - kHips, s.z * 0.22f}, hands = {-0.4f, 1.4f, s.z * 0.38f},
      feet = {-0.4f, 0.6f, s.z * 0.45f};
      break;
    default: {
      // Cars and the van share one layout, moved along the length. The share and the fixed -0.2
      // are repeated in CarBody for the steering wheel, so both places must agree.
      const float ahead = look.kind == Kind::Van ? kVanSeatAhead * s.z : -0.2f;
      seat = {-0.4f, 0.05f, ahead}, hands = {-0.4f, 0.85f, ahead + 0.55f},
      feet = {-0.4f, 0.15f, ahead + 0.95f};
      break;
    }
  }
  // `seat` is the seated player's origin, its hips `kHips` above it on the
  // cushion; the seat point lies the seat drop above that.
  car.Pos = &Marker(root, "Seat", seat + Vec3(0, drop, 0));
  car.HandleL = &Marker(root, "HandleL", hands + Vec3(-spread, 0, 0));
  car.HandleR = &Marker(root, "HandleR", hands + Vec3(spread, 0, 0));
  car.PedalL = &Marker(root, "PedalL", feet + Vec3(-0.12f, 0, 0));
  car.PedalR = &Marker(root, "PedalR", feet + Vec3(0.12f, 0, 0));
}

void BuildVehicle(engine::Object& root, const VehicleLook& look, bool drivable) {
  const Vec3 s = look.size;
  MeshBuilder m;
  switch (look.kind) {
    case Kind::Car:
    case Kind::Van:
      CarBody(m, look);
      break;
    case Kind::TwoWheeler:
      TwoWheelerBody(m, look);
      break;
    case Kind::Helicopter:
      HelicopterBody(m, look);
      break;
  }
  Part(root, "Body", {0, 0, 0}, m.Build());
  auto& box = root.AddComponent<engine::BoxCollider>();
  // The helicopter's box leaves out much of the tail boom and is raised by 0.3 to clear the skids.
  // The others start at the body's floor, which leaves the space below to the wheels.
  box.size = look.kind == Kind::Helicopter ? Vec3(s.x, s.y, s.z * 0.7f) : s;
  box.center = {0, box.size.y * 0.5f + (look.kind == Kind::Helicopter ? 0.3f : 0), 0};

  // Front is +z, so wheels ahead of the middle steer. A two-wheeler is driven by its rear wheel,
  // the cars by all four, and for a helicopter the list stays empty and the loop below makes no
  // wheels.
  std::vector<engine::Wheel> wheels;
  if (look.kind == Kind::TwoWheeler) {
    for (float z : {s.z * 0.4f, -s.z * 0.4f})
      wheels.push_back({.mount = {0, 0.1f, z},
                        .radius = look.wheel_radius,
                        .steers = z > 0,
                        .driven = z < 0,
                        .model = {}});
  } else if (look.kind != Kind::Helicopter) {
    for (float x : {-s.x * 0.42f, s.x * 0.42f})
      for (float z : {s.z * 0.32f, -s.z * 0.32f})
        wheels.push_back({.mount = {x, 0.1f, z},
                          .radius = look.wheel_radius,
                          .steers = z > 0,
                          .driven = true,
                          .model = {}});
  }
  const float width = look.kind == Kind::TwoWheeler ? 0.14f : 0.26f;
  // Each wheel is drawn where its spring rests, so a parked vehicle looks right with no controller
  // to place it. The models have to be filled in before the list is handed to a controller further
  // down.
  for (size_t i = 0; i < wheels.size(); ++i) {
    engine::Object& w =
        Part(root, "Wheel" + std::to_string(i), wheels[i].mount - Vec3(0, kSuspension * 0.7f, 0),
             WheelMesh(wheels[i].radius, width));
    wheels[i].model = &w;
  }
  engine::Object* rotor = nullptr;
  engine::Object* tail = nullptr;
  if (look.kind == Kind::Helicopter) {
    rotor = &Part(root, "Rotor", {0, 0.35f + s.y * 1.05f, 0}, RotorMesh(7.5f, 0.3f));
    tail = &Part(root, "TailRotor", {0.1f, 0.35f + s.y * 0.75f, -s.z * 0.9f}, RotorMesh(1.2f, 0.12f));
    // Turns the blades from lying flat to spinning in an upright plane beside the fin.
    tail->transform().SetLocalRotation(engine::FromEuler(0, 0, 90));
  }
  if (!drivable) {
    // The parked form ends in this branch, with no rigid body, controller or seat. It carries a
    // template of the drivable form, as that one carries a template of the parked form. This does
    // not recurse without end, because making a template only stores a function that builds later.
    auto& parked = root.AddComponent<ItemCar>();
    parked.CarObj = DrivableVehicle(look.no);
    parked.ride_height = RideHeight(look);
    root.SetTag("Vehicle");
    // Where the player stands to board: a little wider than the body.
    auto& reach = root.AddComponent<engine::BoxCollider>();
    reach.is_trigger = true;
    // Adds 0.8 at each side and 0.6 at each end. With the raised centre, the hatchback's reach
    // runs from 0.2 below its floor to 3.2 above it, though the body box is 1.4 high.
    reach.size = box.size + Vec3(1.6f, 2.0f, 1.2f);
    reach.center = box.center + Vec3(0, 0.8f, 0);  // also whoever climbed on top
    return;
  }
  auto& body = root.AddComponent<engine::RigidBody>();
  body.mass = look.mass;
  body.angular_drag = 0.5f;
  body.interpolation = engine::Interpolation::Interpolate;
  switch (look.kind) {
    case Kind::Car:
    case Kind::Van: {
      auto& d = root.AddComponent<engine::CarDrivetrain>();
      d.wheels = wheels;
      d.suspension_length = kSuspension;
      // Only the van and the scooter set a top speed; the rest keep their controller's own
      // default.
      if (look.kind == Kind::Van) d.top_speed = 18;
      root.AddComponent<CarInputs>();
      break;
    }
    case Kind::TwoWheeler: {
      auto& bike = root.AddComponent<engine::MotorcycleController>();
      bike.wheels = wheels;
      bike.suspension_length = kSuspension;
      if (look.no == 0) bike.top_speed = 16;
      break;
    }
    case Kind::Helicopter: {
      auto& heli = root.AddComponent<engine::HelicopterController>();
      heli.rotor = rotor;
      heli.tail_rotor = tail;
      break;
    }
  }
  // Every drivable form gets this component, helicopter and scooter included. The row's `police`
  // flag changes only the look.
  auto& car = root.AddComponent<PoliceCar>();
  car.No = look.no;
  car.CarObj = ParkedVehicle(look.no);
  Seat(root, car, look);
}

}  // namespace

// Filled from the table on the first call and then kept, so the reference stays valid. The award
// cars follow this list, but ParkVehicles has its own, so a new row must be added there to stand
// in the town.
const std::vector<int>& VehicleNumbers() {
  static const std::vector<int> numbers = [] {
    std::vector<int> n;
    for (const auto& look : kLooks) n.push_back(look.no);
    return n;
  }();
  return numbers;
}

// The builder holds a reference to the table's row, which outlives any template. The object's name
// is the row's with a prefix, as in "ParkedVan".
engine::Template ParkedVehicle(int no) {
  const VehicleLook& look = LookOf(no);
  return {std::string("Parked") + look.name, Vec3(0), engine::kIdentity,
          [&look](engine::Object& o) { BuildVehicle(o, look, false); }};
}

engine::Template DrivableVehicle(int no) {
  const VehicleLook& look = LookOf(no);
  return {look.name, Vec3(0), engine::kIdentity, [&look](engine::Object& o) { BuildVehicle(o, look, true); }};
}

void ParkVehicles(engine::Game& game) {
  // Inside the grassy banks round the map, and below the clouds.
  PoliceCar::map_min = {-173, -200, -203};
  PoliceCar::map_max = {73, 60, 128};
  // The car park north of the street, between its stripes, and the helipad east of it.
  constexpr float kRow = 56;
  const struct {
    int no;
    Vec3 at;
    float yaw;
  } spots[] = {
      {2, {-1.8f, 0, kRow}, 180}, {3, {1.6f, 0, kRow}, 180},  {7, {5.0f, 0, kRow}, 180},
      {1, {8.4f, 0, kRow}, 180},  {0, {11.6f, 0, kRow}, 180}, {10, {13.6f, 0, kRow}, 180},
      {11, {24, 0, 60}, 90},
  };
  for (const auto& spot : spots) {
    const VehicleLook& look = LookOf(spot.no);
    // Raised by the ride height so the tyres touch the ground: 0.565 for the van, nothing for the
    // helicopter. A turn of 180 points the noses towards -z.
    game.Instantiate(ParkedVehicle(spot.no), spot.at + Vec3(0, town::kGround + RideHeight(look), 0),
                     engine::FromEuler(0, spot.yaw, 0));
  }
}

}  // namespace content

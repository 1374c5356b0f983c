#include "player/vehicles/police_car.h"

#include <optional>

#include "characters/police/keisatsu_ai.h"
#include "characters/senior/senpai_ai.h"
#include "characters/student/girl_ai.h"
#include "characters/teacher/sensei_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/vehicles/car_drivetrain.h"
#include "engine/vehicles/helicopter_controller.h"
#include "engine/vehicles/motorcycle_controller.h"
#include "player/input/pad.h"
#include "player/tps_player.h"
#include "player/vehicles/vehicle_inputs.h"

namespace {

constexpr engine::Vec3 kJumpLift{0, 4, 0};
constexpr float kJumpPush = 2;  // along the forward axis, per unit of sideways stick
constexpr float kRunOverLift = 1, kRunOverScale = 1.2f;
constexpr float kGroundSearch = 1.5f, kGroundDepth = 200;
// The ground a parked vehicle stands on: not people, not the vehicle itself.
const engine::LayerMask kGroundMask =
    ~(engine::LayerMask::Of(engine::Layers::kPeople) | engine::LayerMask::Of(engine::Layers::kPlayerLook) |
      engine::LayerMask::Of(engine::Layers::kCorpseLook));

TPSPlayer* FindPlayer(engine::Game& game) {
  engine::Object* o = game.FindWithTag("Player");
  return o ? o->GetComponent<TPSPlayer>() : nullptr;
}

TPSPlayer* PlayerOf(engine::Collider& other) { return other.object().GetComponentInParent<TPSPlayer>(); }

void Jump(engine::RigidBody& body) {
  body.AddForce(kJumpLift + kJumpPush * Pad::m_InputX * body.transform().forward(),
                engine::ForceMode::VelocityChange);
}

// Every one of the given characters the object carries is handed the blow.
template <class... Character>
void HandBlow(engine::Object& hit, engine::Vec3 velocity) {
  (
      [&] {
        if (auto* c = hit.GetComponent<Character>()) c->OnDead(velocity);
      }(),
      ...);
}

}  // namespace

SeatRule SeatRuleOf(int no) {
  switch (no) {
    case 0:
      return {0.3f, 1, false, false};
    case PoliceCar::kVan:
      return {0.5f, 4, true, false};
    case 2:
      return {1.15f, 1, false, false};
    case 3:
    case 7:
      return {1.1f, 1, false, false};
    case 10:
      return {0.4f, 1, false, false};
    case PoliceCar::kHelicopter:
      return {0.8f, 5, false, true};
    default:
      return {1.0f, 1, false, false};
  }
}

bool PoliceCar::RunOverVelocity(engine::Vec3 v, engine::Vec3& handed) {
  if (engine::Length(v) <= kRunOverSpeed) return false;
  handed = engine::Vec3(v.x, v.y + kRunOverLift, v.z) * kRunOverScale;
  return true;
}

void PoliceCar::OnCreate() {
  // The rider's and the pilot's steps read the pad inside their controllers.
  if (auto* bike = object().GetComponent<engine::MotorcycleController>())
    bike->input_step = [bike](float) { MotorcycleInputStep(*bike); };
  if (auto* heli = object().GetComponent<engine::HelicopterController>())
    heli->input_step = [heli](float dt) { HelicopterInputStep(*heli, dt); };
}

void PoliceCar::OnStart() {
  flag = false;
  m_rid = object().GetComponent<engine::RigidBody>();
  player_ = FindPlayer(game());
  if (player_) player_->SetCar(object());
}

void PoliceCar::OnFrame(float dt) {
  (void)dt;
  const bool seated = player_ && player_->IsCar();
  if (flag && !seated) {
    const engine::Vec3 v = m_rid ? m_rid->velocity() : engine::Vec3(0);
    const engine::Vec3 at = transform().position();
    const engine::Quat turned = transform().rotation();
    object().SetActive(false);
    game().Destroy(object());
    if (CarObj) {
      engine::Object& parked = game().Instantiate(CarObj, at, turned);
      if (auto* body = parked.GetComponent<engine::RigidBody>()) body->SetVelocity(v);
    }
    return;
  }
  if (seated) flag = true;
}

void PoliceCar::OnPhysicsStep(float dt) {
  (void)dt;
  if (!m_rid) return;
  const engine::Vec3 at = transform().position();
  const engine::Vec3 kept = glm::clamp(at, map_min, map_max);
  if (kept == at) return;
  // At the edge the vehicle stops going outwards and carries on along it.
  engine::Vec3 v = m_rid->velocity();
  for (int axis = 0; axis < 3; ++axis)
    if (kept[axis] != at[axis]) v[axis] = 0;
  m_rid->Warp(kept, transform().rotation());
  m_rid->SetVelocity(v);
}

void PoliceCar::OnTriggerEnter(engine::Collider& other) {
  if (!m_rid) return;
  engine::Vec3 handed{0};
  if (!RunOverVelocity(m_rid->velocity(), handed)) return;
  engine::Log("speed {}", engine::Length(m_rid->velocity()));
  // The character is handed the blow; whether it falls is its own affair.
  engine::Object& hit = other.object();
  if (hit.CompareTag("Senpai")) {
    if (auto* senior = hit.GetComponent<SenpaiAI>()) senior->OnDead(handed);
  } else if (hit.CompareTag("Enemy")) {
    HandBlow<GirlAI, SenseiAI, KeisatsuAI, ClubLeaderAI, NpcAI>(hit, handed);
  }
}

void PoliceCar::OnJump() {
  if (!m_rid) return;
  const engine::Object& o = object();
  if (o.GetComponent<CarInputs>()) {
    o.GetComponent<CarInputs>()->OnJump();
  } else if (o.GetComponent<engine::MotorcycleController>()) {
    Jump(*m_rid);
  }
}

void ItemCar::OnStart() {
  // A vehicle left in the air or on its side is parked on its wheels on the
  // ground beneath, facing the way it was heading.
  auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return;
  world->SyncTransforms();
  const engine::Vec3 at = transform().position();
  std::optional<engine::RaycastHit> ground;
  for (const auto& hit :
       world->RaycastAll(at + engine::Vec3(0, kGroundSearch, 0), -engine::kUp, kGroundSearch + kGroundDepth,
                         kGroundMask, engine::QueryTriggers::Ignore))
    if (hit.object != &object() && hit.object->transform().parent() != &transform()) {
      ground = hit;
      break;
    }
  const engine::Vec3 f = transform().forward();
  const engine::Quat level =
      engine::LookRotation(engine::Vec3(f.x, 0, f.z), engine::kUp, transform().rotation());
  transform().SetPose(ground ? engine::Vec3(at.x, ground->point.y + ride_height, at.z) : at, level);
}

void ItemCar::OnCar() {
  if (!CarObj) return;
  const engine::Vec3 at = transform().position();
  const engine::Quat turned = transform().rotation();
  const engine::Template drivable = CarObj;
  // Out of the simulation at once: the drivable form takes its place in this
  // frame's steps, and two solids in one spot would fling each other apart.
  object().SetActive(false);
  game().Destroy(object());
  game().Instantiate(drivable, at, turned);
}

void ItemCar::OnTriggerStay(engine::Collider& other) {
  TPSPlayer* player = PlayerOf(other);
  // The player's own capsule, not its reach, which touches the neighbours too.
  if (!player || player->IsCar() || &other != player->m_col.get()) return;
  player->VehicleObj = &object();
  player->bVehicleF = true;
}

void ItemCar::OnTriggerLeave(engine::Collider& other) {
  TPSPlayer* player = PlayerOf(other);
  if (!player || player->VehicleObj.get() != &object()) return;
  player->VehicleObj = nullptr;
  player->bVehicleF = false;
}

void CarInputs::OnStart() { drivetrain_ = object().GetComponent<engine::CarDrivetrain>(); }

void CarInputs::OnFrame(float dt) {
  (void)dt;
  if (!drivetrain_) {
    SetEnabled(false);
    return;
  }
  ReceiveInputs();
  FeedDrivetrain();
}

void CarInputs::ReceiveInputs() {
  gas = Pad::bPressY ? 1.f : 0.f;
  brake = Pad::bPressX ? 1.f : 0.f;
  steering = Pad::m_InputX;
  handbrake = 0;
}

void CarInputs::FeedDrivetrain() {
  auto* d = static_cast<engine::CarDrivetrain*>(drivetrain_.get());
  if (!d) return;
  d->gas = gas, d->brake = brake, d->steering = steering, d->handbrake = handbrake;
}

void CarInputs::OnJump() {
  if (auto* body = object().GetComponent<engine::RigidBody>()) Jump(*body);
}

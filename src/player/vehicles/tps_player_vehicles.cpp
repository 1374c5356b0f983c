// Seating the player in a vehicle and putting the player back on foot. The
// player's body stays kinematic throughout: it walks by position, and while
// seated it simply rides along as the vehicle's child.

#include <array>

#include "engine/animation/ik.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "player/camera/camera_mode.h"
#include "player/camera/orbit_cam.h"
#include "player/tps_player.h"
#include "player/vehicles/police_car.h"
#include "screens/award/countdown_control.h"

namespace {

constexpr float kStepAside = 0.4f;  // to the left of the seat on getting off
constexpr int kBicycle = 11, kGun = 12;
// Where the player may stand after getting off, tried in turn: the left,
// further left, the right, behind, in front, and last on top.
constexpr std::array<engine::Vec3, 7> kGetOffSpots{{{-kStepAside, 0, 0},
                                                    {-1.6f, 0, 0},
                                                    {-2.6f, 0, 0},
                                                    {2.6f, 0, 0},
                                                    {0, 0, -3.5f},
                                                    {0, 0, 3.5f},
                                                    {0, 3, 0}}};
constexpr float kGroundSearch = 4;  // up and down from a spot, for the floor under it

// Solid things a standing player must not be inside.
const engine::LayerMask kSolidMask =
    ~(engine::LayerMask::Of(engine::Layers::kPeople) | engine::LayerMask::Of(engine::Layers::kPlayerLook) |
      engine::LayerMask::Of(engine::Layers::kCorpseLook));

}  // namespace

bool TPSPlayer::SwitchFootStep(bool on) {
  if (rightFootObj) rightFootObj->SetActive(on);
  if (leftFootObj) leftFootObj->SetActive(on);
  return true;
}

void TPSPlayer::SetCar(engine::Object& vehicle) {
  if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kLong);
  Warp(vehicle.transform().position(), vehicle.transform().rotation());
  // A seated player is carried, not simulated: its body and capsule sleep
  // until it gets off, so nothing of it can push against its own vehicle.
  if (m_rigidbody) m_rigidbody->SetEnabled(false);
  if (m_col) m_col->SetEnabled(false);
  object().SetParent(&vehicle);
  if (MoveJoystick) MoveJoystick->vertical_enabled = false;
  car = vehicle.GetComponent<PoliceCar>();
  if (!car) return;
  const SeatRule rule = SeatRuleOf(car->GetNo());
  if (rule.keeps_stick && MoveJoystick) MoveJoystick->vertical_enabled = true;
  engine::Vec3 seat = car->Pos ? car->Pos->transform().position() : vehicle.transform().position();
  if (rule.hides_body) SwitchRender(false);
  if (rule.camera_mode != CameraMode::kLong && m_CameraMode) m_CameraMode->SetCameraMode(rule.camera_mode);
  seat -= rule.drop * transform().up();
  transform().SetPosition(seat);
  // The same solver the weapons pose the hands with.
  if (!ik)
    if (engine::Object* body = Body()) ik = body->GetComponentInChildren<engine::FullBodyIK>(true);
  if (ik) {
    const std::pair<engine::IKEffector&, engine::Ref<engine::Object>> limbs[] = {
        {ik->left_foot(), car->PedalL},
        {ik->right_foot(), car->PedalR},
        {ik->left_hand(), car->HandleL},
        {ik->right_hand(), car->HandleR}};
    for (const auto& [effector, target] : limbs) {
      effector.target = target;
      effector.position_weight = effector.rotation_weight = 1;
    }
  }
  if (m_OrbitCom) m_OrbitCom->FollowBehind = true, m_OrbitCom->FollowRotationOffset = 0;
  SwitchFootStep(false);
  if (bCameraFlag) OffShootingMode();
  // Seated at the wheel, hands and feet on the controls.
  if (anim) anim->SetBool("bSit", true);
}

void TPSPlayer::GetOffCar() {
  if (WeponNo != kBicycle) SwitchFootStep(true);
  if (anim) anim->SetBool("bSit", false);
  const engine::Vec3 f = transform().forward();
  const engine::Quat level =
      engine::LookRotation(engine::Vec3(f.x, 0, f.z), engine::kUp, transform().rotation());
  transform().SetRotation(level);
  if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kMiddle);
  const engine::Vec3 spot = SafeGetOffSpot(object().parent());
  object().SetParent(nullptr);
  if (m_rigidbody) m_rigidbody->SetEnabled(true);
  if (m_col) m_col->SetEnabled(true);
  Warp(spot, level);
  // The feet let go of the pedals; SetIK below gives the hands back to the weapon in hand.
  if (ik) {
    ik->left_foot().target = nullptr;
    ik->right_foot().target = nullptr;
  }
  if (MoveJoystick) MoveJoystick->vertical_enabled = true;
  if (m_OrbitCom) m_OrbitCom->FollowBehind = false, m_OrbitCom->FollowRotationOffset = 0;
  SwitchRender(true);
  if (bCameraFlag) OffShootingMode();
  if (WeponNo == kGun && m_OrbitCom) m_OrbitCom->FollowBehind = true, m_OrbitCom->FollowRotationOffset = 0;
  // Every way out of a vehicle lets the countdown run again, a throw as well as B.
  if (Countdowncontrol::Instance) Countdowncontrol::Instance->incar = false;
  m_jump = m_gravity = 0;
  SetIK();  // the hands go back to the weapon in hand
}

engine::Vec3 TPSPlayer::SafeGetOffSpot(const engine::Object* vehicle) const {
  const engine::Vec3 here = transform().position();
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world || !m_col) return here - kStepAside * transform().right();
  const float radius = m_col->radius;
  const float half = m_col->height * 0.5f - radius;
  const engine::Quat turned = transform().rotation();
  for (const engine::Vec3& offset : kGetOffSpots) {
    engine::Vec3 spot = here + turned * offset;
    // Stand on whatever floor lies under the spot, never beneath it.
    // The vehicle's own roof is no floor.
    for (const auto& floor : world->RaycastAll(spot + engine::Vec3(0, kGroundSearch, 0), -engine::kUp,
                                               2 * kGroundSearch, kSolidMask, engine::QueryTriggers::Ignore))
      if (!vehicle ||
          (floor.object != vehicle && floor.object->transform().parent() != &vehicle->transform())) {
        spot.y = floor.point.y;
        break;
      }
    const engine::Vec3 centre = spot + m_col->center;
    // A little above the floor, so the floor itself does not count.
    const engine::Vec3 low = centre - engine::Vec3(0, half - 0.05f, 0),
                       high = centre + engine::Vec3(0, half, 0);
    if (!world->CheckCapsule(low, high, radius, kSolidMask, engine::QueryTriggers::Ignore)) return spot;
  }
  return here - kStepAside * transform().right();
}

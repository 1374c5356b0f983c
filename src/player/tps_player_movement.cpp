// The physics-step movement: jump and gravity as distances per step, the two
// ground rays, the camera-relative walk swept through the world, turning,
// the crouch and its capsule, and the return of a player who fell out.

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/global.h"
#include "core/save/save_data.h"
#include "engine/navigation/nav_bake.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/animation/player_animator.h"
#include "player/camera/orbit_cam.h"
#include "player/input/pad.h"
#include "player/looks.h"
#include "player/tps_player.h"

namespace {

constexpr float kJumpDecayPerSecond = 0.3f;
constexpr float kGravityPerSecond = 0.15f;
constexpr float kRayRaise = 1.1f, kRayLength = 1.2f;
constexpr float kSnapRaise = 1.0f, kSnapLength = 1.4f;
constexpr float kWalkSpeed = 6, kPushSpeed = 5, kFastSpeed = 10, kDashSpeed = 16;
constexpr float kCrouchFactor = 0.4f, kScamperFactor = 1.5f, kBigBoxFactor = 0.4f;
constexpr float kMinMove = 0.1f;
constexpr int kBicycle = 11, kGun = 12, kBigBox = 15;
constexpr float kRadToDeg = 57.29578f;
// A rise this large in one step while on the ground is a stair or a kerb: the
// body is drawn easing up to it rather than jumping.
constexpr float kStepRise = 0.04f, kMaxStepRise = 0.6f;
constexpr float kStepEasePerStep = 0.6f;  // of the offset left after each step
// A swimmer keeps the height it came in at, level with the ground; its body,
// face down, is drawn this far lower, settling in over a few steps.
constexpr float kSwimSink = 0.85f;
constexpr float kSinkPerStep = 0.08f;  // of the way left to go

// A swimmer under the water's surface rises this fast; ground this far
// under the surface (the rim is level with it) is not stood on.
constexpr float kFloatPerSecond = 2.5f;
constexpr float kSurfaceSlack = 0.05f;

// What a walking capsule is stopped by: every solid thing but the look shapes.
const engine::LayerMask kWalkMask = ~(engine::LayerMask::Of(engine::Layers::kPlayerLook) |
                                      engine::LayerMask::Of(engine::Layers::kCorpseLook));

}  // namespace

void TPSPlayer::OnPhysicsStep(float dt) {
  if (!anim) {
    RefreshComponent();
    return;
  }
  if (IsCar()) {
    anim->SetFloat("speed", 0);
    if (m_OrbitCom) m_OrbitCom->bAutoFollow = Pad::bPressY;
    return;
  }
  if (m_MutekiCount > 0) m_MutekiCount -= dt;
  if (bCameraFlag) StudentLook();
  if (bDeadFlag) {
    Pad::ClearAxes();
    CloseTalkPanel();
    return;
  }
  RememberPose();
  Move(dt);
  drawn_to_ = transform().position();
  turned_to_ = transform().rotation();
}

std::optional<float> TPSPlayer::WaterSurface(engine::Vec3 position) const {
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return std::nullopt;
  for (engine::Collider* c : world->OverlapSphere(position, kSurfaceSlack)) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(c);
    if (!box || !box->is_trigger || box->object().tag() != engine::kWaterTag) continue;
    return box->transform().TransformPoint(box->center + engine::Vec3(0, box->size.y / 2, 0)).y;
  }
  return std::nullopt;
}

bool TPSPlayer::GroundRay(engine::Vec3 position, float raise, float length, float& height) const {
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return false;
  const auto hit = world->Raycast(position + engine::Vec3(0, raise, 0), {0, -1, 0}, length,
                                  CollisionLayerMask, engine::QueryTriggers::Ignore);
  if (!hit) return false;
  height = hit->point.y;
  return true;
}

engine::Vec3 TPSPlayer::Sweep(engine::Vec3 from, engine::Vec3 delta) {
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world || !m_col || !m_col->IsActiveAndEnabled()) return from + delta;
  transform().SetPosition(from);
  return world->MoveCapsule(*m_col, delta, kWalkMask);
}

void TPSPlayer::Move(float dt) {
  if (m_rigidbody && !m_rigidbody->is_kinematic()) m_rigidbody->SetVelocity(engine::Vec3(0));
  const float start_height = transform().position().y;
  const bool was_grounded = bGround;

  m_jump = m_jump > 0 ? m_jump - kJumpDecayPerSecond * dt : 0;
  if (!bPoolF) m_gravity += kGravityPerSecond * dt;
  float rise = m_jump - m_gravity;  // per step, not per second

  engine::Vec3 p = transform().position();
  float ground = 0;
  bGround = GroundRay(p, kRayRaise, kRayLength, ground);
  // Water holds a swimmer up: nothing under its surface is stood on, and one
  // who fell in comes back up to it.
  const std::optional<float> surface = bPoolF ? WaterSurface(p) : std::nullopt;
  if (surface && bGround && ground < *surface - kSurfaceSlack) bGround = false;
  if (bGround) p.y = ground, m_gravity = 0;
  if (surface && !bGround && p.y < *surface) {
    m_gravity = 0;
    rise = std::max(m_jump, std::min(*surface - p.y, kFloatPerSecond * dt));
  }
  // Up through the capsule so a jump stops under a ceiling; down as well, so a
  // long fall cannot skip a thin floor between two rays.
  p = Sweep(p, engine::Vec3(0, rise, 0));

  m_velocity = engine::Vec3(Pad::m_InputX, 0, Pad::m_InputY);
  // Keys give 1 on both axes at once: no direction walks faster than full deflection.
  if (const float length = engine::Length(m_velocity); length > 1) m_velocity /= length;
  float h = engine::Length(m_velocity);
  if (WeponNo == kBigBox) h *= kBigBoxFactor;
  anim->SetFloat("speed", h);
  int pose = static_cast<int>(Pose::Standing);
  if (IsCrouching()) {
    const bool scamper = looks::AnimalSuit();
    h *= scamper ? kScamperFactor : kCrouchFactor;
    pose = static_cast<int>(scamper ? Pose::Tall : Pose::Crouching);
  }
  CollisionChange(pose);
  anim->SetBool("ground", bGround);
  anim->SetBool("bSwim", bPoolF);
  for (const char* seat : {"bSit", "bBed"})
    if (h > kMinMove && anim->GetBool(seat)) StateWalk = 0, anim->SetBool(seat, false);

  // The walking basis is the camera's facing, flattened to the ground.
  const float yaw = cameraObject ? cameraObject->transform().euler().y : transform().euler().y;
  const engine::Quat basis = engine::FromEuler(0, yaw, 0);
  engine::Vec3 dir = m_velocity.x * (basis * engine::kRight) + m_velocity.z * (basis * engine::kForward);

  float speed = kWalkSpeed;
  if (IsPush()) CollisionChange(static_cast<int>(Pose::Tall)), speed = kPushSpeed;
  if (WeponNo == kBicycle || looks::Megane() == looks::kSpeedGoggles || m_bBigMode)
    speed = bDashF ? kDashSpeed : kFastSpeed;
  g_speed = StateWalk == 2 ? 0 : h * speed;
  if (engine::Length(dir) > kMinMove) {
    // The direction keeps the input's length and the speed grows with it too:
    // the ground speed goes with the square of the deflection.
    dir = engine::Vec3(dir.x * g_speed, 0, dir.z * g_speed);
    p = Sweep(p, dir * dt);
  }
  anim->SetFloat("rate", PlayerLocomotionRate(animstate.name, g_speed * engine::Length(m_velocity)));
  TalkFacing(dir, dt);

  if (WeponNo == kGun) {
    const float local_yaw = cameraObject ? cameraObject->transform().local_euler().y : 0;
    anim->SetFloat("angle", Global::WrapAngle(std::atan2(dir.z, dir.x) * kRadToDeg + local_yaw - 90));
  } else if (engine::Length(dir) > kMinMove) {
    const engine::Quat look =
        engine::LookRotation(engine::Normalized(dir), engine::kUp, transform().rotation());
    transform().SetRotation(engine::Slerp(transform().rotation(), look, std::min(rotateSpeed * dt, 1.f)));
  }

  // A swimmer is held at the height it swims at: the snap would pull it down
  // the basin's steps onto the pool's bottom.
  if (bGround && m_jump <= 0 && !bPoolF && GroundRay(p, kSnapRaise, kSnapLength, ground)) p.y = ground;
  if (p.y < kFallOutHeight) {
    m_gravity = 0;
    Warp(kFallOutReturn, transform().rotation());
    return;
  }
  transform().SetPosition(p);
  sink_ += ((bPoolF && !bGround ? kSwimSink : 0) - sink_) * kSinkPerStep;
  if (sink_ < 1e-3f) sink_ = 0;
  step_offset_ *= kStepEasePerStep;
  if (step_offset_ < 1e-3f) step_offset_ = 0;
  const float climbed = p.y - start_height;
  if (was_grounded && bGround && m_jump <= 0 && climbed > kStepRise && climbed < kMaxStepRise)
    step_offset_ = std::min(step_offset_ + climbed, kMaxStepRise);
}

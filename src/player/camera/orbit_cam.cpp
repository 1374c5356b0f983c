/*
 * Keeps the orbit twice: Distance, Rotation and Tilt are the wanted values that the input
 * components and CameraMode write, and the _curr values are what Place uses. OnFrame places the
 * camera from the _curr values it already has; OnAfterFrame then limits the wanted values, eases
 * or copies them across, and places it again. AvoidObstacles has to run between the change of
 * _currDistance and Place, or the camera would be put behind the obstacle.
 */
#include "player/camera/orbit_cam.h"

#include <cmath>

#include "core/global.h"
#include "core/registry/variable_mgr.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/input/pad.h"
#include "player/tps_player.h"

namespace {

// Moves an angle towards another along the shorter way.
float LerpAngle(float from, float to, float t) {
  // From 170 to -170 the difference is 20, not -340, so half way is 180. The clamp stops a long
  // frame from overshooting.
  return from + engine::DeltaAngle(from, to) * engine::Clamp01(t);
}

bool PlayerAimsOnFoot() {
  const TPSPlayer* p = VariableMgr::PlayerScript.get();
  return p && p->IsGrabGun() && !p->IsCar();
}

}  // namespace

void OrbitCam::OnStart() {
  if (auto* body = object().GetComponent<engine::RigidBody>()) body->freeze_rotation = true;
  _currDistance = Distance;
  _currRotation = Rotation;
  _currTilt = Tilt;
  ForceFollowBehind();
}

// Needs a Target; the callers here test for it first. The target's place is taken in the space of
// the nearest ancestor with a draw pose and carried through that blended pose, so the camera keeps
// step with the drawn body and not with the last physics step.
engine::Vec3 OrbitCam::TargetPosition() const {
  const engine::Object& self = *Target;
  for (const engine::Object* o = &self; o; o = o->parent())
    if (const auto* source = o->GetComponent<engine::render::DrawPoseSource>()) {
      const engine::Vec3 local = o->transform().InverseTransformPoint(Target->transform().position());
      const engine::Mat4 m = source->BlendedWorldMatrix(game().time().physics_blend);
      return engine::Vec3(m * engine::Vec4(local, 1));
    }
  return Target->transform().position();
}

void OrbitCam::OnFrame(float dt) {
  last_dt_ = dt;
  if (!Target) return;
  AvoidObstacles();
  Place();
}

void OrbitCam::OnAfterFrame(float dt) {
  last_dt_ = dt;
  if (!Target) return;
  Rotation = Global::WrapAngle(Rotation);
  // The limits are written back into the wanted values, so a preset outside MinDistance to
  // MaxDistance ends up at the limit.
  Tilt = std::clamp(Global::WrapAngle(Tilt), MinTilt, MaxTilt);
  Distance = std::clamp(Distance, MinDistance, MaxDistance);
  Rotation = std::clamp(Rotation, MinRotation, MaxRotation);
  if (Smoothing) {
    // With a dampening of 5 and a frame of 0.02 s, a tenth of the remaining gap is closed.
    _currRotation = LerpAngle(_currRotation, Rotation, dt * RotationDampening);
    _currDistance = engine::Lerp(_currDistance, Distance, engine::Clamp01(dt * ZoomDampening));
    _currTilt = LerpAngle(_currTilt, Tilt, dt * TiltDampening);
  } else {
    _currRotation = Rotation;
    _currDistance = Distance;
    _currTilt = Tilt;
  }
  // Comes after the copying above because it overwrites both Rotation and _currRotation.
  if (FollowBehind) ForceFollowBehind();
  AvoidObstacles();
  Place();
}

void OrbitCam::ForceFollowBehind() {
  if (Smoothing || !Target) return;
  // While the player aims on foot, OrbitCamKeys turns the player with the same stick, so the
  // offset must not take the turn as well.
  if (!PlayerAimsOnFoot()) FollowRotationOffset += kFollowTurnPerCall * Pad::m_RotationX;
  FollowRotationOffset = Global::WrapAngle(FollowRotationOffset);
  if (bAutoFollow)
    FollowRotationOffset = engine::MoveTowards(FollowRotationOffset, 0, kAutoFollowPerSecond * last_dt_);
  engine::Vec3 back = -Target->transform().forward();
  back.y = 0;
  back = engine::Normalized(back);
  float a = engine::Angle(engine::kForward, back);
  // Angle has no sign, so the side of the back gives it. A target facing right has its back to the
  // left: a is -90 and Rotation becomes 90, plus the offset.
  if (glm::dot(back, engine::kRight) <= 0) a = -a;
  Rotation = _currRotation = FollowRotationOffset + a + 180;
}

void OrbitCam::SnapTo(float distance, float rotation, float tilt) {
  _currDistance = Distance = distance;
  _currRotation = Rotation = rotation;
  _currTilt = Tilt = tilt;
}

void OrbitCam::AvoidObstacles() {
  if (!CollisionDetection) return;
  if (AutoSetIgnoreLayers && CollisionIgnoreLayerMask == engine::LayerMask())
    CollisionIgnoreLayerMask = engine::LayerMask::Of(Target->layer());
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return;
  const engine::Vec3 from = TargetPosition();
  const engine::Vec3 d = engine::Normalized(transform().position() - from);
  // A camera exactly on the target gives no direction to cast in.
  if (d == engine::Vec3(0)) return;
  const auto hit =
      world->SphereCast(from, CameraRadius, d, Distance, ~CollisionIgnoreLayerMask,
                        IgnoreTriggers ? engine::QueryTriggers::Ignore : engine::QueryTriggers::Collide);
  // Only _currDistance shrinks, even below MinDistance; Distance keeps the wish, so the camera
  // moves out again once the way is clear. A hit at 3 gives 2.95, one at 0.02 gives 0.
  if (hit && hit->object != Target.get()) _currDistance = std::max(hit->distance - kObstacleGap, 0.f);
}

void OrbitCam::Place() {
  const engine::Quat q = engine::FromEuler(_currTilt, _currRotation, 0);
  transform().SetPose(TargetPosition() + q * engine::Vec3(0, 0, -_currDistance), q);
  HideBodyWhenInside();
}

void OrbitCam::HideBodyWhenInside() {
  engine::Object* body = Target ? Target->parent() : nullptr;
  if (!body) return;
  const bool hide = _currDistance < kHideBodyWithin;
  // The renderers are written only when the state flips, so see_through values set elsewhere are
  // not overwritten every frame.
  if (hide == body_hidden_) return;
  body_hidden_ = hide;
  for (auto* renderer : body->GetComponentsInChildren<engine::render::MeshRenderer>(true))
    renderer->see_through = hide ? 1.0f : 0.0f;
}

void OrbitCamKeys::OnStart() { _orbitCamera = object().GetComponent<OrbitCam>(); }

void OrbitCamKeys::OnFrame(float dt) {
  if (!Target || !_orbitCamera || _orbitCamera->Smoothing) return;
  const auto* input = game().Get<engine::input::Input>();
  const engine::Vec3 gyro = input ? input->gyro_rate() : engine::Vec3(0);
  if (AllowRotate) {
    const float r = Pad::m_RotationX - gyro.y;
    if (std::abs(r) > 0.001f) {
      // When aiming, the player turns and the camera can follow the facing. Otherwise the orbit
      // turns, though with FollowBehind on OrbitCam replaces this Rotation and the stick acts
      // through its offset.
      if (PlayerAimsOnFoot())
        VariableMgr::PlayerObj->transform().Rotate({0, r * RotateSpeed * dt, 0});
      else
        _orbitCamera->Rotation += r * RotateSpeed * dt;
    }
  }
  if (AllowTilt) {
    const float t = Pad::m_RotationY - 2 * gyro.x;
    if (std::abs(t) > 0.001f) _orbitCamera->Tilt += t * TiltSpeed * dt;
  }
}

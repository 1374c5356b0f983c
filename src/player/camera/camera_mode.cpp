/*
 * Moves the orbit distance and the target point a step each frame towards the preset of m_Index
 * and hands the distance to OrbitCam. SetCameraMode and Add only pick the mode; OnFrame does the
 * travelling and puts m_Index back to 0 on arrival, after which it leaves OrbitCam's values alone.
 */
#include "player/camera/camera_mode.h"

#include <cmath>

#include "engine/scene/object.h"
#include "player/camera/orbit_cam.h"

void CameraMode::OnStart() {
  if (!orbitCamera) orbitCamera = object().GetComponent<OrbitCam>();
}

void CameraMode::Add() {
  // From the initial 0 the first press gives long, and 3 wraps to 1.
  m_CameraMode = m_CameraMode >= kShort || m_CameraMode < kLong ? kLong : m_CameraMode + 1;
  m_Index = m_CameraMode;
}

float CameraMode::ModeDistance(int mode) const {
  switch (mode) {
    case kLong:
      return Long_distance;
    case kMiddle:
      return Middle_distance;
    case kShort:
      return Short_distance;
    case kPhoto:
      return shooting_distance;
    case kFar:
      return SuperLong_distance;
    case kGun:
      return Gun_distance;
    default:
      return 0;
  }
}

engine::Vec3 CameraMode::ModePosition(int mode) const {
  return mode == kPhoto ? ShotPos : mode == kGun ? GunPos : NormalPos;
}

void CameraMode::OnFrame(float dt) {
  if (m_Index < kLong || m_Index > kGun) return;
  const float s = kUnitsPerSecond * dt;
  const float goal = ModeDistance(m_Index);
  const engine::Vec3 at = ModePosition(m_Index);
  if (TargetObj) {
    const float pull = (m_Index == kGun ? 5.f : 20.f) * dt;
    engine::Transform& t = TargetObj->transform();
    t.SetLocalPosition(engine::Lerp(t.local_position(), at, engine::Clamp01(pull)));
  }
  distance = engine::MoveTowards(distance, goal, s);
  // From 2.7 to 5 the way takes 2.3 / 4 = 0.575 s. The target point eases by a share of what is
  // left, so arrival has to put it exactly in place.
  const bool arrived = std::abs(distance - goal) < s;
  if (arrived) {
    distance = goal;
    if (TargetObj) TargetObj->transform().SetLocalPosition(at);
  }
  if (orbitCamera) {
    orbitCamera->Distance = distance;
    if (m_Index == kGun) orbitCamera->Tilt = kGunTilt;
  }
  if (arrived) m_Index = 0;
}

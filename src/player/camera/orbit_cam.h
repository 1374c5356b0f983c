#pragma once
// The third-person camera: it orbits a target point at a distance, a turn
// about the vertical and a tilt, eases towards the wanted values, pulls in
// when something stands between it and the target, and can hold itself
// behind the target's facing. Its input components sit on the same object.

#include <array>
#include <string>

#include "engine/input/input_event.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

class OrbitCam final : public engine::Component {
 public:
  bool bAutoFollow = false;            // while following behind, the turn offset returns to 0
  engine::Ref<engine::Object> Target;  // the point orbited and looked at
  float Distance = 16, MinDistance = 2, MaxDistance = 32;
  float Rotation = 0, MinRotation = -180, MaxRotation = 180;  // degrees
  float Tilt = 45, MinTilt = -10, MaxTilt = 85;
  bool Smoothing = true;  // while on, the stick and the follow-behind do nothing
  float ZoomDampening = 5, RotationDampening = 5, TiltDampening = 5;
  bool CollisionDetection = true;
  float CameraRadius = 0.5f;
  bool AutoSetIgnoreLayers = false;
  engine::LayerMask CollisionIgnoreLayerMask;
  bool IgnoreTriggers = false;  // the obstacle test passes through trigger volumes
  bool FollowBehind = false;
  float FollowRotationOffset = 0;  // degrees
  float _currDistance = 0, _currRotation = 0, _currTilt = 0;
  // Kept for the orbit's tuning tools; the obstacle test needs only the nearest hit.
  std::array<engine::RaycastHit, 4> _prevHits{};

  void ForceFollowBehind();
  void SnapTo(float distance, float rotation, float tilt);
  // Where the target is drawn this frame, blended between physics steps as its body is.
  engine::Vec3 TargetPosition() const;

  int Order() const override { return 30; }  // after the stick input of the frame

 private:
  static constexpr float kObstacleGap = 0.05f;
  static constexpr float kAutoFollowPerSecond = 80;
  static constexpr float kFollowTurnPerCall = 2;
  // Closer than this the camera is pressed by a wall into the body it
  // follows, or right behind its head: the body is not drawn, or the picture
  // is the inside of a head or a screen of hair. (Faded, it would show the
  // face through the hair.)
  static constexpr float kHideBodyWithin = 0.75f;

  void OnStart() override;
  void OnFrame(float dt) override;
  void OnAfterFrame(float dt) override;
  void AvoidObstacles();
  void Place();
  void HideBodyWhenInside();

  float last_dt_ = 0;
  bool body_hidden_ = false;
};

// The pad's camera stick and the gyroscope turn and tilt the orbit camera.
class OrbitCamKeys final : public engine::Component {
 public:
  engine::Ref<engine::Object> Target;
  bool AllowRotate = true;
  float RotateSpeed = 100;
  bool AllowTilt = true;
  float TiltSpeed = 50;
  // Zooming by keys is left out on phones; the settings stay for the scenes that carry them.
  bool AllowZoom = true;
  float ZoomSpeed = 10;
  bool ZoomUsesInputAxis = false;
  engine::input::Key ZoomOutKey = engine::input::Key::F;
  engine::input::Key ZoomInKey = engine::input::Key::R;
  std::string RotateInputAxis = "Horizontal";
  std::string ZoomInputAxis = "KbCameraZoom";
  std::string TiltInputAxis = "Vertical";

  int Order() const override { return 20; }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  engine::Ref<OrbitCam> _orbitCamera;
};

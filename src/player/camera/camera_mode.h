#pragma once
// The camera's distance presets. The target point (a child of the player) and
// the orbit distance move towards the preset of the mode being approached.
//   1 long, 2 middle, 3 short: the user's cycle; 4 photo; 5 far; 6 over the gun.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}
class OrbitCam;

class CameraMode final : public engine::Component {
 public:
  static constexpr int kLong = 1, kMiddle = 2, kShort = 3, kPhoto = 4, kFar = 5, kGun = 6;

  engine::Ref<engine::Object> TargetObj;
  engine::Vec3 NormalPos{0, 1.3f, 0};
  engine::Vec3 ShotPos{0, 1.5f, 0};
  engine::Vec3 GunPos{0.35f, 1.6f, 0};
  engine::Ref<OrbitCam> orbitCamera;
  int m_CameraMode = 0;  // the user's choice, 1..3
  int m_Index = 0;       // the mode being approached; 0 idle
  float distance = 2.7f;
  float Short_distance = 1;
  float Middle_distance = 2.7f;
  float Long_distance = 5;
  float SuperLong_distance = 16;
  float shooting_distance = 0.6f;
  float Gun_distance = 1.8f;

  void SetCameraMode(int mode) { m_Index = mode; }
  // The menu's camera button: long, middle, short, long, ...
  void Add();
  // The preset distance of a mode 1..6; 0 for any other.
  float ModeDistance(int mode) const;

  int Order() const override { return 25; }  // before the orbit camera places itself

 private:
  static constexpr float kUnitsPerSecond = 4;
  static constexpr float kGunTilt = 20;

  void OnStart() override;
  void OnFrame(float dt) override;
  engine::Vec3 ModePosition(int mode) const;
};

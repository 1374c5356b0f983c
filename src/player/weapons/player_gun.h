#pragma once
// The gun's held model: an aim line from the muzzle to the first thing it
// meets, and the shot, which follows the body's facing rather than the muzzle
// so that a shot goes where the player looks even while the arms sway.

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine::render {
class LineRenderer;
}

class PlayerGun final : public engine::Component {
 public:
  static constexpr float kAimLength = 500;
  static constexpr float kShotLength = 600;
  static constexpr float kSeatedAimLength = 0.1f;  // in a vehicle the line stays at the muzzle
  static constexpr float kShowAfter = 0.1f;        // seconds after the gun comes out

  engine::LayerMask layerMask;
  engine::Ref<engine::Object> StartPos;  // the muzzle; its forward axis aims
  engine::Ref<engine::render::LineRenderer> lineRenderer;
  engine::Vec3 pos1{0}, pos2{0};
  struct Ray {
    engine::Vec3 origin{0}, direction{0, 0, 1};
  } ray;
  float count = 0;

  void SetDisp();
  void OnAttack();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame(float dt) override;
  void ShowLine(bool shown);
};

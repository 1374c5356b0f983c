#pragma once
// Blood that stays: the paint ray that marks what it points at, and the mop
// that wipes marks off the floor.

#include <memory>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine::render {
class Texture;
}

// Paints its mark, every frame, on whatever lies ahead of it within reach.
class BloodAdd final : public engine::Component {
 public:
  static constexpr float kReach = 100;   // metres
  static constexpr float kMarkSize = 1;  // metres across

  std::shared_ptr<engine::render::Texture> f1;  // the mark
  engine::Vec4 color{1};
  engine::LayerMask mask;  // what the ray may hit

 private:
  void OnFrame(float dt) override;
};

// Wipes the floor's blood marks that it stands in: each fades out in a moment.
class MopCollision final : public engine::Component {
 public:
  static constexpr const char* kBloodDecals = "Blood";
  static constexpr float kWipeSeconds = 0.25f;

 private:
  void OnFrame(float dt) override;
};

#pragma once
// Keeps a world-space label (the talk prompt over a head) placed by the main
// camera's view: on a label that is shown, it hands the interface the camera's
// view and projection after the camera has moved, and stops the label growing
// once the camera is closer than a few steps.

#include "engine/scene/component.h"

class WorldLabelView final : public engine::Component {
 public:
  static constexpr float kFullSizeWithin = 3;  // metres from the camera
  static constexpr float kSmallest = 0.2f;     // of the label's size, however close

  float world_scale = 0.003f;  // world units per canvas unit, seen from afar

  int Order() const override { return 1000; }  // after the camera's own after-frame step

 private:
  void OnAfterFrame(float dt) override;
};

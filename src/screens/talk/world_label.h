#pragma once
// Keeps the world-space labels (the talk prompt over a head) placed by the
// main camera's view: on a label that is shown, it hands the interface the
// camera's view and projection after the camera has moved.

#include "engine/scene/component.h"

class WorldLabelView final : public engine::Component {
 public:
  int Order() const override { return 1000; }  // after the camera's own after-frame step

 private:
  void OnAfterFrame(float dt) override;
};

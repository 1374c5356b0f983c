#pragma once
// The camera's fade-in from black. The image effect itself comes with the camera.

#include "engine/scene/component.h"

class FadeinShader final : public engine::Component {
 public:
  float count = 1;  // 1 black, falling to 0 as the picture fades in
  void ReStart() { count = 1; }
};

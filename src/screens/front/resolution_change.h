#pragma once
// Boot: the first scene's component. It caps the picture at 1024 rows, sets the
// frame rate and opens the logo scene a moment later.

#include "engine/scene/component.h"

class ResolutionChange final : public engine::Component {
 public:
  static constexpr float kMaxHeight = 1024;
  static constexpr int kFrameRate = 60;
  static constexpr float kLoadDelay = 0.1f;

  // The picture size for a screen of that size: at most 1024 high, aspect kept.
  static void ScaledResolution(int width, int height, int& out_width, int& out_height);

 private:
  void OnCreate() override;
  void LoadScene();
};

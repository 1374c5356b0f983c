#pragma once
// Blinks a face: about every tenth of a second it draws a number from 0 to 99
// and shows the shut-eyed picture for that period when the draw beats `eStab`.

#include <memory>

#include "engine/scene/component.h"

namespace engine::render {
class Texture;
}

class Swap_Tex final : public engine::Component {
 public:
  std::shared_ptr<engine::render::Texture> Face1;  // the usual face
  std::shared_ptr<engine::render::Texture> Face2;  // eyes shut
  int swp = 0;
  float ctime = 0;
  float change = 0.1f;
  int eStab = 95;
  int matno = 0;  // the face material among the renderer's materials

 private:
  void OnFrame(float dt) override;
};

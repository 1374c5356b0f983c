#pragma once
// Plays one named sound effect or voice line at a world position.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class SoundMgr final : public engine::Component {
 public:
  // The school bell.
  void chaimu(engine::Vec3 position);
};

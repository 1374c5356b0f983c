#pragma once
// The in-game menu. For now only the run-time setting that the day clock reads.

#include "engine/scene/component.h"

class EditCanvas final : public engine::Component {
 public:
  static inline bool bTimeFaster = false;  // the faster day
  static inline bool bOutline = true;      // the ink line around people
  static inline bool bHairPhysics = true;  // hair that swings
};

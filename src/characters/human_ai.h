#pragma once
// The sight checker of a person. For now only the corpse count that the day resets.

#include "engine/scene/component.h"

class HumanAI final : public engine::Component {
 public:
  static inline int DeadCount = 0;
  static void ResetDeadCount() { DeadCount = 0; }
};

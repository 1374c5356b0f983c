#pragma once
// The police dispatcher. For now only whether an alert runs.

#include "engine/scene/component.h"

class PoliceMgr final : public engine::Component {
 public:
  static inline float AlertSeconds = 0;  // left of the running alert
  static bool IsDiscovery() { return AlertSeconds > 0; }
};

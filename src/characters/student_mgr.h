#pragma once
// The population spawner. For now only its restart.

#include "engine/scene/component.h"

class StudentMgr final : public engine::Component {
 public:
  float framecount = 0;
  int index = 0;  // the next character slot
  // Walks the character table again from slot 0.
  void InitFlag() {
    framecount = 0;
    index = 0;
  }
};

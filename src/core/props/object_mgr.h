#pragma once
// The objects the in-game menu can put down in front of the camera: a list of
// templates, taken by number.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
}

class ObjectMgr final : public engine::Component {
 public:
  std::vector<engine::Template> ObjectList;

  // A new, unparented instance of entry `no` at that pose; none for a number
  // outside the list.
  engine::Object* Add(int no, engine::Vec3 position, engine::Quat rotation);
  int GetNum() const { return static_cast<int>(ObjectList.size()); }
};

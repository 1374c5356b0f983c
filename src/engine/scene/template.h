#pragma once
// A template: a name, a local pose and a function that builds an object. A copy
// is named the template's name + "(Clone)".

#include <functional>
#include <string>

#include "engine/scene/math.h"

namespace engine {

class Object;

struct Template {
  std::string name;
  Vec3 position{0};
  Quat rotation = kIdentity;
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine

#pragma once
// What one collider learns when a solid contact begins.

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {

struct Contact {
  Collider* other = nullptr;  // the collider met; valid during the call
  Vec3 point{0};              // world point of the deepest touch
  Vec3 normal{0};             // unit, from the other collider towards this one
  Vec3 relative_velocity{0};  // the other's velocity minus this one's, units per second

  const std::string& other_tag() const { return other->object().tag(); }
};

}  // namespace engine

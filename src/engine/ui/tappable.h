#pragma once
// A component that answers a finger on its object's colliders. Any component
// on the object hit, or on its parents, has its OnTap called; deriving from
// this one also lets a script find the object and tap it at its screen point.

#include "engine/scene/component.h"

namespace engine::ui {

class Tappable : public Component {};

}  // namespace engine::ui

#pragma once
// A weapon lying in the world, on an object tagged "PickUp": the number it
// gives the hand that takes it.

#include "engine/scene/component.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

class ItemWepon final : public engine::Component {
 public:
  int No = 0;

  int GetNo() const { return No; }
  void Delete() { game().Destroy(object()); }
};

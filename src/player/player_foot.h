#pragma once
// On each foot trigger of the player's body: whether the foot stands in one
// of the town's "Map" volumes. Kept for whoever asks; the walk uses its rays.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class PlayerFoot final : public engine::Component {
 public:
  bool bGround = false;
  bool IsGround() const { return bGround; }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.object().tag() == "Map") bGround = true;
  }
  void OnTriggerLeave(engine::Collider& other) override {
    if (other.object().tag() == "Map") bGround = false;
  }
};

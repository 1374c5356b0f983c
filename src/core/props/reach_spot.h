#pragma once
// The incinerator's and the vending machine's reach volumes tell the player
// they are in reach while the player's capsule stands in them: the spot flags
// the Y button reads. The player's reach sensor sets the same flags from the
// same tags, so the two agree wherever both are at work.

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class PropReachSpot final : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override { Mark(other, true); }
  void OnTriggerLeave(engine::Collider& other) override { Mark(other, false); }
  void Mark(engine::Collider& other, bool in_reach);
};

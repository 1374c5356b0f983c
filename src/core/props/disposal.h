#pragma once
// Where corpses and dropped weapons vanish: the fireplace (and the incinerator's
// eraser volume, which is one) and the toilets.

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace props {

inline constexpr const char* kCorpseLookTag = "LookShitai";
inline constexpr const char* kPickUpTag = "PickUp";

// Erases the corpse a look part belongs to; false when the part is no
// corpse's. The one place a prop makes a body go.
bool EraseCorpse(engine::Collider& part);

}  // namespace props

class FirePlace final : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class ToiletObj final : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/*
 * Relays a body's clip events to the object's parent, passing on only names from the list given
 * when the relay was made.
 */
#include "characters/anim/npc_animation_event.h"

#include <algorithm>

#include "engine/scene/object.h"

void NpcAnimationEvent::Attach(engine::Object& body, std::span<const std::string_view> operations) {
  // Only a span is kept, so the names must outlive the component.
  if (!body.GetComponent<NpcAnimationEvent>()) body.AddComponent<NpcAnimationEvent>(operations);
}

bool NpcAnimationEvent::OnMessage(std::string_view name, std::string_view argument) {
  if (std::find(operations_.begin(), operations_.end(), name) == operations_.end()) return false;
  engine::Object* character = object().parent();
  return character && character->SendMessage(name, argument);
}

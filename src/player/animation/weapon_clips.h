#pragma once
// The player's attack clips, one per kind of weapon, and the pick-up that
// hands a weapon over; their key frames carry the events the controller acts
// on. The states join the player's controller through AddWeaponStates.

#include <memory>
#include <string_view>

namespace engine {
class Clip;
class Layer;
}  // namespace engine

// A clip by name: "pickup", "ride", "swing", "dig", "magic", "kick_ball", "basket_shot",
// "volley_serve", "pedal_dash", "fire", "punch_kick", "drink"; none otherwise.
std::shared_ptr<const engine::Clip> WeaponClip(std::string_view name);

// Adds the pick-up and the attack states to the base layer: X in hand sets
// "SlashTrigger", and the int "WeponNo" picks which attack plays.
void AddWeaponStates(engine::Layer& base);

#pragma once
// The interactive props as the town puts them down. The town says where each
// stands; these build its look, its solids and its working parts together.

#include <string_view>

#include "engine/scene/math.h"

namespace engine {
class Game;
class Object;
}  // namespace engine
class TPSPlayer;

namespace content::town {
class Site;
}

namespace content::props {

// The tag of what the settings' throw button has put down.
inline constexpr std::string_view kPlacedTag = "Thrown";

// The incinerator, its front's middle at `at` on the ground, facing +Z.
void Incinerator(town::Site& site, engine::Vec3 at);
// A hearth that burns what is put in it: `at` is in front of its mouth on the floor.
void Fireplace(town::Site& site, engine::Vec3 at, float yaw);
// The patch of garden the shovel digs and fills.
void DigSpot(town::Site& site, engine::Vec3 at);
// A shower head at `head`, the water falling to the ground under it; `yaw` faces its spray.
void Shower(town::Site& site, engine::Vec3 head, float yaw);
// A toilet standing at `at`, its bowl towards `yaw`.
void Toilet(town::Site& site, engine::Vec3 at, float yaw);
// The volume under a hoop's rim that stops a ball going through.
void Goal(engine::Game& game, engine::Vec3 rim);
// The player's bed and seat markers: the bed's middle, the seat's place.
void BedMarker(engine::Game& game, engine::Vec3 at);
void SeatMarker(engine::Game& game, engine::Vec3 at);
// A vending machine with its back at `at`, facing `yaw`.
void VendingMachine(town::Site& site, engine::Vec3 at, float yaw);

// What stands apart from the buildings: the outdoor hoops, the drinks set out,
// the area markers, the flowerbeds shown only near the player and the objects
// the menu can put down. Then hands the player the incinerator.
void BuildProps(engine::Game& game, TPSPlayer& player);

}  // namespace content::props

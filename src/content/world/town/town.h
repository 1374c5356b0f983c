#pragma once
// The school and its town: the place, its furniture, its doors and clocks, and
// every spot the people use.

#include "content/world/town/site.h"

namespace engine {
class Game;
class Object;
}  // namespace engine
class PositionMgr;

namespace content::town {

// Fixed places the day's rules count on.
inline constexpr engine::Vec3 kStart{-65, kGround, -18};
inline constexpr engine::Vec3 kSchoolDoor{-60, kGround, -36};
inline constexpr engine::Vec3 kReturnPoint{-52.15f, kGround, 8.28f};
// The town's corpses lie on the spots named so, numbered from 0.
inline constexpr const char* kCorpseSpot = "CorpseSpot";

// Builds everything and fills the spot lists of `spots`.
void BuildTown(engine::Game& game, PositionMgr& spots);

// An empty object that marks a spot: its position and facing are the target.
engine::Object& Spot(engine::Game& game, const std::string& name, engine::Vec3 at, float yaw);

// The parts, each in its own file.
void BuildSchool(engine::Game& game, PositionMgr& spots);
void BuildGrounds(engine::Game& game, PositionMgr& spots);
void BuildStreets(engine::Game& game, PositionMgr& spots);
// Seats, the bed, the pool and the changing spots the player's reach answers to.
void BuildReachSpots(engine::Game& game);

}  // namespace content::town

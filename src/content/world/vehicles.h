#pragma once
// The town's vehicles: each number's look, its parked and drivable forms,
// and where it parks.

#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/template.h"

namespace engine {
class Game;
}  // namespace engine

namespace content {

// The parked and the drivable form of a vehicle number.
engine::Template ParkedVehicle(int no);
engine::Template DrivableVehicle(int no);
// The numbers that exist: 0 scooter, 1 van, 2, 3 and 7 cars, 10 motorcycle, 11 helicopter.
const std::vector<int>& VehicleNumbers();

// Parks one of each in the town's car park and on its helipad.
void ParkVehicles(engine::Game& game);
// The award countdown's panels, its items, its award spots and its cars.
void BuildAwards(engine::Game& game);

}  // namespace content

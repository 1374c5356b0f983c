#pragma once
// The pad's hand on the motorcycle and the helicopter: the rider's step in
// every physics step of the motorcycle, the pilot's step every frame of the
// helicopter.

namespace engine {
class HelicopterController;
class MotorcycleController;
}  // namespace engine

void MotorcycleInputStep(engine::MotorcycleController& bike);
void HelicopterInputStep(engine::HelicopterController& heli, float dt);

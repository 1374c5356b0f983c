#pragma once
// The bicycle's held model: its pedals, which the feet follow by IK, turn
// with the ground the player covers, and its handlebar leans into the stick.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

class PlayerBike final : public engine::Component {
 public:
  engine::Ref<engine::Object> PedalL, PedalR;  // the feet's IK targets
};

// The crank: turns about its own X axis as far as the bicycle rolls.
class BikePedal final : public engine::Component {
 public:
  float WheelRadius = 0.33f;  // metres
  float Gear = 0.5f;          // crank turns per wheel turn

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  engine::Vec3 last_{0};
  float angle_ = 0;  // degrees
};

// The handlebar and the front wheel: turned by the stick's side-to-side.
class BikeHandle final : public engine::Component {
 public:
  float MaxTurn = 25;  // degrees either side
  float Follow = 8;    // how quickly the bar reaches the stick, per second

 private:
  void OnFrame(float dt) override;

  float turn_ = 0;
};

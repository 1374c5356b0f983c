#pragma once
// What the car and the motorcycle share: wheels on rays under a body, with
// springs, grip and a low centre of mass, and the wheel models they turn.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {

class RigidBody;

struct Wheel {
  Vec3 mount{0};  // local, where the spring hangs from the body
  float radius = 0.4f;
  bool steers = false;
  bool driven = false;
  Ref<Object> model;  // turned and steered to match the wheel, when set
};

// The wheels of one body. The owner sets the forces before each step; the
// wheels act inside the simulation step itself.
class WheelSet {
 public:
  WheelSet();
  ~WheelSet();
  WheelSet(const WheelSet&) = delete;
  WheelSet& operator=(const WheelSet&) = delete;

  // Binds to the body's simulation body, again whenever that was rebuilt.
  bool Bind(RigidBody& body, const std::vector<Wheel>& wheels, float suspension_length);
  void Unbind();
  bool bound() const;

  void SetEngineForce(float per_driven_wheel);
  void SetBrake(float per_wheel);
  void SetSteering(float degrees);
  // Speed along the body's forward axis, units per second.
  float ForwardSpeed() const;
  int WheelsOnGround() const;
  // Poses the wheel models at their wheels, blended between the last steps.
  void PoseModels(std::vector<Wheel>& wheels) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

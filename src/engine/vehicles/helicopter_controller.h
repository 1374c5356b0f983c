#pragma once
// A helicopter that flies on an engine force and a two-axis tilt. The
// pilot's step writes them every frame; the controller lifts, tilts, pushes
// and steadies the body in each physics step. An engine force near
// `hover_force` holds the height; more climbs, less sinks.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {

class RigidBody;

class HelicopterController final : public Component {
 public:
  // ---- tuning
  float hover_force = 2;      // the engine force that holds a height
  float hover_band = 0.6f;    // either side of it, the height holds too
  float climb_per_force = 3;  // units per second of climb per unit of force beyond the band
  float max_engine_force = 6;
  float tilt_degrees = 18;         // at full movement input
  float move_acceleration = 14;    // units per second squared at full input
  float air_drag = 0.6f;           // per second, horizontal
  float yaw_drag = 2.5f;           // per second
  float ground_clearance = 0.15f;  // below the skids, for the ground flag
  float skid_height = 0.05f;       // the skids' height over the object's origin
  float turn_force_share = 1.5f;   // of the turn torque when the stick is centred
  Ref<Object> rotor, tail_rotor;   // spun with the engine

  // ---- the pilot's step, every frame
  std::function<void(float dt)> input_step;
  float engine_force = 0;  // not below 0
  Vec2 movement{0};        // x sideways, y forward, each -1 .. 1

  // A torque in the body's own axes, newton metres, spent in the next step.
  // The body turns as though its inertia were its mass.
  void AddRelativeTorque(Vec3 torque) { torque_ += torque; }
  bool on_ground() const { return on_ground_; }
  RigidBody* body() const;

 protected:
  void OnStart() override;
  void OnPhysicsStep(float dt) override;
  void OnFrame(float dt) override;

 private:
  Vec3 torque_{0};
  // The rotors' poses as built: each spins about its own up axis from there.
  Quat rotor_rest_{kIdentity}, tail_rest_{kIdentity};
  bool on_ground_ = true;
  float rotor_degrees_ = 0;
};

}  // namespace engine

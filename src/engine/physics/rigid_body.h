#pragma once
// A simulated body. Its object follows it after every physics step; writing
// the object's transform moves the body there at the next step, blended when
// drawn, while Warp teleports it without blending.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class PhysicsWorld;
struct BodySlot;

enum class ForceMode {
  Force,           // newtons, over this step
  Impulse,         // newton seconds, at once
  VelocityChange,  // units per second, at once, whatever the mass
};

enum class Interpolation { None, Interpolate };

class RigidBody final : public Component {
 public:
  float mass = 1;  // kilograms
  float drag = 0;  // per second: speed shrinks by exp(-drag * dt)
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool freeze_rotation = false;
  // Swept between steps: for small fast parts that would pass through a floor.
  bool continuous = false;
  // Against a resting thing the two frictions multiply: 0.5 on 0.5 slides
  // off a stair's slope.
  float friction = 0.5f;
  // Bodies of one group (other than 0) never touch each other: a ragdoll's limbs.
  int group = 0;
  Interpolation interpolation = Interpolation::None;  // how the renderer draws it between steps

  bool is_kinematic() const { return kinematic_; }
  // A kinematic body follows its transform and pushes dynamic ones away.
  void SetKinematic(bool kinematic);

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angular_velocity() const;  // radians per second
  void SetAngularVelocity(Vec3 w);
  void AddForce(Vec3 v, ForceMode mode = ForceMode::Force);

  // Moves the body there in the next step; a kinematic body sweeps the way
  // and pushes what is in it.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  // Teleports at once: no blending, nothing pushed on the way.
  void Warp(Vec3 position, Quat rotation);
  void Warp(Vec3 position);

  bool IsSleeping() const;
  void Sleep();

  // The pose after the last two physics steps, for drawing in between.
  Vec3 previous_position() const { return previous_position_; }
  Vec3 position() const { return position_; }
  Quat rotation() const { return rotation_; }
  Vec3 BlendedPosition(float blend) const;

  ~RigidBody() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  BodySlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  bool kinematic_ = false;
  Vec3 previous_position_{0};
  Vec3 position_{0};
  Quat rotation_ = kIdentity;
};

}  // namespace engine

#pragma once
// Holds its object's body fixed to another body, or to the world, in the pose
// they had when connected. Pulled harder than its break force or twisted
// harder than its break torque, it breaks: the object's JointListeners hear of
// it and the joint is destroyed.

#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
struct JointSlot;

// Implemented by components that want to hear that a joint on their object broke.
class JointListener {
 public:
  virtual void OnJointBreak(float force) = 0;

 protected:
  ~JointListener() = default;
};

class FixedJoint final : public Component {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  float break_force = kUnbreakable;   // newtons
  float break_torque = kUnbreakable;  // newton metres

  // Connects to `body`, or to the world when null, keeping the poses as they
  // are now.
  void Connect(RigidBody* body);
  RigidBody* connected_body() const { return connected_.get(); }
  bool broken() const { return broken_; }

  ~FixedJoint() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // This object's pose in the connected body's frame (or the world's).
  void CaptureFrame();

  Ref<RigidBody> connected_;
  Vec3 frame_position_{0};
  Quat frame_rotation_ = kIdentity;
  JointSlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  bool broken_ = false;
  bool to_world_ = false;
  bool configured_ = false;  // Connect has been called
};

}  // namespace engine

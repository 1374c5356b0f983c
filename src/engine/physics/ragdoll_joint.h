#pragma once
// A ball joint with limits, the way a shoulder, a hip or a knee moves: its
// object's body turns against a connected body about the joint's place (its
// object's origin) within a cone round `axis` and twists within a smaller
// range about it. Bodies joined this way never collide with each other.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
struct RagdollJointSlot;

class RagdollJoint final : public Component {
 public:
  // In this object's frame: the bone's own direction, and the axis that the
  // main bend (a knee's, an elbow's) turns about.
  Vec3 axis{0, -1, 0};
  Vec3 bend_axis{1, 0, 0};
  float bend_degrees = 45;  // either way about `bend_axis`
  float side_degrees = 45;  // either way across it
  float twist_degrees = 20;
  // Where the middle of the bend lies from the pose at Connect: a knee's
  // range starts straight and goes one way only.
  float bend_offset_degrees = 0;

  // Connects to `body` in the poses they have now; the joint is built at the
  // next physics step.
  void Connect(RigidBody& body);
  RigidBody* connected_body() const { return connected_.get(); }

  ~RagdollJoint() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Ref<RigidBody> connected_;
  // The joint's place and turn in the connected body's frame, taken at Connect.
  Vec3 frame_position_{0};
  Quat frame_rotation_ = kIdentity;
  RagdollJointSlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine

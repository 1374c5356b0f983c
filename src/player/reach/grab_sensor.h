#pragma once
// What both reach sensors share: a trigger volume that notices a pushable body
// in reach and, once a grab is asked for, holds it to the grab box with a
// fixed joint. The joint is made with the box on the body; the box then goes
// back to its place before the holder, drawing the body with it. Pulled or
// twisted too hard the joint breaks, and the holder lets go.
//
// The holder walks by position and starts and stops at once; a box fixed to
// it would jerk the body harder than any joint holds. So the box follows its
// place with a bounded acceleration, and a light body comes along unbroken,
// trailing a little as the walk starts. Its place never lies beyond a wall, a
// desk or a door's frame: a body held there would be pressed into it until
// the joint broke.

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class FixedJoint;
class Object;
}  // namespace engine

class GrabSensor : public engine::Component {
 public:
  static constexpr float kBreakForce = 45;  // newtons, and newton metres for the torque

  engine::Ref<engine::Object> grabBox;  // where a held body is held; carries a kinematic body
  float holdingBreakForce = kBreakForce;
  float holdingBreakTorque = kBreakForce;
  engine::Ref<engine::Object> heldObj;
  engine::Ref<engine::FixedJoint> joint;
  engine::Interpolation objectDefInterpolation = engine::Interpolation::None;
  bool PushFlag = false;  // a grab was asked for: the next pushable in reach is taken
  bool HitFlag = false;   // a pushable body is in reach

  // Asks for a grab when a pushable is in reach; answers whether one is.
  bool OnPush();
  // Lets go of the held body, if any, and puts its drawing back as it was.
  void DropPushable();
  engine::Object* GetPushObject() const { return heldObj.get(); }
  // Holding needs the joint too: it is gone once it broke.
  bool IsPush() const { return heldObj && joint; }
  bool IsHit() const { return HitFlag; }
  // Through a throw the box goes up with the hand that swings the body, no
  // nearer the holder than its place; none sends it back there.
  void HangFrom(engine::Object* hand) { hand_ = hand; }

 protected:
  static constexpr float kFollowSeconds = 0.1f;  // how soon the box makes up a gap
  static constexpr float kMaxAcceleration = 25;  // units per second squared
  static constexpr float kBodyRadius = 0.2f;     // how near a held body comes to a wall

  void OnPhysicsStep(float dt) override;
  // Takes the pushable body of `collider` when nothing is held; a collider
  // whose object has no body of its own cannot be held and is passed over.
  void GrabPushable(engine::Collider& collider);

 private:
  // `home` pulled in before whatever stands between the holder and it.
  engine::Vec3 ShortOfWalls(const engine::Transform& holder, engine::Vec3 home) const;

  // Where the box belongs, in the frame of the body it hangs from.
  engine::Vec3 box_rest_{0};
  bool rest_known_ = false;
  engine::Vec3 box_at_{0};  // world
  engine::Vec3 box_velocity_{0};
  engine::Ref<engine::Object> hand_;
};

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
// trailing a little as the walk starts, and turning with the holder a little
// behind. Its place never lies beyond a wall, a desk or a door's frame, and on
// its way there it goes round them, easing off before it meets one: a body
// held against one, or stopped short by it, would be pressed or jerked until
// the joint broke. Only a box kept out of the holder's reach for long is
// pulled straight on, as the body is caught.

#include "engine/physics/layers.h"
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
  // Units per second squared: the least for any body, the most for a light one.
  static constexpr float kLeastAcceleration = 25, kMaxAcceleration = 50;
  static constexpr float kPullShare = 0.5f;     // of the break force, at most, spent on speeding the body up
  static constexpr float kTurnSeconds = 0.15f;  // how soon the box takes up the holder's turn
  static constexpr float kBodyRadius = 0.25f;   // how near a held body comes to a wall
  // Out of the holder's reach longer than this, the box stops going round what
  // is in its way: the body is caught there.
  static constexpr float kCaughtSeconds = 1;

  void OnPhysicsStep(float dt) override;
  // Takes the pushable body of `collider` when nothing is held; a collider
  // whose object has no body of its own cannot be held and is passed over.
  void GrabPushable(engine::Collider& collider);

 private:
  static constexpr int kSlides = 3;        // surfaces a step may turn along
  static constexpr float kSkin = 0.005f;   // kept between the box's sphere and what it meets
  static constexpr float kNoStep = 1e-5f;  // shorter steps are not cast

  // What the box keeps clear of: everything solid but people and the held body.
  engine::LayerMask Solid() const;
  // `home` pulled in before whatever stands between the holder and it.
  engine::Vec3 ShortOfWalls(const engine::Transform& holder, engine::Vec3 home) const;
  // `velocity` eased off towards what lies ahead of the box at `at`, so that
  // the body is not stopped short against it.
  engine::Vec3 Braked(engine::Vec3 at, engine::Vec3 velocity, float dt) const;
  // Whether something stands between the holder and `at`.
  bool Hidden(const engine::Transform& holder, engine::Vec3 at) const;
  // Where the box gets from `from` by `step`, sliding along what it meets.
  engine::Vec3 Slide(engine::Vec3 from, engine::Vec3 step) const;

  // Where the box belongs, in the frame of the body it hangs from.
  engine::Vec3 box_rest_{0};
  bool rest_known_ = false;
  engine::Vec3 box_at_{0};  // world
  engine::Vec3 box_velocity_{0};
  engine::Quat box_turn_ = engine::kIdentity;     // world
  float hidden_for_ = 0;                          // seconds out of the holder's reach
  float most_acceleration_ = kLeastAcceleration;  // for the body held now
  engine::Ref<engine::Object> hand_;
};

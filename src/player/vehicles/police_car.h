#pragma once
// The two forms of a vehicle. A parked form (`ItemCar`) stands in the town
// and is boarded with Y; it is replaced by its drivable form (`PoliceCar`),
// which seats the player when it starts and turns back into a parked form in
// the first frame after the player has got off.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
class RigidBody;
class Object;
}  // namespace engine

class TPSPlayer;

// What boarding does with each vehicle number.
struct SeatRule {
  float drop;        // how far below the seat point the player sits
  int camera_mode;   // the framing while seated
  bool hides_body;   // the closed van hides its driver
  bool keeps_stick;  // the helicopter keeps the stick's forward axis
};
SeatRule SeatRuleOf(int vehicle_no);

class PoliceCar final : public engine::Component {
 public:
  static constexpr int kVan = 1, kHelicopter = 11;
  static constexpr float kRunOverSpeed = 8;
  // The space no vehicle leaves, set with the town: the flat map inside its
  // banks and a ceiling for the helicopter.
  static inline engine::Vec3 map_min{-1e9f}, map_max{1e9f};

  engine::Template CarObj;  // the parked form
  engine::Ref<engine::Object> PedalL, PedalR, HandleL, HandleR;
  engine::Ref<engine::Object> Pos;  // the seat point
  int No = 0;
  bool flag = false;  // the player has sat in a vehicle since this one started
  engine::Ref<engine::RigidBody> m_rid;

  int GetNo() const { return No; }
  void OnJump();
  // What a character touched at this velocity is handed; none at 8 or below.
  static bool RunOverVelocity(engine::Vec3 velocity, engine::Vec3& handed);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnPhysicsStep(float dt) override;

  engine::Ref<TPSPlayer> player_;
};

class ItemCar final : public engine::Component {
 public:
  engine::Template CarObj;  // the drivable form
  bool Flag = false;
  float ride_height = 0;  // of its origin over the ground it stands on

  // Replaces this parked form by its drivable form at the same pose.
  void OnCar();

 private:
  void OnStart() override;
  // The boarding spot, for as long as the player stands in it: every step,
  // so the last spot left does not clear one still stood in.
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// Feeds a car's drivetrain from the pad every frame: Y gas, X brake, the
// stick's sideways axis steering.
class CarInputs final : public engine::Component {
 public:
  float gas = 0, brake = 0, steering = 0, handbrake = 0;

  void ReceiveInputs();
  void FeedDrivetrain();
  void OnJump();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  engine::Ref<engine::Component> drivetrain_;
};

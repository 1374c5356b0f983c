#pragma once
// The player's reach: a trigger volume inside the body that turns the tagged
// volumes of the world into the controller's spot flags (a seat, a bed, the
// pool, a changing spot, a vehicle...), keeps the pick-up item and the
// pushable body in reach, and grabs a pushable body on request.
// PickPointEnemy is the same grab for somebody else's hands, and knows only
// pushable bodies.

#include "player/reach/grab_sensor.h"

class TPSPlayer;

class PickPoint final : public GrabSensor {
 public:
  bool PickUpFlag = false;  // a pick-up item is in reach
  // The weapon number of the item in reach, or the one the next pick-up
  // animation hands over.
  int PickUpNo = 0;
  engine::Ref<engine::Object> ItemObj;  // the pick-up item in reach; none once out of reach

  // Lets go of a held body and forgets the grab and the body in reach.
  void OnRelease();
  // An item destroyed in reach says no leave: it is out of reach all the same,
  // or the pick-up would hand over a weapon from nothing.
  bool IsItemHit() const { return PickUpFlag && ItemObj; }
  int GetPickUpNo() const { return PickUpNo; }
  // A number chosen by other means than an item in reach: the item is forgotten,
  // so that the pick-up that follows destroys nothing.
  void SetPickUpNo(int no);
  // Destroys the item in reach, handed over by the pick-up animation.
  void DeleteItem();

 private:
  void OnTriggerEnter(engine::Collider& other) override { Inside(other); }
  void OnTriggerStay(engine::Collider& other) override { Inside(other); }
  void OnTriggerLeave(engine::Collider& other) override;

  // Every physics step, for every volume the sensor is in.
  void Inside(engine::Collider& other);
  void Spot(TPSPlayer& player, engine::Collider& other);
  TPSPlayer* Player() const;
};

class PickPointEnemy final : public GrabSensor {
 public:
  // Lets go; whether a pushable is still in reach stays as it is.
  void OnRelease();

 private:
  void OnTriggerEnter(engine::Collider& other) override { Inside(other); }
  void OnTriggerStay(engine::Collider& other) override { Inside(other); }
  void OnTriggerLeave(engine::Collider& other) override;
  void Inside(engine::Collider& other);
};

// Gives `body` its reach: the sensor volume in front of the chest and the
// grab box it holds bodies at.
PickPoint& AddReachSensor(engine::Object& body);

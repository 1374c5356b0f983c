#pragma once
// Pieces of the weapons that lie in the world or hang on a held model: the
// pick-up item, the melee hit volume of a held weapon and the lethal volume.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

// A weapon lying in the world, on an object tagged "PickUp": the reach sensor
// offers it, and the pick-up hands its number to the player.
class ItemWepon final : public engine::Component {
 public:
  int No = 0;

  int GetNo() const { return No; }
  // The fireplace burns an item that falls in.
  void Delete();
};

// The hit volume of a held weapon: a box trigger that is on only while an
// attack clip swings it, between its start and end key frames.
class PlayerAttack final : public engine::Component {
 public:
  void OnCollider() { Switch(true); }
  void OffCollider() { Switch(false); }

 private:
  void OnEnable() override { Switch(false); }
  void OnTriggerEnter(engine::Collider& other) override;
  void Switch(bool on);
};

// A trigger volume that asks every character walking into it to die.
class EnemyDeadCollsion final : public engine::Component {
 public:
  void OnBloodEffcet(engine::Vec3 position);

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

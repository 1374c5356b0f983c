#pragma once
// The player controller. For now it holds only its death and revival; movement,
// actions and the body come with the player's own code.

#include "engine/scene/component.h"

class TPSPlayer final : public engine::Component {
 public:
  bool IsDead() const { return dead_; }
  void OnDead() { dead_ = true; }
  // Back to life where the player fell; the day task runs again.
  void OnRevive();

 private:
  bool dead_ = false;
};

#pragma once
// The player controller. For now it builds its body, takes its start point and
// holds its death and revival; movement, actions and the camera come with the
// player's own code.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

class PlayerModel;

class TPSPlayer final : public engine::Component {
 public:
  static constexpr engine::Vec3 kStartPoint{-65, 1, -18};

  engine::Ref<PlayerModel> m_PlayerModel;

  bool IsDead() const { return dead_; }
  void OnDead() { dead_ = true; }
  // Back to life where the player fell; the day task runs again.
  void OnRevive();
  PlayerModel* GetPlayerModel() const { return m_PlayerModel.get(); }

 private:
  void OnCreate() override;
  void OnStart() override;

  bool dead_ = false;
};

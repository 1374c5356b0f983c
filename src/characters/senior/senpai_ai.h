#pragma once
// The senior student: one figure of the player's own build and the other
// gender, who keeps a short route by the clock's hour (the fountain, the
// school's entrance, the rooftop, the bicycle shed) and answers the player's
// talk: it follows, stops, says goodbye or gives a peck on the cheek.

#include <memory>
#include <string_view>

#include "characters/human_ai.h"
#include "characters/senior/senpai_animator.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AnimatorController;
class CapsuleCollider;
class NavMeshAgent;
class Transform;
}  // namespace engine
class AIEngine;
class PlayerModel;

class SenpaiAI final : public engine::Component {
 public:
  enum class StateTypeSenpai {
    Normal = 0,
    Talk = 1,
    Kiss = 2,
    FollowMe = 3,
    Stop = 4,
    ByeBye = 5,
    GoFountain = 6,
    GoSchoolEnter = 7,
    GoRooftop = 8,
    GoBike = 9,
  };

  static constexpr float kSpeed = 1;
  static constexpr float kTimedSeconds = 5;   // the kiss and the goodbye
  static constexpr float kKissReach = 0.35f;  // the player stands this far in front
  // AisatsuNo of the senior's gestures.
  static constexpr int kGestureBye = 1, kGestureFollow = 2, kGestureKiss = 3;

  // The controllers of a boy senior and of a girl senior.
  std::shared_ptr<const engine::AnimatorController> animboy = SenpaiController();
  std::shared_ptr<const engine::AnimatorController> animgirl = SenpaiController();
  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> nav;
  engine::Ref<engine::CapsuleCollider> col;
  engine::Ref<PlayerModel> m_PlayerModel;
  engine::Ref<AIEngine> aiEngine;
  HumanAI ai;
  int state = 0;  // a StateTypeSenpai

  StateTypeSenpai GetState() const { return static_cast<StateTypeSenpai>(state); }
  engine::Transform* GetTransHead() const;
  void InitFlag() { state = 0; }
  void SetAINormal() { state = 0; }
  bool IsAct() const;
  bool OnDead(engine::Vec3 velocity) const {
    (void)velocity;
    return false;
  }

  void State_Talk();
  void State_ToKiss();
  void State_FollowMe();
  void State_Stop();
  void State_ByeBye();
  void State_GoFountain();
  void State_GoSchoolEnter();
  void State_GoRooftop();
  void State_GoBike();

  // Clip events of the senior's gestures.
  void AnimKiss(std::string_view text);
  void OhayouAnimation();
  void ByeByeAnimation();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;

  void BuildBody();
  void Go(StateTypeSenpai s, int spot, bool sit);
  void Gesture(int no);
};

// A marker of the senior's scene object; it does nothing.
class SenpaiAIK final : public engine::Component {};

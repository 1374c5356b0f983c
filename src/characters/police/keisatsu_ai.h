#pragma once
// A police officer: sent from the post to a report, it walks there while the
// alert runs and back to the post, where it vanishes, once the alert is over.
// An officer that sees a threatening player locks on, restarts the alert and
// chases and shoots until the player is dead or more than 64 away.

#include <string_view>

#include "characters/human_ai.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class NavMeshAgent;
class Object;
class Transform;
}  // namespace engine
class AIEngine;
class TPSPlayer;

class KeisatsuAI final : public engine::Component {
 public:
  enum class StateTypeKeisatsu { Normal = 0, GotoSchool = 1, GotoHome = 2, Talk = 3, ByeBye = 4, Fight = 5 };

  static constexpr float kWalk = 2;
  static constexpr float kHomeReach = 4;  // this near the post, an officer going home vanishes
  static constexpr float kThreatEye = 32;
  static constexpr float kLoseDistance = 64;  // a lock ends beyond this
  static constexpr float kLookDistance = 50;  // nearer than this the head turns to the player
  static constexpr float kShotReach = 10;
  static constexpr float kMuzzleAhead = 0.2f;
  static constexpr float kMarkerAboveHead = 0.5f;
  static constexpr float kShotClearance = 0.2f;  // the shot's own breadth and the muzzle beside the eye

  engine::Template DropWepon;
  engine::Ref<engine::Object> GunTrans;
  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Object> TransPistol;
  engine::Template WayPoint;
  engine::Ref<engine::Object> ShitaiPosObj;
  HumanAI ai;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> nav;
  engine::Ref<AIEngine> aiEngine;
  int state = 0;  // a StateTypeKeisatsu
  bool LockPlayerFlag = false;
  engine::Vec3 HomePos{0};

  // Set-up by the dispatcher: the report's position and slot.
  void SetShitaiPos(engine::Vec3 pos, int no);
  int GetShitaiNo() const { return ai.ShitaiNo; }
  engine::Transform* GetTransHead() const;
  bool IsLook() const { return LockPlayerFlag; }
  bool IsAct() const;
  StateTypeKeisatsu GetState() const { return static_cast<StateTypeKeisatsu>(state); }

  bool State_GoSchool();
  bool State_GoHome();
  bool State_Talk();
  bool State_ByeBye();
  // The provoking talk option: the officer turns on the player at once.
  bool State_FackYou();
  void SetAINormal();
  void InitFlag() { SetAINormal(); }
  void RelaseWeapon();
  // The shooting clip's event: one shot from the muzzle.
  void AnimAttack();
  void AnimAttackStart() {}
  bool OnDead(engine::Vec3 velocity) const {
    (void)velocity;
    return false;
  }

  // The head look, asked by the body in each inverse-kinematics pass.
  void LookAtPlayer(engine::Animator& animator) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;
  bool OnMessage(std::string_view name, std::string_view argument) override;

  // The node machine, the animator and the agent on the officer's object.
  void Bind();
  void LockOn(float wind_up, float pause);
  // Whether a shot from here would meet a wall or a fixture before the player.
  bool ShotBlocked(const TPSPlayer& player) const;
  bool Walk(StateTypeKeisatsu s, engine::Object* target);
  bool counted_ = false;
};

// On the officer's body: hands the clip events and the inverse-kinematics pass
// on to the officer, whose rules live on the object above.
class KeisatsuBody final : public engine::Component, public engine::AnimatorIK {
 public:
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void OnAnimatorIK(engine::Animator& animator, int layer) override;

 private:
  KeisatsuAI* Officer() const;
};

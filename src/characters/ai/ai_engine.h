#pragma once
// The movement half of every walking character: one node a frame (walk to a
// target, turn to the player, follow, chase and strike, stand, stand at the
// goal). The character's own state machine chooses the node, the target and
// the speed; this moves the agent, drives the animator and reports arrival.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
}  // namespace engine

class AIEngine final : public engine::Component {
 public:
  enum class Node { Normal = 0, GotoMove = 1, Reaction = 2, Follow = 3, Chase = 4, Stop = 5, Goal = 6 };

  static constexpr float kArriveDistance = 0.5f;
  static constexpr float kStepInDistance = 1.5f;  // from the walkable point nearest a spot
  static constexpr float kTurnRate = 4;           // of the turn toward the player, per second
  static constexpr float kPhysicsStep = 0.02f;    // the chase turn's factor: one fixed step
  static constexpr float kTimedNodeSeconds = 1;   // Reaction and Stop hand over to Normal after this
  static constexpr float kFollowRunBeyond = 10;
  static constexpr float kFollowWalkBeyond = 3;
  static constexpr float kRunSpeed = 4;
  static constexpr float kWalkSpeed = 2;
  // A walker that has not moved this far for this long is wedged, against
  // another in a narrow way or in a corner: it stands aside a moment, then
  // plans its way again from where it is. The count starts afresh when the
  // agent gives up steering round others, so that it may first walk past them.
  static constexpr float kHeadwayDistance = 0.4f;
  static constexpr float kWedgedSeconds = 2.5f;
  static constexpr float kStandAsideMin = 0.5f, kStandAsideMax = 2.5f;

  Node m_Node = Node::Normal;
  engine::Ref<engine::Object> targetObj;
  engine::Ref<engine::NavMeshAgent> nav;
  engine::Ref<engine::Animator> anim;
  bool bSit = false;
  bool bPos = true;
  bool bGoalF = false;
  float Speed = 0;
  float distance = 0;
  float count = 0;
  float delayCount = 0;
  float AttackDistance = 2;
  float AttackTime = 2;
  float Delay = 1;

  void SetNode(Node n);
  Node GetNode() const { return m_Node; }
  void SetTargetObj(engine::Object* target) { targetObj = target; }
  void SetSpeed(float speed) { Speed = speed; }
  void SetPosFlag(bool flag) { bPos = flag; }
  void SetSitFlag(bool flag) { bSit = flag; }
  // The first strike after reaching the player needs only the wind-up.
  void SetAttackDistance(float a, float t, float d);
  float GetTargetDistance() const { return distance; }
  // A chaser whose strike would be stopped short from where it stands (a shot
  // into a tree trunk) keeps closing in, though the player is in reach.
  void SetStrikeBlocked(bool blocked) { strike_blocked_ = blocked; }
  bool IsStrikeBlocked() const { return strike_blocked_; }
  // True once per journey, on the first ask after arrival.
  bool GoalTrigger();

 private:
  void OnCreate() override;
  void OnFrame(float dt) override;

  void GotoMove(float dt);
  bool Wedged(float dt);
  // Aims the agent at the player and measures the distance to them. False with
  // no player, or with no path there, when the agent stands.
  bool HeadForPlayer();
  void Follow(float dt);
  void Chase(float dt);
  void TimedStand(float dt);
  void Drive(float speed);  // the agent's speed and the animator's "speed" alike
  void TurnToPlayer(float factor);

  engine::Vec3 headway_from_{0};
  float no_headway_ = 0;
  float standing_aside_ = 0;
  bool agent_avoiding_ = true;  // as the agent was last frame
  bool strike_blocked_ = false;
};

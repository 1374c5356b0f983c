/*
 * Runs one movement node a frame. The owner picks it with SetNode, and OnFrame hands the frame to
 * that node's method, which aims the agent and then sets the pace through Drive. Nodes end by
 * themselves in two ways: GotoMove turns into Goal on arrival, and the timed nodes fall back to
 * Normal. The timer count is shared by the timed nodes and the chase's wind-up, so a node has to
 * be entered through SetNode, which clears it.
 */
#include "characters/ai/ai_engine.h"

#include "characters/ai/anim_params.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {
bool HasPath(const engine::NavMeshAgent* nav) { return nav && nav->HasPath(); }
}  // namespace

void AIEngine::OnCreate() {
  nav = object().GetComponent<engine::NavMeshAgent>();
  if (!anim) anim = object().GetComponentInChildren<engine::Animator>();
}

// Call this on a change, not every frame: each call restarts the timers, so a repeated GotoMove
// would never be found wedged and a repeated Chase would never finish its wind-up.
void AIEngine::SetNode(Node n) {
  m_Node = n;
  count = 0;
  if (n != Node::Normal && n != Node::Goal) anim_params::SetSit(anim.get(), false);
  if (n == Node::GotoMove) {
    bGoalF = false;
    headway_from_ = transform().position();
    no_headway_ = standing_aside_ = 0;
  }
}

// delayCount starts full, so with the default times the first strike comes after about 2 seconds
// in reach, and later ones after 1 + 2 = 3.
void AIEngine::SetAttackDistance(float a, float t, float d) {
  AttackDistance = a;
  AttackTime = t;
  Delay = d;
  delayCount = d;
}

// Arrival is not checked here, only whether the journey was already reported, so ask once the node
// is Goal.
bool AIEngine::GoalTrigger() {
  if (bGoalF) return false;
  bGoalF = true;
  return true;
}

void AIEngine::OnFrame(float dt) {
  switch (m_Node) {
    case Node::Normal:
      break;
    case Node::GotoMove:
      GotoMove(dt);
      break;
    case Node::Reaction:
      Drive(0);
      // A share of the angle still left, so the turn eases out: at 60 frames a second, 4 / 60 is
      // about 0.067 of it each frame.
      TurnToPlayer(kTurnRate * dt);
      TimedStand(dt);
      break;
    case Node::Follow:
      Follow(dt);
      break;
    case Node::Chase:
      Chase(dt);
      break;
    case Node::Stop:
      Drive(0);
      TimedStand(dt);
      break;
    case Node::Goal:
      anim_params::SetFloat(anim.get(), "speed", 0);
      break;
  }
}

void AIEngine::Drive(float speed) {
  if (nav) nav->speed = speed;
  anim_params::SetFloat(anim.get(), "speed", speed);
}

// True means stand still this frame. GotoMove asks only while there is a path, so neither timer
// runs without one.
bool AIEngine::Wedged(float dt) {
  if (standing_aside_ > 0) {
    standing_aside_ -= dt;
    if (standing_aside_ > 0) return true;
    // Planned again from here, so a way round is taken if there is one.
    if (nav) nav->ResetPath();
    headway_from_ = transform().position();
    return false;
  }
  if (!HasPath(nav.get()) || Speed <= 0) {
    no_headway_ = 0;
    return false;
  }
  // The test above has already returned for a missing agent, so nav can be used directly from here
  // on.
  const bool avoiding = nav->avoiding();
  const bool gave_up_avoiding = agent_avoiding_ && !avoiding;
  agent_avoiding_ = avoiding;
  if (gave_up_avoiding || engine::Distance(transform().position(), headway_from_) > kHeadwayDistance) {
    headway_from_ = transform().position();
    no_headway_ = 0;
  } else if ((no_headway_ += dt) > kWedgedSeconds) {
    no_headway_ = 0;
    // A random span makes it unlikely that two walkers blocking each other set off again at the
    // same moment.
    standing_aside_ = game().random().Range(kStandAsideMin, kStandAsideMax);
    return true;
  }
  return false;
}

void AIEngine::GotoMove(float dt) {
  engine::Object* target = targetObj.get();
  if (!target) return;
  const engine::Vec3 goal = target->transform().position();
  if (nav) nav->SetDestination(goal);
  // One who stands aside is out of the others' way until it walks on.
  Drive(HasPath(nav.get()) && !Wedged(dt) ? Speed : 0);
  distance = engine::Distance(goal, transform().position());
  // A spot inside furniture (a seat at its desk) is reached from the nearest
  // walkable point: the agent is at its path's end, and close enough to step in.
  const bool at_path_end = nav && nav->arrived() && distance < kStepInDistance;
  // At 1.2 from a seat the walker counts as arrived only if its path has ended; under 0.5 it has
  // arrived either way.
  if (distance >= kArriveDistance && !at_path_end) return;
  // Arrived, with or without a path: a target this close needs none.
  if (bPos) transform().SetPose(goal, target->transform().rotation());
  if (bSit) {
    anim_params::SetTrigger(anim.get(), "SitTrigger");
    anim_params::SetSit(anim.get(), true);
  } else {
    anim_params::SetSit(anim.get(), false);
  }
  Drive(0);
  m_Node = Node::Goal;
  count = 0;
}

// The distance is measured before the path is tested, so it is fresh even when this returns false
// for want of a path.
bool AIEngine::HeadForPlayer() {
  engine::Object* player = VariableMgr::PlayerObj.get();
  if (!player) return false;
  const engine::Vec3 at = player->transform().position();
  if (nav) nav->SetDestination(at);
  distance = engine::Distance(at, transform().position());
  if (HasPath(nav.get())) return true;
  Drive(0);
  return false;
}

// At exactly 10 it still walks, and at exactly 3 it stands and turns.
void AIEngine::Follow(float dt) {
  if (!HeadForPlayer()) return;
  if (distance > kFollowRunBeyond) return Drive(kRunSpeed);
  if (distance > kFollowWalkBeyond) return Drive(kWalkSpeed);
  Drive(0);
  TurnToPlayer(kTurnRate * dt);
}

void AIEngine::Chase(float dt) {
  if (!HeadForPlayer()) return;
  if (distance > AttackDistance || strike_blocked_) {
    Drive(kRunSpeed);
    // Losing reach restarts the wind-up but keeps delayCount, so a pause already waited out is not
    // waited again.
    count = 0;
    return;
  }
  Drive(0);
  TurnToPlayer(kPhysicsStep);
  delayCount += dt;
  if (delayCount <= Delay) return;
  count += dt;
  if (count > AttackTime) {
    anim_params::SetTrigger(anim.get(), "SlashTrigger");
    count = 0;
    delayCount = 0;
  }
}

void AIEngine::TimedStand(float dt) {
  count += dt;
  if (count > kTimedNodeSeconds) {
    m_Node = Node::Normal;
    count = 0;
  }
}

void AIEngine::TurnToPlayer(float factor) {
  engine::Object* player = VariableMgr::PlayerObj.get();
  if (!player) return;
  // Level, so that a person facing someone on a stair does not lean.
  engine::Vec3 toward = player->transform().position() - transform().position();
  toward.y = 0;
  const engine::Quat current = transform().rotation();
  transform().SetRotation(engine::Slerp(current, engine::LookRotation(toward, engine::kUp, current), factor));
}

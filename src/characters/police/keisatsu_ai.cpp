/*
 * Runs an officer on two levels: the integer state records what it is doing, while AIEngine nodes
 * carry out the walking, chasing and striking. SetShitaiPos readies the officer, then OnFrame
 * decides anew each frame. Without a lock, the alert held by PoliceMgr chooses between the report
 * and the post; with LockPlayerFlag set, the route is left alone until the lock ends. KeisatsuBody
 * sits on the child that plays the clips and passes their events and the head look up to the
 * officer.
 */
#include "characters/police/keisatsu_ai.h"

#include "characters/ai/ai_engine.h"
#include "characters/police/police_mgr.h"
#include "characters/position_mgr.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

using State = KeisatsuAI::StateTypeKeisatsu;

bool Is(int state, State s) { return state == static_cast<int>(s); }

// A sighted lock winds up longer than a provoked one.
constexpr float kSightWindUp = 3, kSightPause = 1;
constexpr float kProvokedWindUp = 2, kProvokedPause = 0.5f;

// Null without a position manager, so callers must cope with having no post.
engine::Object* Post() { return VariableMgr::posmgr ? VariableMgr::posmgr->GetPoliceObj() : nullptr; }

// A fallen player threatens nobody, whatever is still in the hand.
bool Threatening(const TPSPlayer& player) {
  return !player.IsDead() &&
         (player.IsBlood() || player.IsGrabWepon() || player.IsGrabGun() || player.IsGrabHuman());
}

}  // namespace

engine::Transform* KeisatsuAI::GetTransHead() const { return TransHead ? &TransHead->transform() : nullptr; }

// Relies on the enum's order: Talk (3), ByeBye (4) and Fight (5) count as acting, the lower values
// do not. Walk refuses to start during these.
bool KeisatsuAI::IsAct() const { return state >= static_cast<int>(State::Talk); }

void KeisatsuAI::OnCreate() { Bind(); }

// Runs at creation and again from SetShitaiPos, which needs the node machine and the agent at
// once. An animator that is already set is kept.
void KeisatsuAI::Bind() {
  aiEngine = object().GetComponent<AIEngine>();
  nav = object().GetComponent<engine::NavMeshAgent>();
  if (!anim) anim = object().GetComponentInChildren<engine::Animator>();
  if (aiEngine) aiEngine->anim = anim;
  // An officer is posed every frame, seen or not: its head aims and its hand fires.
  if (anim) anim->culling = engine::CullingMode::AlwaysAnimate;
}

// PoliceMgr ends the alert at once when this count is 0. The flag records that this officer was
// added, so one destroyed before it started takes nothing off.
void KeisatsuAI::OnStart() {
  ++PoliceMgr::PoliceCount;
  counted_ = true;
}

void KeisatsuAI::OnDestroy() {
  if (!counted_) return;
  // PoliceMgr zeroes the count when it starts, so the subtraction stops at 0 instead of going
  // negative.
  PoliceMgr::PoliceCount = PoliceMgr::PoliceCount > 0 ? PoliceMgr::PoliceCount - 1 : 0;
}

void KeisatsuAI::SetShitaiPos(engine::Vec3 pos, int no) {
  state = static_cast<int>(State::Normal);
  LockPlayerFlag = false;
  Bind();
  if (WayPoint) {
    engine::Object& marker = game().Instantiate(WayPoint, transform().position(), engine::kIdentity);
    marker.transform().SetPosition(pos);
    ShitaiPosObj = &marker;
  }
  // The slot is kept for the way back: OnFrame clears its flag in PoliceMgr on arrival, and until
  // then OnPolice refuses another report for it.
  ai.ShitaiNo = no;
  if (aiEngine) {
    aiEngine->SetTargetObj(ShitaiPosObj.get());
    aiEngine->SetNode(AIEngine::Node::Stop);
  }
  if (engine::Object* post = Post()) HomePos = post->transform().position();
  // Without an agent, or when the warp fails, the officer is placed at the post directly.
  if (!nav || !nav->Warp(HomePos)) transform().SetPosition(HomePos);
}

void KeisatsuAI::OnFrame(float dt) {
  (void)dt;
  if (!aiEngine) return;
  // The homecoming comes first and returns, so an officer being destroyed takes no further
  // decision this frame. Clearing the slot lets a new report use it.
  if (Is(state, State::GotoHome) && engine::Distance(transform().position(), HomePos) < kHomeReach) {
    if (PoliceMgr* police = VariableMgr::policeMgr.get()) police->SetAppearFlag(ai.ShitaiNo, false);
    game().Destroy(object());
    return;
  }
  ai.Cal(transform());
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::Transform* head = GetTransHead();
  // Tested only while unlocked, so a player who stays in sight does not restart the wind-up and
  // the marker each frame.
  if (player && head && !LockPlayerFlag && Threatening(*player) && ai.IsLockPlayer(*head, kThreatEye))
    LockOn(kSightWindUp, kSightPause);  // the state stays as it was
  // The walk calls repeat every frame, but Walk refuses the state it is already in, so the node
  // machine gets its order once per change.
  if (!LockPlayerFlag) {
    aiEngine->SetStrikeBlocked(false);
    if (PoliceMgr::IsDiscovery())
      State_GoSchool();
    else
      State_GoHome();
    return;
  }
  // The state must drop to Normal here. An officer that locked on while in GotoSchool (1) still
  // holds 1, and Walk would refuse to send it there again after the chase. At a distance of
  // exactly 64 the lock holds.
  if (!player || ai.PlayerDistance > kLoseDistance || player->IsDead()) {
    state = static_cast<int>(State::Normal);
    LockPlayerFlag = false;
  }
  aiEngine->SetStrikeBlocked(LockPlayerFlag && player && ShotBlocked(*player));
}

// Sweeps a ball of 0.2 from the officer's head towards the player's. Without physics or a head the
// shot counts as free.
bool KeisatsuAI::ShotBlocked(const TPSPlayer& player) const {
  auto* physics = game().Get<engine::PhysicsWorld>();
  const engine::Transform* head = GetTransHead();
  if (!physics || !head) return false;
  const engine::Vec3 from = head->position();
  const engine::Vec3 to = player.GetHeadPosition() - from;
  const float length = engine::Length(to);
  // Heads within 0.2 of each other leave nothing to sweep, and leaving here also keeps the
  // division by length below away from zero.
  if (!(length > kShotClearance)) return false;
  using engine::Layers;
  const auto world = engine::LayerMask::Of(Layers::kTerrain) | engine::LayerMask::Of(Layers::kInnerWalls) |
                     engine::LayerMask::Of(Layers::kScreens) | engine::LayerMask::Of(Layers::kFurniture) |
                     engine::LayerMask::Of(Layers::kOutdoorFixtures);
  return physics->SphereCast(from, kShotClearance, to / length, length, world, engine::QueryTriggers::Ignore)
      .has_value();
}

// Shared by sighting and provocation, which differ in the wind-up and pause they pass. The state
// is left to the caller.
void KeisatsuAI::LockOn(float wind_up, float pause) {
  if (PoliceMgr* police = VariableMgr::policeMgr.get()) police->OnDiscoveryPolice();
  if (aiEngine) {
    aiEngine->SetAttackDistance(kShotReach, wind_up, pause);
    aiEngine->SetNode(AIEngine::Node::Chase);
  }
  if (MakerMgr* markers = VariableMgr::makerMgr.get(); markers && TransHead)
    markers->Add(MakerMgr::kExclamation, TransHead->transform(), kMarkerAboveHead);
  LockPlayerFlag = true;
}

// Gives the order and records the state together; false means nothing changed, because the officer
// is already on that walk or is acting.
bool KeisatsuAI::Walk(State s, engine::Object* target) {
  if (Is(state, s) || IsAct()) return false;
  if (aiEngine) {
    aiEngine->SetTargetObj(target);
    aiEngine->SetSpeed(kWalk);
    aiEngine->SetPosFlag(false);
    aiEngine->SetNode(AIEngine::Node::GotoMove);
  }
  state = static_cast<int>(s);
  return true;
}

bool KeisatsuAI::State_GoSchool() { return Walk(State::GotoSchool, ShitaiPosObj.get()); }
bool KeisatsuAI::State_GoHome() { return Walk(State::GotoHome, Post()); }

// Talk counts as acting, so the walks are refused until SetAINormal puts the state back.
bool KeisatsuAI::State_Talk() {
  if (Is(state, State::Talk)) return false;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  state = static_cast<int>(State::Talk);
  return true;
}

bool KeisatsuAI::State_ByeBye() {
  if (Is(state, State::ByeBye)) return false;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  state = static_cast<int>(State::ByeBye);
  return true;
}

bool KeisatsuAI::State_FackYou() {
  if (Is(state, State::Fight)) return false;
  LockOn(kProvokedWindUp, kProvokedPause);
  state = static_cast<int>(State::Fight);
  return true;
}

// With state and lock both cleared, the next OnFrame is free to choose a walk again.
void KeisatsuAI::SetAINormal() {
  LockPlayerFlag = false;
  state = static_cast<int>(State::Normal);
}

void KeisatsuAI::RelaseWeapon() {
  if (DropWepon && GunTrans)
    game().Instantiate(DropWepon, GunTrans->transform().position(), GunTrans->transform().rotation());
}

// The shot starts 0.2 ahead of the pistol but flies along the head's rotation, which LookAtPlayer
// turns to the player. Without a pistol or a head the officer's own transform stands in.
void KeisatsuAI::AnimAttack() {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->gun(transform().position());
  const engine::Transform* muzzle = TransPistol ? &TransPistol->transform() : &transform();
  const engine::Quat aim = TransHead ? TransHead->transform().rotation() : transform().rotation();
  if (EffectMgr* effects = VariableMgr::effectMgr.get())
    effects->OnMagmaShot(muzzle->position() + muzzle->forward() * kMuzzleAhead, aim);
}

// A locked officer looks at any distance, another one only below 50.
void KeisatsuAI::LookAtPlayer(engine::Animator& animator) const {
  if (!LockPlayerFlag && !(ai.PlayerDistance < kLookDistance)) return;
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (!player) return;
  animator.SetLookAtWeight(1, 0.5f, 1, 0, 0.5f);
  animator.SetLookAtPosition(player->GetHeadPosition());
}

bool KeisatsuAI::OnMessage(std::string_view name, std::string_view argument) {
  (void)argument;
  if (name == "AnimAttack") {
    AnimAttack();
  } else if (name == "AnimAttackStart") {
    AnimAttackStart();
  } else if (name == "SetAINormal") {
    SetAINormal();
  } else if (name == "InitFlag") {
    InitFlag();
  } else if (name == "RelaseWeapon") {
    RelaseWeapon();
  } else {
    return false;
  }
  return true;
}

KeisatsuAI* KeisatsuBody::Officer() const {
  engine::Object* root = object().parent();
  return root ? root->GetComponent<KeisatsuAI>() : nullptr;
}

// Sends to the officer's whole object, and reports false when the parent carries no officer.
bool KeisatsuBody::OnMessage(std::string_view name, std::string_view argument) {
  KeisatsuAI* officer = Officer();
  return officer && officer->object().SendMessage(name, argument);
}

void KeisatsuBody::OnAnimatorIK(engine::Animator& animator, int layer) {
  (void)layer;
  if (KeisatsuAI* officer = Officer()) officer->LookAtPlayer(animator);
}

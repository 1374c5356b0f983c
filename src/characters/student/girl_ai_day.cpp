// A student's day: the schedule by phase, the reactions to what it sees, and
// the states' own work on arrival.
#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "characters/body/hand_items.h"
#include "characters/police_mgr.h"
#include "characters/position_mgr.h"
#include "characters/spots/student_chair.h"
#include "characters/student/girl_ai.h"
#include "characters/student/record_access.h"
#include "core/define.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/bgm_manager.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

using State = GirlAI::StateType;

// Both timed greetings, State_ToOhayou and State_ByeBye, end by this delay, when SetAINormal is
// invoked.
constexpr float kHelloSeconds = 4;
constexpr float kShockSeconds = 4;
constexpr float kStareSeconds = 8;
constexpr float kPoseSeconds = 12;
constexpr int kCameraPoses = 7;
constexpr int kComputerClub = 3;

// The four Club_ states count as busy but Club itself does not, so IsAct is false for a member
// waiting at its spot and true once it plays with the player.
bool InBusySet(int s) {
  switch (static_cast<State>(s)) {
    case State::Talk:
    case State::Hello:
    case State::FollowMe:
    case State::Stop:
    case State::ByeBye:
    case State::LockPlayer:
    case State::CameraPose:
    case State::Club_Soccer:
    case State::Club_Basket:
    case State::Club_Karate:
    case State::Club_Swim:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool GirlAI::IsAct() const { return InBusySet(state); }

// Zeroes TaskCount along with the change, because StateWork counts lateness in it and seconds left
// from an earlier state would make the student run too soon. The result is true in every case, so
// a State_ method can end with this call to report that the change took place.
bool GirlAI::Enter(StateType s) {
  state = static_cast<int>(s);
  TaskCount = 0;
  return true;
}

// Sets the node last, so that GotoMove begins with its flags, target and speed already in place.
// Without an engine this does nothing, yet the calling State_ method still enters its state.
void GirlAI::Journey(engine::Object* target, float speed, bool sit, bool snap) {
  if (!aiEngine) return;
  aiEngine->SetSitFlag(sit);
  aiEngine->SetPosFlag(snap);
  aiEngine->SetTargetObj(target);
  aiEngine->SetSpeed(speed);
  aiEngine->SetNode(AIEngine::Node::GotoMove);
}

namespace {
void Chat(engine::Animator* anim, bool club_too = true) {
  anim_params::SetBool(anim, "bTalk", false);
  anim_params::SetBool(anim, "bEat", false);  // lunch is over with any new errand
  if (club_too) anim_params::SetBool(anim, "bClub", false);
}
engine::Object* Seat(int student_no) {
  return VariableMgr::posmgr ? VariableMgr::posmgr->GetSeatObj(student_no) : nullptr;
}
}  // namespace

// Schedule calls this on every frame of a lesson, so the state test comes before any work: the
// first call picks a pose and sets out, and the repeats return false without restarting the walk.
bool GirlAI::State_ToClassRoom() {
  if (state == static_cast<int>(State::GotoClass) || Busy()) return false;
  Chat(anim.get());
  // Range leaves out its upper bound, so SitNo becomes 0 or 1.
  anim_params::SetInteger(anim.get(), "SitNo", game().random().Range(0, 2));
  Journey(Seat(Record().StudentNo), kWalk, true, true);
  return Enter(State::GotoClass);
}

// With bActive true both guards are skipped. StateWork needs that to bring a member back from a
// Club_ state, while the schedule passes false so that its call on every frame does not restart
// the journey.
bool GirlAI::State_ToClub(bool bActive) {
  if (!bActive && (state == static_cast<int>(State::Club) || Busy())) return false;
  Chat(anim.get());
  anim_params::SetInteger(anim.get(), "ClubNo", ClubNo);
  Journey(ClubObj.get(), kRun, ClubNo == kComputerClub, true);
  return Enter(State::Club);
}

namespace {
void React(AIEngine* engine) {
  if (engine) engine->SetNode(AIEngine::Node::Reaction);
}
}  // namespace

bool GirlAI::State_Talk() {
  if (state == static_cast<int>(State::Talk)) return false;
  Chat(anim.get());
  React(aiEngine.get());
  return Enter(State::Talk);
}

// The number is set before the trigger so that the animator has it when the greeting fires. After
// four seconds SetAINormal puts the state back to 0, and Schedule can then choose an errand again.
bool GirlAI::State_ToOhayou() {
  if (state == static_cast<int>(State::Hello)) return false;
  React(aiEngine.get());
  anim_params::SetInteger(anim.get(), "AisatsuNo", 0);
  anim_params::SetTrigger(anim.get(), "AisatsuTrigger");
  Invoke(&GirlAI::SetAINormal, kHelloSeconds);
  return Enter(State::Hello);
}

// Unlike the greetings, this sets no timer, so the student follows until another call changes its
// state.
bool GirlAI::State_FollowMe() {
  if (state == static_cast<int>(State::FollowMe)) return false;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Follow);
  anim_params::SetInteger(anim.get(), "AisatsuNo", 2);
  anim_params::SetTrigger(anim.get(), "AisatsuTrigger");
  return Enter(State::FollowMe);
}

bool GirlAI::State_Stop() {
  if (state == static_cast<int>(State::Stop)) return false;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Stop);
  return Enter(State::Stop);
}

bool GirlAI::State_ByeBye() {
  if (state == static_cast<int>(State::ByeBye)) return false;
  React(aiEngine.get());
  anim_params::SetInteger(anim.get(), "AisatsuNo", 1);
  anim_params::SetTrigger(anim.get(), "AisatsuTrigger");
  Invoke(&GirlAI::SetAINormal, kHelloSeconds);
  return Enter(State::ByeBye);
}

bool GirlAI::State_ToEat() {
  if (state == static_cast<int>(State::Eat) || Busy()) return false;
  Chat(anim.get());
  anim_params::SetInteger(anim.get(), "SitNo", game().random().Range(0, 2));
  // Must come after Chat, which clears bEat.
  anim_params::SetBool(anim.get(), "bEat", true);  // seated at the lunch spot, the student eats
  PositionMgr* spots = VariableMgr::posmgr.get();
  Journey(spots ? spots->GetEatObj(Record().StudentNo) : nullptr, kRun, true, true);
  return Enter(State::Eat);
}

bool GirlAI::State_ToHome() {
  if (state == static_cast<int>(State::GoHome) || Busy()) return false;
  Chat(anim.get());
  // Neither sits nor snaps at the end: ReachHome finishes this walk by distance and removes the
  // student.
  Journey(HomeObj.get(), kWalk, false, false);
  return Enter(State::GoHome);
}

// Freezes the student first and sends it home later. The engine gets the home as its target but
// with speed 0 and the Stop node, so the student stands in shock until ShockRunHomeLater is called
// after kShockSeconds. A student already in shock is refused, which keeps the timer from being
// started twice.
bool GirlAI::State_Shock() {
  if (state == static_cast<int>(State::Shock) || ShockFlag) return false;
  Chat(anim.get());
  anim_params::SetBool(anim.get(), "shock", true);
  if (aiEngine) {
    aiEngine->SetSitFlag(false);
    aiEngine->SetPosFlag(false);
    aiEngine->SetTargetObj(HomeObj.get());
    aiEngine->SetSpeed(0);
    aiEngine->SetNode(AIEngine::Node::Stop);
  }
  // From here OnFrame skips reactions, schedule and state work, so no errand of the day can
  // replace the flight home.
  ShockFlag = true;
  // The panic music starts only if no discovery is under way yet.
  if (!PoliceMgr::IsDiscovery())
    if (BgmManager* music = VariableMgr::bgmMgr.get()) music->Play(Define::BGM_NAME_PANIC);
  Invoke(&GirlAI::ShockRunHomeLater, kShockSeconds);
  return Enter(State::Shock);
}

// Shares the GoHome state with State_ToHome but runs and keeps the shock animation. ShockFlag is
// left as it is, and by it ReachHome knows that this arrival has something to report.
bool GirlAI::ShockRun_Home() {
  if (state == static_cast<int>(State::GoHome) || Busy()) return false;
  Chat(anim.get());
  anim_params::SetBool(anim.get(), "shock", true);
  Journey(HomeObj.get(), kRun, false, false);
  return Enter(State::GoHome);
}

bool GirlAI::State_LockPlayer() {
  if (state == static_cast<int>(State::LockPlayer)) return false;
  Chat(anim.get());
  React(aiEngine.get());
  // While this is set, Reactions does not start another stare and LookAt turns the head to the
  // player. SetAINormal clears it when the stare ends after kStareSeconds.
  LockPlayerFlag = true;
  Invoke(&GirlAI::SetAINormal, kStareSeconds);
  return Enter(State::LockPlayer);
}

bool GirlAI::State_ToHomeRoom() {
  if (state == static_cast<int>(State::HomeRoom) || Busy()) return false;
  Chat(anim.get());
  // The student goes to its seat but does not sit, since it only fetches its bag there before
  // StateWork sends it home.
  Journey(Seat(Record().StudentNo), kWalk, false, true);
  return Enter(State::HomeRoom);
}

bool GirlAI::State_CameraPose() {
  if (state == static_cast<int>(State::FollowMe) || state == static_cast<int>(State::CameraPose) ||
      ShockFlag || LockPlayerFlag)
    return false;
  React(aiEngine.get());
  Chat(anim.get());
  // With seven poses this draws 0 to 6.
  anim_params::SetInteger(anim.get(), "CameraNo", game().random().Range(0, kCameraPoses));
  anim_params::SetTrigger(anim.get(), "CameraTrigger");
  Invoke(&GirlAI::SetAINormal, kPoseSeconds);
  return Enter(State::CameraPose);
}

namespace {
// Common start of the four plays with the player. It clears bTalk but leaves bClub alone, and sets
// state and TaskCount itself, as Enter does for the other states.
bool Play(GirlAI& self, AIEngine* engine, GirlAI::StateType s, float wind_up, AIEngine::Node node) {
  anim_params::SetBool(self.anim.get(), "bTalk", false);
  if (engine) {
    // The wind-up matters only to a chase; State_ClubSwim follows instead, so the 0 it passes is
    // not used.
    if (node == AIEngine::Node::Chase) engine->SetAttackDistance(1, wind_up, 1);
    engine->SetNode(node);
  }
  self.state = static_cast<int>(s);
  self.TaskCount = 0;
  return true;
}
}  // namespace

bool GirlAI::State_ClubSoccer() {
  if (state == static_cast<int>(State::Club_Soccer) || Busy()) return false;
  return Play(*this, aiEngine.get(), State::Club_Soccer, 0.4f, AIEngine::Node::Chase);
}
bool GirlAI::State_ClubBasket() {
  if (state == static_cast<int>(State::Club_Basket) || Busy()) return false;
  return Play(*this, aiEngine.get(), State::Club_Basket, 0.6f, AIEngine::Node::Chase);
}
bool GirlAI::State_ClubKarate() {
  if (Busy()) return false;
  return Play(*this, aiEngine.get(), State::Club_Karate, 0.6f, AIEngine::Node::Chase);
}
bool GirlAI::State_ClubSwim() {
  if (Busy()) return false;
  return Play(*this, aiEngine.get(), State::Club_Swim, 0, AIEngine::Node::Follow);
}

bool GirlAI::State_ToMorning() {
  if (state == static_cast<int>(State::Morning) || Busy()) return false;
  anim_params::SetBool(anim.get(), "bTalk", false);
  PositionMgr* spots = VariableMgr::posmgr.get();
  Journey(spots ? spots->MorningPosObj(Record().ClassNo, Record().AttendNo) : nullptr, kWalk, false, true);
  return Enter(State::Morning);
}

// Ends a timed state and frees the student for the schedule. In state 0 it returns at once, so a
// timer that fires after the state was already reset changes nothing.
void GirlAI::SetAINormal() {
  if (state == 0) return;
  LockPlayerFlag = false;
  for (const char* flag : {"bClub", "shock", "bTalk"}) anim_params::SetBool(anim.get(), flag, false);
  anim_params::SetSit(anim.get(), false);
  TaskCount = 0;
  state = 0;
}

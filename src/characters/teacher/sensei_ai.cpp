/*
 * Drives a teacher by one state number that the State_ methods change and OnFrame reads. Create
 * must run first: it fills the references that the warps, walks and reactions use, and OnFrame
 * does nothing while aiEngine is null. Each frame weighs a threatening player first, then a
 * corpse, then the timetable. Walks go through Journey, which refuses to break off a talk,
 * greeting, fight or call. Greetings and calls end in SetAINormal, after which the timetable can
 * pick a walk again.
 */
#include "characters/teacher/sensei_ai.h"

#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "characters/anim/npc_animation_event.h"
#include "characters/anim/npc_clips.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/police_mgr.h"
#include "characters/position_mgr.h"
#include "characters/student/record_access.h"
#include "core/day/game_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

using State = SenseiAI::StateTypeSensei;
using Phase = GameMgr::State;

bool Is(int state, State s) { return state == static_cast<int>(s); }
PositionMgr* Spots() { return VariableMgr::posmgr.get(); }

// When there is no agent or its Warp fails, the transform is set directly, so the body still
// reaches the spot.
void Place(engine::Object& self, engine::NavMeshAgent* nav, engine::Vec3 at, engine::Quat rotation) {
  self.transform().SetRotation(rotation);
  if (!nav || !nav->Warp(at)) self.transform().SetPosition(at);
}

}  // namespace

const StudentData& SenseiAI::Record() const { return VariableMgr::StudentDataList.at(m_Index); }
engine::Transform* SenseiAI::GetTransHead() const { return TransHead ? &TransHead->transform() : nullptr; }
// Covers 5 to 9: talk, the two greetings, fight and phone. The test rests on the enum order;
// ShitaiMove at 10 falls outside, so a teacher walking to a corpse can still start a fight.
bool SenseiAI::IsAct() const {
  return state >= static_cast<int>(State::Talk) && state <= static_cast<int>(State::Phone);
}

// m_Index is set before anything else because Record looks up the student list by it.
void SenseiAI::Create(int no) {
  m_Index = no;
  aiEngine = object().GetComponent<AIEngine>();
  VariableMgr::StudentCreateFlag.at(no) = true;
  m_NpcModel = object().GetComponentInChildren<NpcModel>();
  if (m_NpcModel) {
    engine::Object& body = m_NpcModel->Create(object(), 0);
    if (&body != &object()) NpcAnimationEvent::Attach(body, npc_clips::kTeacherEvents);
    anim = m_NpcModel->GetAnimator();
    if (engine::Transform* head = m_NpcModel->GetHeadTransform()) TransHead = &head->object();
  }
  nav = object().GetComponent<engine::NavMeshAgent>();
  const StudentData& record = Record();
  if (aiEngine) {
    // Needs the animator found above, so the body has to be built first.
    aiEngine->anim = anim;
    aiEngine->SetTargetObj(Spots() ? Spots()->GetSenseiStaffRoomObj(record.StudentNo) : nullptr);
    aiEngine->SetNode(AIEngine::Node::Stop);
  }
  m_Weapon = object().GetComponentInChildren<SenseiWeapon>();
  if (auto* parts = object().GetComponentInChildren<NpcPartsScript>()) {
    parts->SetStyle(record.meganeno, record.hatno, record.bodyno, record.HairNo, record.HairColor);
    parts->Create(record.HairNo, record.GenderNo);
  }
  if (auto* face = object().GetComponentInChildren<NpcFaceTexChange>()) face->SetFace(record.FaceNo);
  if (SaveData::GameMode == 1) people_record::SetHome(m_Index, false);
  if (Spots()) HomeObj = Spots()->AppearObj(m_Index);
}

void SenseiAI::WarpStartPos() {
  if (engine::Object* chair = Spots() ? Spots()->GetSenseiStaffRoomObj(Record().StudentNo) : nullptr)
    Place(object(), nav.get(), chair->transform().position(), engine::FromEuler(0, 180, 0));
}

void SenseiAI::WarpHomePos() {
  if (HomeObj) Place(object(), nav.get(), HomeObj->transform().position(), HomeObj->transform().rotation());
}

void SenseiAI::WarpSavePos() {
  const auto [at, rotation] = people_record::SavedPose(m_Index, HomeObj.get());
  Place(object(), nav.get(), at, rotation);
}

void SenseiAI::InitFlag() {
  LockPlayerFlag = false;
  state = 0;
}

void SenseiAI::InitAnimation() {
  anim_params::SetSit(anim.get(), false);
  anim_params::SetFloat(anim.get(), "speed", 0);
}

// Leaves the engine's node alone; the next Journey sets it. State 0 matches no walk, so Timetable
// can start the phase's walk anew even if the teacher was already on it before the interruption.
void SenseiAI::SetAINormal() {
  if (state == 0) return;
  LockPlayerFlag = false;
  anim_params::SetSit(anim.get(), false);
  state = 0;
}

// Timetable asks for the same walk frame after frame, so the first test lets the order through
// once and keeps it from restarting. The state changes even with a null target or no engine, so a
// missing spot isn't tried again on the next frame.
bool SenseiAI::Journey(State s, engine::Object* target, bool sit, bool snap) {
  if (Is(state, s) || IsAct()) return false;
  if (aiEngine) {
    aiEngine->SetSpeed(kSpeed);
    aiEngine->SetSitFlag(sit);
    aiEngine->SetPosFlag(snap);
    aiEngine->SetTargetObj(target);
    aiEngine->SetNode(AIEngine::Node::GotoMove);
  }
  state = static_cast<int>(s);
  return true;
}

bool SenseiAI::State_GoStaffRoom() {
  return Journey(State::GotoStaffRoom, Spots() ? Spots()->GetSenseiStaffRoomObj(Record().StudentNo) : nullptr,
                 true, true);
}
bool SenseiAI::State_GoClassRoom() {
  return Journey(State::GotoClassRoom, Spots() ? Spots()->GetSenseiObj(Record().StudentNo) : nullptr, false,
                 true);
}
bool SenseiAI::State_GoHome() { return Journey(State::GoHome, HomeObj.get(), false, false); }
bool SenseiAI::State_GoEat() {
  return Journey(State::Eat, Spots() ? Spots()->GetSenseiEatObj(Record().StudentNo) : nullptr, true, true);
}
bool SenseiAI::State_ShitaiMove() {
  if (!ai.ShitaiObj) return false;
  return Journey(State::ShitaiMove, ai.ShitaiObj.get(), false, false);
}

// Unlike Journey this doesn't test IsAct, so a talk or greeting can replace another reaction, a
// fight included; only a repeat of the same state is refused.
bool SenseiAI::Reaction(State s) {
  if (Is(state, s)) return false;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  state = static_cast<int>(s);
  return true;
}

bool SenseiAI::State_Talk() { return Reaction(State::Talk); }

bool SenseiAI::State_ToOhayou() {
  if (!Reaction(State::Hello)) return false;
  anim_params::SetTrigger(anim.get(), "ohayou");
  Invoke(&SenseiAI::SetAINormal, kGreetingSeconds);
  return true;
}

bool SenseiAI::State_ByeBye() {
  if (!Reaction(State::ByeBye)) return false;
  anim_params::SetTrigger(anim.get(), "byebye");
  Invoke(&SenseiAI::SetAINormal, kGreetingSeconds);
  return true;
}

// Refused during any act, a running fight included, so the call OnFrame makes on each frame of
// threat adds no second mark and doesn't restart the chase.
bool SenseiAI::State_Fight() {
  if (IsAct()) return false;
  Exclaim();
  if (aiEngine) {
    aiEngine->SetAttackDistance(1, 0.5f, 0.5f);
    aiEngine->SetNode(AIEngine::Node::Chase);
  }
  state = static_cast<int>(State::Fight);
  return true;
}

// Tests only for a running call, since IsAct would also refuse the step from Fight to Phone that
// OnFrame makes when the player escapes.
bool SenseiAI::State_Phone() {
  if (Is(state, State::Phone)) return false;
  Exclaim();
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  anim_params::SetTrigger(anim.get(), "PhoneTrigger");
  Invoke(&SenseiAI::SetAINormal, kPhoneSeconds);
  state = static_cast<int>(State::Phone);
  return true;
}

void SenseiAI::OnFrame(float dt) {
  (void)dt;
  if (!aiEngine) return;  // not set up by the spawner
  // At its classroom spot a teacher gives the lesson.
  anim_params::SetBool(anim.get(), "bTeach",
                       Is(state, State::GotoClassRoom) && aiEngine->GetNode() == AIEngine::Node::Goal);
  if (Is(state, State::GoHome)) {
    // On the way home a teacher sees nothing more.
    if (HomeObj && engine::Distance(transform().position(), HomeObj->transform().position()) < kHomeReach) {
      people_record::SetHome(m_Index, true);
      game().Destroy(object());
    }
    return;
  }
  ai.Cal(transform());
  ReactFrame();
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::Transform* head = GetTransHead();
  // This branch returns while the threatening player is in sight, so the escape and death tests
  // below run only on frames when the threat isn't seen.
  if (player && head &&
      (player->IsBlood() || player->IsGrabGun() || player->IsGrabWepon() || player->IsGrabHuman()) &&
      ai.IsLockPlayer(*head, kThreatEye)) {
    State_Fight();
    LockPlayerFlag = true;
    return;
  }
  if (LockPlayerFlag && Is(state, State::Fight) && player) {
    if (ai.PlayerDistance > kEscapeDistance) {
      State_Phone();
      LockPlayerFlag = false;
      return;
    }
    if (player->IsDead()) {
      SetAINormal();
      LockPlayerFlag = false;
      return;
    }
  }
  if (!LockPlayerFlag && head && ai.IsLockShitai(*head, kCorpseEye)) State_ShitaiMove();
  // Journey doesn't protect ShitaiMove, so without this return the timetable would call the
  // teacher back from the corpse to its lesson or seat.
  if (LockPlayerFlag || Is(state, State::ShitaiMove)) return;
  Timetable();
}

// The breaks and home room start no walk, so the teacher keeps the state it had: one in
// GotoClassRoom when Break1 begins stays in it.
void SenseiAI::Timetable() {
  switch (GameMgr::GetTimeState()) {
    case Phase::Morning:
    case Phase::Club:
      State_GoStaffRoom();
      break;
    case Phase::Attendance:
    case Phase::Lesson1:
    case Phase::Lesson2:
    case Phase::Lesson3:
    case Phase::Lesson4:
    case Phase::Lesson5:
      State_GoClassRoom();
      break;
    case Phase::Lunch:
      State_GoEat();
      break;
    case Phase::ReturnHome:
      State_GoHome();
      break;
    case Phase::Break1:
    case Phase::Break2:
    case Phase::Break4:
    case Phase::HomeRoom:
    case Phase::Defalut:
      break;
  }
}

void SenseiAI::OnTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != "LookShitai") return;
  PoliceMgr* police = VariableMgr::policeMgr.get();
  if (!police || !police->IsAppear(m_Index)) State_Phone();
}

void SenseiAI::OnDestroy() {
  // A killed character keeps its create flag, while one that went home gives it back. The range
  // test guards the index used below.
  if (m_Index >= 0 && m_Index < VariableMgr::kCharacterSlots && !people_record::Killed(m_Index))
    VariableMgr::StudentCreateFlag[m_Index] = false;
}

bool SenseiAI::OnMessage(std::string_view name, std::string_view argument) {
  if (name == "PhoneAppearAnimation") {
    PhoneAppear();
  } else if (name == "AnimationPhone") {
    PhoneCall();
  } else if (name == "AttackAnimation") {
    if (argument == "start") Strike();
  } else if (name == "SetAINormal") {
    SetAINormal();
  } else if (name != "ByeByeAnimation" && name != "OhayouAnimation" && name != "AnimAttackStart") {
    return false;
  }
  return true;
}

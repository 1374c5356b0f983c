// A student's set-up, placements, costume changes and clip events.
#include "characters/student/girl_ai.h"

#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "characters/anim/npc_animation_event.h"
#include "characters/anim/npc_clips.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/position_mgr.h"
#include "characters/spots/student_chair.h"
#include "characters/student/record_access.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

// Sets up a student from its character record and carries it through placement, costume changes
// and clip events. Create comes first: it fills the slot number that Record() looks up by, then
// the body, seat, home and club spot that the Warp methods read later. Rebuild replaces the body
// and passes its animator on, Dress puts hair, face and carried item on it, and a costume change
// runs both again, Dress after a short delay. OnMessage turns named events into strikes, dropped
// items, voices and state changes.
constexpr float kSetHairDelay = 0.1f;
constexpr int kYardGridEvery = 5;
// Slot 0 stands here; higher slots step away toward lower x and lower z.
constexpr engine::Vec3 kYardGridCorner{-47, 0.68f, 22};
constexpr float kYardGridRowDepth = 2.8f;

// The five students with voices: greeting and farewell entries by seat number.
struct Voice {
  int student_no;
  bool boy;
  int entry;
};
constexpr Voice kVoices[] = {{86, true, 1}, {88, false, 3}, {95, true, 2}, {98, true, 0}, {99, false, 1}};

// The getters of the club spots, by club number.
engine::Object* ClubSpot(const PositionMgr& spots, int club, int index) {
  using Getter = engine::Object* (PositionMgr::*)(int) const;
  // The position in this table is the club number, so its order has to match ClubCostume's table:
  // entry 9 is kendo here and costume 11 there.
  constexpr Getter kGetters[PositionMgr::kClubs] = {
      &PositionMgr::ClubSwimObj,     &PositionMgr::ClubSoccerObj,  &PositionMgr::ClubVolleyObj,
      &PositionMgr::ClubComputerObj, &PositionMgr::ClubBasketObj,  &PositionMgr::ClubTennisObj,
      &PositionMgr::ClubMusicObj,    &PositionMgr::ClubLibraryObj, &PositionMgr::ClubSienceObj,
      &PositionMgr::ClubKendoObj,    &PositionMgr::ClubArtObj,     &PositionMgr::ClubGardenObj};
  // The range test guards the table lookup; a club number outside it, such as -1 for no club,
  // yields null, which the callers take as no club spot.
  return club >= 0 && club < PositionMgr::kClubs ? (spots.*kGetters[club])(index) : nullptr;
}

}  // namespace

const StudentData& GirlAI::Record() const { return VariableMgr::StudentDataList.at(m_Index); }

engine::Transform* GirlAI::GetTransHead() const { return TransHead ? &TransHead->transform() : nullptr; }

int GirlAI::ClubCostume(int club) {
  constexpr int kCostumes[PositionMgr::kClubs] = {
      5, 6, 6, kNoClubCostume, 6, 6, kNoClubCostume, kNoClubCostume, kNoClubCostume, 11, 7, 7};
  return club >= 0 && club < PositionMgr::kClubs ? kCostumes[club] : kNoClubCostume;
}

// Ten columns one unit apart, with a new row every ten slots by integer division. Slot 25 is
// column 5 of row 2: x = -47 - 5 = -52, z = 22 - 2 * 2.8 = 16.4. WarpStartPos sends only multiples
// of five here, so columns 0 and 5 are the ones it fills.
engine::Vec3 GirlAI::YardGridPosition(int slot) {
  return kYardGridCorner - engine::Vec3{static_cast<float>(slot % 10), 0, kYardGridRowDepth * (slot / 10)};
}

// The order matters: aiEngine is fetched before Rebuild, which hands it the new animator, and
// m_Index is set before Record() is first used. Without a position manager the student is still
// built, but seat, home and club spot stay unset.
void GirlAI::Create(int no, int WeaponNo, int cosNo) {
  aiEngine = object().GetComponent<AIEngine>();
  m_Index = no;
  // Marks the slot as having a live student; OnDestroy takes the mark away again.
  VariableMgr::StudentCreateFlag.at(no) = true;
  const StudentData& record = Record();
  weapon_no = WeaponNo;
  Rebuild(cosNo);
  nav = object().GetComponent<engine::NavMeshAgent>();
  PositionMgr* spots = VariableMgr::posmgr.get();
  engine::Object* seat = spots ? spots->GetSeatObj(record.StudentNo) : nullptr;
  if (aiEngine) {
    aiEngine->SetTargetObj(seat);
    aiEngine->SetNode(AIEngine::Node::Stop);
  }
  if (seat) {
    MyChair = seat->GetComponent<StudentChair>();
    SeatPos = seat->transform().position();
  }
  Dress();
  if (spots) HomeObj = spots->AppearObj(no);
  ClubNo = record.ClubNo;
  // Has to follow the ClubNo assignment, because it copies that number into the animator.
  InitAnimation();
  ClubObj = spots ? ClubSpot(*spots, ClubNo, record.ClubIndex) : nullptr;
}

void GirlAI::Rebuild(int costume) {
  m_NpcModel = object().GetComponentInChildren<NpcModel>();
  if (m_NpcModel) {
    engine::Object& body = m_NpcModel->Create(object(), costume);
    // A body that is an object of its own gets the student's clip events attached; when the model
    // returns the student's own object, nothing is added here.
    if (&body != &object()) NpcAnimationEvent::Attach(body, npc_clips::kStudentEvents);
    anim = m_NpcModel->GetAnimator();
    if (engine::Transform* head = m_NpcModel->GetHeadTransform()) TransHead = &head->object();
  }
  // The node machine holds its own reference to the animator, which would still point at the
  // previous body's after a costume change.
  if (aiEngine) aiEngine->anim = anim;
  // ChangeCostume compares against this stored number to tell whether there is anything to change.
  people_record::StoreCostume(m_Index, Record().GenderNo != 0, costume);
}

// Hair, face and the item holder of the body now worn; the carried item goes on it.
void GirlAI::Dress() {
  const StudentData& record = Record();
  if (auto* parts = object().GetComponentInChildren<NpcPartsScript>()) {
    parts->SetStyle(record.meganeno, record.hatno, record.bodyno, record.HairNo, record.HairColor);
    parts->Create(record.HairNo, record.GenderNo);
  }
  if (auto* face = object().GetComponentInChildren<NpcFaceTexChange>()) face->SetFace(record.FaceNo);
  m_Weapon = object().GetComponentInChildren<StudentWeapon>();
  // An item is made only when the holder has a different one, so dressing the same body twice does
  // not duplicate it. With weapon_no 0 the holder is left as it is.
  if (m_Weapon && weapon_no != 0 && m_Weapon->GetNo() != weapon_no) m_Weapon->CreateItem(weapon_no);
}

// Asking for the costume already on record does nothing, so callers may repeat the request.
// Otherwise the new body's animator needs its parameters set again, and m_Weapon is looked up
// afresh only when the delayed SetHair runs.
void GirlAI::ChangeCostume(int no) {
  if (no == people_record::Costume(m_Index, Record().GenderNo != 0)) return;
  WeaponNoBuf = weapon_no;
  Rebuild(no);
  InitAnimation();
  Invoke(&GirlAI::SetHair, kSetHairDelay);
}

void GirlAI::SetHair() { Dress(); }

// A club without a costume of its own leaves the student dressed as before: club 3 gives
// kNoClubCostume, while club 0 changes to costume 5.
void GirlAI::SetClubCostume() {
  if (const int costume = ClubCostume(ClubNo); costume != kNoClubCostume) ChangeCostume(costume);
}

namespace {

// Warps by the agent, so it stays on the walkable surface. False when the
// surface is nowhere near; without an agent the object is simply put there.
bool Place(engine::Object& self, engine::NavMeshAgent* nav, engine::Vec3 at, engine::Quat rotation) {
  // The rotation is applied even when the warp below fails, so a caller that falls back to another
  // place has to set it again, as a second call to Place does.
  self.transform().SetRotation(rotation);
  if (nav) return nav->Warp(at);
  self.transform().SetPosition(at);
  return true;
}

}  // namespace

void GirlAI::WarpStartPos() {
  // Slots 0, 5, 10 and so on go to the yard grid, all facing the same way; the rest start at their
  // seats, or stay where they are if no seat is found.
  if (m_Index % kYardGridEvery == 0) {
    Place(object(), nav.get(), YardGridPosition(m_Index), engine::FromEuler(0, 180, 0));
    return;
  }
  PositionMgr* spots = VariableMgr::posmgr.get();
  if (engine::Object* seat = spots ? spots->GetSeatObj(Record().StudentNo) : nullptr)
    Place(object(), nav.get(), seat->transform().position(), seat->transform().rotation());
}

void GirlAI::WarpHomePos() {
  // Without a home spot the student neither moves nor has its home flag cleared below.
  if (!HomeObj) return;
  Place(object(), nav.get(), HomeObj->transform().position(), HomeObj->transform().rotation());
  if (SaveData::GameMode == 1) people_record::SetHome(m_Index, false);
}

// The fallback to home can run only with a navigation agent, since Place reports success whenever
// there is none.
void GirlAI::WarpSavePos() {
  const auto [at, rotation] = people_record::SavedPose(m_Index, HomeObj.get());
  // A pose saved off the walkable surface goes to its nearest point, or failing that home.
  if (!Place(object(), nav.get(), at, rotation) && HomeObj)
    Place(object(), nav.get(), HomeObj->transform().position(), HomeObj->transform().rotation());
}

void GirlAI::WarpClubPos() {
  if (ClubObj) Place(object(), nav.get(), ClubObj->transform().position(), ClubObj->transform().rotation());
}

// State 0 is StateType::Normal. DeadFlag is not touched, so this does not bring a dead student
// back.
void GirlAI::InitFlag() {
  ShockFlag = false;
  LockPlayerFlag = false;
  state = 0;
}

void GirlAI::InitAnimation() {
  for (const char* flag : {"shock", "bTalk", "bClub"}) anim_params::SetBool(anim.get(), flag, false);
  anim_params::SetSit(anim.get(), false);
  anim_params::SetInteger(anim.get(), "ClubNo", ClubNo);
  anim_params::SetFloat(anim.get(), "speed", 0);
}

void GirlAI::OnDestroy() {
  // A killed student's slot keeps its create flag, so it still reads as created after the object
  // is gone. The range test comes first because m_Index is used as a plain array index.
  if (m_Index >= 0 && m_Index < VariableMgr::kCharacterSlots && !people_record::Killed(m_Index))
    VariableMgr::StudentCreateFlag[m_Index] = false;
}

void GirlAI::Strike(bool tackle) {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->attack(transform().position());
  EffectMgr* effects = VariableMgr::effectMgr.get();
  if (!effects) return;
  // The tackle's foot only pushes, so the player lets go of the ball; the hand strikes.
  engine::Object* limb = !m_Weapon ? nullptr
                         : tackle  ? m_Weapon->RightFootTrans.get()
                                   : m_Weapon->RightHandTrans.get();
  // With no item holder, or no such limb on it, the hit is centred on the student itself. The
  // object's name goes along as the source of the blow.
  effects->OnBlowCollision(object().name(), limb ? limb->transform() : transform(),
                           tackle ? kTacklePower : kStrikePower);
}

// Returns true for every name recognised here, even when nothing comes of it, as with
// FollowMeAnimation or an AttackAnimation whose argument is not "start"; false means the name is
// unknown to a student.
bool GirlAI::OnMessage(std::string_view name, std::string_view argument) {
  SoundMgr* sounds = VariableMgr::soundMgr.get();
  const engine::Vec3 at = transform().position();
  if (name == "TalkAnim") {
    anim_params::SetInteger(anim.get(), "TalkNo", game().random().Range(0, 4));
  } else if (name == "TackleAnimation") {
    Strike(true);
  } else if (name == "AttackAnimation") {
    if (argument == "start") Strike(false);
  } else if (name == "RelaseWeapon") {
    // weapon_no doubles as the index into DropWeponList, where 0 stands for empty hands, so entry
    // 0 is never dropped.
    if (weapon_no != 0 && weapon_no < static_cast<int>(DropWeponList.size()) && m_Weapon) {
      const engine::Transform* item = m_Weapon->GetTransformObj();
      // The dropped copy is spawned before DeleteItem because it takes its pose from the item
      // still in the hand.
      game().Instantiate(DropWeponList[weapon_no], item ? item->position() : at,
                         item ? item->rotation() : transform().rotation());
      m_Weapon->DeleteItem();
      // Clearing the number makes a repeated event drop nothing and keeps a later Dress from
      // handing the item back.
      weapon_no = 0;
    }
  } else if (name == "OhayouAnimation" || name == "ByeByeAnimation") {
    if (!sounds || m_Index < 0) return true;
    const bool hello = name == "OhayouAnimation";
    for (const Voice& v : kVoices) {
      // Matched by the record's StudentNo, not by the slot m_Index. Student 88, a girl with entry
      // 3, greets with Clip_ohayou[3] and says goodbye with Clip_bye[3]; a student not in the
      // table stays silent.
      if (v.student_no != Record().StudentNo) continue;
      const auto& line = hello ? (v.boy ? sounds->Clip_ohayou_boy : sounds->Clip_ohayou)
                               : (v.boy ? sounds->Clip_bye_boy : sounds->Clip_bye);
      // Straight to the mixer: the sound-effects switch does not silence a student's voice.
      auto* audio = game().Get<engine::audio::AudioSystem>();
      // A clip list that is too short or has an empty entry means silence, not an error.
      if (audio && v.entry < static_cast<int>(line.size()) && line[v.entry])
        audio->PlayAtPoint(line[v.entry], at);
    }
  } else if (name == "KickBall") {
    KickClubBall();
  } else if (name == "FollowMeAnimation") {
  } else if (name == "SetAINormal") {
    SetAINormal();
  } else if (name == "ShockRun_Home") {
    ShockRun_Home();
  } else {
    return false;
  }
  return true;
}

/*
 * Finds whom the player can talk to and starts the talk. The physics step gathers the people's
 * colliders within reach and passes the newcomers to Touch, which picks a talk kind and a head by
 * tag and AI component and lets DispArrow hang a prompt there. From then on the partner, the
 * prompt and TalkCollisionF are shared state: OnFrame drops them when the partner goes too far or
 * turns unwilling, and OnTalk needs them to send the partner into its talk state.
 */
#include "player/talk/player_talk.h"

#include <string>

#include "characters/people.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "core/language/language_manager.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "player/talk/talk_options.h"
#include "player/tps_player.h"

namespace {

bool English() { return LanguageManager::mLanguage == Language::English; }

// An index outside the student table yields an empty name, so Label still builds a prompt with the
// number alone.
std::string SlotName(int slot) {
  if (slot < 0 || slot >= VariableMgr::kCharacterSlots) return {};
  return VariableMgr::StudentDataList[static_cast<size_t>(slot)].Name;
}

// Falls back to the object's own transform when the AI is absent or has no head, so the result can
// be dereferenced and the prompt then hangs from the object's origin.
template <class T>
engine::Transform* HeadOf(engine::Object& o) {
  const T* ai = o.GetComponent<T>();
  engine::Transform* head = ai ? ai->GetTransHead() : nullptr;
  return head ? head : &o.transform();
}

}  // namespace

void PlayerTalk::OnPhysicsStep(float) {
  const auto* world = game().Get<engine::PhysicsWorld>();
  if (!world) return;
  const std::vector<engine::Collider*> now =
      world->OverlapSphere(transform().position(), kReach, engine::LayerMask::Of(engine::Layers::kPeople));
  // The new list is built beside the old one, since Touch must be decided against the last step.
  // Someone who stays in reach is in both lists and causes no second touch; someone who left for
  // one step counts as new again.
  std::vector<engine::Ref<engine::Collider>> touched;
  for (engine::Collider* c : now) {
    touched.emplace_back(c);
    bool before = false;
    for (const auto& t : touching_) before = before || t.get() == c;
    // A touch is its first step in reach.
    if (!before) Touch(*c);
  }
  touching_ = std::move(touched);
}

// A touch turned down here is still recorded in touching_, so a person who was staring, or met
// during a talk, gets no prompt until they leave the reach and come back.
void PlayerTalk::Touch(engine::Collider& other) {
  if (const TPSPlayer* player = VariableMgr::PlayerScript.get(); player && player->IsTalk()) return;
  engine::Object& o = other.object();
  engine::Transform* head = nullptr;
  TalkKind kind = TalkKind::Student;
  if (o.tag() == "Enemy") {
    if (const auto* student = o.GetComponent<GirlAI>()) {
      if (student->IsLook() || student->IsShock()) return;
      kind = TalkKind::Student, head = HeadOf<GirlAI>(o);
    } else if (const auto* teacher = o.GetComponent<SenseiAI>()) {
      if (teacher->IsLook()) return;
      kind = TalkKind::Teacher, head = HeadOf<SenseiAI>(o);
    } else if (o.GetComponent<NpcAI>()) {
      kind = TalkKind::Resident, head = HeadOf<NpcAI>(o);
    } else if (o.GetComponent<ClubLeaderAI>()) {
      kind = TalkKind::ClubLeader, head = HeadOf<ClubLeaderAI>(o);
    } else if (const auto* officer = o.GetComponent<KeisatsuAI>()) {
      if (officer->IsLook()) return;
      kind = TalkKind::Police, head = HeadOf<KeisatsuAI>(o);
    } else {
      return;
    }
  } else if (o.tag() == "Senpai" && o.GetComponent<SenpaiAI>()) {
    kind = TalkKind::Senior, head = HeadOf<SenpaiAI>(o);
  } else if (o.tag() == "Neko" && o.GetComponent<CatAI>()) {
    // The cat shares the student's kind, and with it the student's options and panel.
    kind = TalkKind::Student, head = HeadOf<CatAI>(o);
  } else {
    return;
  }
  DispArrow(o, *head, static_cast<int>(kind));
}

// Student 7 named Hana reads "(Y) Hana  No.7". A partner with none of the listed components, such
// as one with just SenpaiAI, gets the general talk text.
std::string PlayerTalk::Label(const engine::Object& partner) {
  const bool english = English();
  if (const auto* student = partner.GetComponent<GirlAI>())
    return "(Y) " + SlotName(student->GetIndex()) + "  No." + std::to_string(student->GetIndex());
  if (const auto* teacher = partner.GetComponent<SenseiAI>())
    return "(Y) " + SlotName(teacher->GetIndex()) + " No." + std::to_string(teacher->GetIndex());
  if (const auto* officer = partner.GetComponent<KeisatsuAI>())
    return (english ? "(Y) Police No." : "(Y) 警 员.") + std::to_string(officer->GetShitaiNo());
  if (const auto* leader = partner.GetComponent<ClubLeaderAI>())
    return "(Y) " + leader->GetClubName() + (english ? " Club Leader" : "俱乐部指挥者");
  if (const auto* resident = partner.GetComponent<NpcAI>()) return "(Y) " + resident->GetNpcName();
  if (partner.GetComponent<CatAI>()) return english ? "(Y) Cat" : "(Y) 猫";
  return english ? "(Y) Talk" : "(Y) 谈话";
}

// One prompt exists at a time, so the old one is destroyed before its reference is overwritten.
// The new one is parented to the head to move along with it.
void PlayerTalk::DispArrow(engine::Object& obj, engine::Transform& trans, int Index) {
  if (StudentArrowObj) game().Destroy(*StudentArrowObj);
  UIIndex = Index;
  engine::Object& arrow =
      game().Instantiate(ArrowObj, trans.position() + trans.up() * kArrowRaise, engine::kIdentity);
  arrow.transform().SetParent(&trans, true);
  StudentArrowObj = &arrow;
  TalkGirlObj = &obj;
  if (auto* text = arrow.GetComponentInChildren<engine::ui::Text>()) text->text = Label(obj);
  TalkCollisionF = true;
}

// Takes away the prompt alone. The partner stays set and OnFrame goes on watching the distance,
// but OnTalk refuses until a new prompt is up.
void PlayerTalk::DeleteArrow() {
  if (StudentArrowObj) game().Destroy(*StudentArrowObj);
  StudentArrowObj.reset();
}

void PlayerTalk::RemoveArrow() {
  DeleteArrow();
  TalkCollisionF = false;
  TalkGirlObj.reset();
}

// Keep this in step with the refusals in Touch: a person let in there but unwilling here would
// lose the prompt at the next frame.
bool PlayerTalk::Unwilling(const engine::Object& partner) {
  if (const auto* student = partner.GetComponent<GirlAI>()) return student->IsLook() || student->IsShock();
  if (const auto* teacher = partner.GetComponent<SenseiAI>()) return teacher->IsLook();
  if (const auto* officer = partner.GetComponent<KeisatsuAI>()) return officer->IsLook();
  return false;
}

void PlayerTalk::OnFrame(float) {
  engine::Object* partner = TalkGirlObj.get();
  if (!partner) {
    TalkCollisionF = false;
    return;
  }
  if (!TalkCollisionF) return;
  // The limit is wider than the reach, so a partner who steps back from 0.8 to 2 keeps the prompt,
  // and one at the edge does not make it flicker.
  if (engine::Distance(partner->transform().position(), transform().position()) > kKeepDistance ||
      Unwilling(*partner))
    RemoveArrow();
}

// The first matching AI component takes the talk. The prompt and the partner are not cleared here,
// so the partner can still be asked for through GetTalkingObj afterwards.
bool PlayerTalk::OnTalk() {
  if (!TalkCollisionF || !StudentArrowObj) return false;
  engine::Object* partner = TalkGirlObj.get();
  if (!partner) {
    TalkCollisionF = false;
    return false;
  }
  if (auto* student = partner->GetComponent<GirlAI>())
    student->State_Talk();
  else if (auto* senior = partner->GetComponent<SenpaiAI>())
    senior->State_Talk();
  else if (auto* teacher = partner->GetComponent<SenseiAI>())
    teacher->State_Talk();
  else if (auto* cat = partner->GetComponent<CatAI>())
    cat->State_Talk();
  else if (auto* leader = partner->GetComponent<ClubLeaderAI>())
    leader->State_Talk();
  else if (auto* resident = partner->GetComponent<NpcAI>())
    resident->State_Talk();
  else if (auto* officer = partner->GetComponent<KeisatsuAI>())
    officer->State_Talk();
  else
    return false;
  return true;
}

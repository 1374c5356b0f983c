// A student's reactions: staring at an armed player, and the shock at a body
// carried, the gun or a corpse, after which the student runs home and reports.
#include "characters/body/npc_model.h"
#include "characters/people.h"
#include "characters/student/girl_ai.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

constexpr float kCorpseLookDistance = 20;  // a corpse farther off is not looked at
constexpr float kMarkerAboveHead = 0.5f;

// The exclamation marker over the head of a student who stares at an armed player.
void Exclaim(engine::Transform* head) {
  if (MakerMgr* markers = VariableMgr::makerMgr.get(); markers && head)
    markers->Add(MakerMgr::kExclamation, *head, kMarkerAboveHead);
}

// On a student's body: each inverse-kinematics pass asks the student where to look.
class GirlHeadLook final : public engine::Component, public engine::AnimatorIK {
 public:
  engine::Ref<GirlAI> student;
  void OnAnimatorIK(engine::Animator& animator, int layer) override {
    (void)layer;
    if (student) student->LookAt(animator);
  }
};

}  // namespace

void GirlAI::WatchWithHead() {
  engine::Object* body = m_NpcModel ? m_NpcModel->model.get() : nullptr;
  if (body && !body->GetComponent<GirlHeadLook>()) body->AddComponent<GirlHeadLook>().student = this;
}

void GirlAI::LookAt(engine::Animator& animator) const {
  engine::Vec3 at;
  if (ShockFlag) {
    if (!(engine::Distance(ai.ShitaiPos, transform().position()) < kCorpseLookDistance)) return;
    at = ai.ShitaiPos;
  } else if (LockPlayerFlag && VariableMgr::PlayerScript) {
    at = VariableMgr::PlayerScript->GetHeadPosition();
  } else {
    return;
  }
  animator.SetLookAtWeight(1, 0.5f, 1, 0.3f, 0.5f);
  animator.SetLookAtPosition(at);
}

void GirlAI::ShockBy(engine::Vec3 at, int no) {
  ai.ShitaiPos = at;
  ai.ShitaiNo = no;
  State_Shock();
  ShockFlag = true;
  LockPlayerFlag = false;
  WatchWithHead();
}

void GirlAI::Reactions() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::Transform* head = GetTransHead();
  if (!player || !head) return;
  if (!LockPlayerFlag && player->IsGrabWepon() && ai.IsLockPlayer(*head, kPlayerEye)) {
    if (State_LockPlayer()) Exclaim(head);
    WatchWithHead();
  }
  // The sight keeps the corpse's place and slot itself.
  if (ai.IsLockShitai(*head, kCorpseEye)) ShockBy(ai.ShitaiPos, ai.ShitaiNo);
  if ((player->IsGrabHuman() || player->IsGrabGun()) && ai.IsLockPlayer(*head, kPlayerEye))
    ShockBy(player->transform().position(), kWitnessSlot);
}

void GirlAI::OnTriggerEnter(engine::Collider& other) {
  if (ShockFlag || !other.object().CompareTag("LookShitai")) return;
  int no = ai.ShitaiNo;
  if (auto* corpse = other.object().GetComponentInParent<DollObj>()) no = corpse->GetNo();
  ShockBy(other.transform().position(), no);
}

// A teacher's reactions: the exclamation mark, the blow that lands in a fight
// and the phone call that reports to the police, the last two at the moments
// the teacher's clips name.
#include "characters/ai/ai_engine.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/police/police_mgr.h"
#include "characters/teacher/sensei_ai.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

using State = SenseiAI::StateTypeSensei;
constexpr int kPhoneItem = 1;

// On a teacher's body: each inverse-kinematics pass asks the teacher where to look.
class SenseiHeadLook final : public engine::Component, public engine::AnimatorIK {
 public:
  engine::Ref<SenseiAI> teacher;
  void OnAnimatorIK(engine::Animator& animator, int layer) override {
    (void)layer;
    if (teacher) teacher->LookAt(animator);
  }
};

}  // namespace

void SenseiAI::LookAt(engine::Animator& animator) const {
  engine::Vec3 at;
  if (LockPlayerFlag && VariableMgr::PlayerScript)
    at = VariableMgr::PlayerScript->GetHeadPosition();
  else if (state == static_cast<int>(State::ShitaiMove) && ai.ShitaiObj)
    at = ai.ShitaiObj->transform().position();
  else
    return;
  animator.SetLookAtWeight(1, 0.5f, 1, 0, 0.5f);
  animator.SetLookAtPosition(at);
}

void SenseiAI::Strike() {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->attack(transform().position());
  EffectMgr* effects = VariableMgr::effectMgr.get();
  if (!effects) return;
  engine::Object* hand = m_Weapon ? m_Weapon->RightHandTrans.get() : nullptr;
  effects->OnBlowCollision(object().name(), hand ? hand->transform() : transform(), kBlowPower);
}

void SenseiAI::Exclaim() {
  if (MakerMgr* markers = VariableMgr::makerMgr.get())
    if (engine::Transform* head = GetTransHead()) markers->Add(MakerMgr::kExclamation, *head, kMarkerHeight);
}

void SenseiAI::PhoneAppear() {
  if (m_Weapon) m_Weapon->Create(kPhoneItem);
}

void SenseiAI::PhoneCall() {
  if (PoliceMgr* police = VariableMgr::policeMgr.get()) police->OnPolice(transform().position(), m_Index);
  if (m_Weapon) m_Weapon->Create(0);
}

void SenseiAI::ReactFrame() {
  // The look is asked for by the body, which a costume change may have replaced.
  if (LockPlayerFlag || state == static_cast<int>(State::ShitaiMove))
    if (engine::Object* body = m_NpcModel ? m_NpcModel->model.get() : nullptr;
        body && !body->GetComponent<SenseiHeadLook>())
      body->AddComponent<SenseiHeadLook>().teacher = this;
}

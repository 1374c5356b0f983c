// A teacher's reactions: the blow that lands in a fight, and the phone call
// that reports to the police.
#include <string>

#include "characters/ai/ai_engine.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/police/police_mgr.h"
#include "characters/teacher/sensei_ai.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

using State = SenseiAI::StateTypeSensei;
constexpr int kPhoneItem = 1;
constexpr float kBlowRadius = 0.35f;
constexpr float kBlowReach = 0.45f;  // ahead of the hand
constexpr float kBlowSeconds = 0.4f;

// The hit volume of a strike: it follows the striking hand for a moment and
// fells the player it touches, never the one who struck.
class TeacherBlow final : public engine::Component {
 public:
  std::string m_name;  // the striker's object name: colliders bearing it are ignored
  float pow = 1;
  float m_count = 0;
  engine::Ref<engine::Object> trans;

 private:
  void OnFrame(float dt) override {
    if (trans) transform().SetPosition(trans->transform().position());
    m_count += dt;
    if (m_count > kBlowSeconds) game().Destroy(object());
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.object().name() == m_name || !other.object().CompareTag("Player") || !(pow > 0)) return;
    if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->OnDead();
  }
};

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

bool SenseiAI::ClipsRaise(std::string_view event) const {
  if (!anim) return false;
  for (const auto& layer : anim->controller().layers())
    for (const auto& s : layer.states())
      if (s.clip)
        for (const auto& e : s.clip->events())
          if (e.operation == event) return true;
  return false;
}

void SenseiAI::Strike() {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->attack(transform().position());
  engine::Object* hand = m_Weapon ? m_Weapon->RightHandTrans.get() : nullptr;
  const engine::Transform& from = hand ? hand->transform() : transform();
  engine::Object& blow = game().Create("BlowCollision");
  // Turned the way the teacher faces, so the volume reaches ahead of the hand as the swing does.
  blow.transform().SetPose(from.position(), transform().rotation());
  auto& volume = blow.AddComponent<engine::SphereCollider>();
  volume.is_trigger = true;
  volume.radius = kBlowRadius;
  volume.center = {0, 0, kBlowReach};
  auto& hit = blow.AddComponent<TeacherBlow>();
  hit.m_name = object().name();
  hit.pow = kBlowPower;
  hit.trans = hand;
}

void SenseiAI::PhoneAppear() {
  if (m_Weapon) m_Weapon->Create(kPhoneItem);
}

void SenseiAI::PhoneCall() {
  if (PoliceMgr* police = VariableMgr::policeMgr.get()) police->OnPolice(transform().position(), m_Index);
  if (m_Weapon) m_Weapon->Create(0);
}

void SenseiAI::PhoneWithoutClip() {
  if (ClipsRaise("AnimationPhone")) return;
  Invoke(&SenseiAI::PhoneAppear, kPhoneOutSeconds);
  Invoke(&SenseiAI::PhoneCall, kPhoneCallSeconds);
}

void SenseiAI::ReactFrame() {
  // The node machine clears both of its strike counters in the frame it strikes.
  const bool beat = aiEngine && aiEngine->GetNode() == AIEngine::Node::Chase && aiEngine->count == 0 &&
                    aiEngine->delayCount == 0;
  if (beat && !strike_beat_ && state == static_cast<int>(State::Fight) && !ClipsRaise("AttackAnimation"))
    Strike();
  strike_beat_ = beat;
  // The look is asked for by the body, which a costume change may have replaced.
  if (LockPlayerFlag || state == static_cast<int>(State::ShitaiMove))
    if (engine::Object* body = m_NpcModel ? m_NpcModel->model.get() : nullptr;
        body && !body->GetComponent<SenseiHeadLook>())
      body->AddComponent<SenseiHeadLook>().teacher = this;
}

// The grab as the controller sees it: both hands onto the held body, letting
// go, and the throw that flings it back over the player's head.

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/ik.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "player/looks.h"
#include "player/reach/pick_point.h"
#include "player/tps_player.h"

namespace {

constexpr int kStrongGlasses = 3;
// A thrown body leaves backwards and upwards; strong arms throw five times as hard.
constexpr float kThrowUp = 0.5f;
constexpr float kThrowSpeed = 10;
constexpr float kStrongThrow = 5;
// The grab's hand targets, in the frame of the targets' parent before the chest.
constexpr engine::Vec3 kRightGrip{0.5f, 0, 0}, kLeftGrip{-0.5f, 0, 0};
constexpr engine::Vec3 kRightGripTurn{0, 0, -90}, kLeftGripTurn{0, 0, 90};

engine::FullBodyIK* SolverOf(engine::Animator* anim) {
  return anim ? anim->object().GetComponent<engine::FullBodyIK>() : nullptr;
}

}  // namespace

bool TPSPlayer::IsPush() const { return pickpont && pickpont->IsPush(); }

void TPSPlayer::OnPush() {
  if (pickpont) pickpont->OnPush();
}

void TPSPlayer::OnRelease() {
  if (!anim) return;
  PickFlag = false;
  StateWalk = 0;
  if (engine::FullBodyIK* ik = SolverOf(anim.get()))
    for (engine::IKEffector* hand : {&ik->right_hand(), &ik->left_hand()})
      hand->position_weight = hand->rotation_weight = 0;
  anim->SetBool("bPush", false);
  anim->SetBool("bPickUp", false);
  if (pickpont) pickpont->OnRelease();
}

void TPSPlayer::GrabIKPosition() {
  if (!anim) return;
  engine::Object& body = anim->object();
  engine::FullBodyIK* ik = SolverOf(anim.get());
  if (!ik) ik = &body.AddComponent<engine::FullBodyIK>();
  const struct {
    engine::IKEffector& effector;
    const char* target;
    engine::Vec3 at, turn;
  } hands[] = {{ik->right_hand(), "RightHand_IK", kRightGrip, kRightGripTurn},
               {ik->left_hand(), "LeftHand_IK", kLeftGrip, kLeftGripTurn}};
  for (const auto& hand : hands) {
    engine::Object* target = body.FindDeep(hand.target, true);
    if (!target) continue;
    target->transform().SetLocalEuler(hand.turn);
    target->transform().SetLocalPosition(hand.at);
    hand.effector.target = target;
    hand.effector.position_weight = hand.effector.rotation_weight = 1;
  }
}

void TPSPlayer::AnimNageru_Start() {
  if (engine::FullBodyIK* ik = SolverOf(anim.get()))
    for (engine::IKEffector* hand : {&ik->right_hand(), &ik->left_hand()})
      hand->position_weight = hand->rotation_weight = 0;
  bNageruF = true;
}

void TPSPlayer::AnimNageru_End() {
  if (IsPush()) {
    float speed = kThrowSpeed;
    if (looks::Megane() == kStrongGlasses || m_bBigMode) speed *= kStrongThrow;
    const engine::Vec3 away = engine::Normalized(-transform().forward()) + engine::Vec3(0, kThrowUp, 0);
    // Every part of the body flies, not only the one held.
    engine::Object* root = pickpont->GetPushObject();
    while (root->parent()) root = root->parent();
    for (auto* part : root->GetComponentsInChildren<engine::RigidBody>())
      part->AddForce(away * speed, engine::ForceMode::VelocityChange);
    if (VariableMgr::soundMgr) VariableMgr::soundMgr->go(transform().position());
  }
  bNageruF = false;
  OnRelease();
}

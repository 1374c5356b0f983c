// The weapon in hand: taking it with the weapon button, dropping and throwing
// it as a free object, the hand and foot pose on it, and the work of the
// attack clips at their key frames.

#include "core/props/drinks.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/ik.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/body/big_mode.h"
#include "player/camera/camera_mode.h"
#include "player/camera/orbit_cam.h"
#include "player/reach/pick_point.h"
#include "player/tps_player.h"
#include "player/weapons/item_wepon.h"
#include "player/weapons/player_bike.h"
#include "player/weapons/player_gun.h"
#include "player/weapons/player_weapon.h"
#include "player/weapons/weapon_data.h"
#include "player/weapons/weapon_effects.h"
#include "screens/edit_canvas.h"

namespace {

using namespace weapons;

constexpr float kButtonDrop = 0.5f;  // the weapon button lets go gently, backwards
constexpr float kGunRotationWeight = 0.8f;
constexpr int kKarateHeadband = 3;
constexpr float kHardBlow = 5, kBlow = 1;
// How each ball leaves the hand: forward and upward speeds.
constexpr float kVolleyForward = 12, kVolleyUp = 1;
constexpr float kBasketForward = 3, kBasketUp = 7.5f;
constexpr float kSoccerForward = 16, kSoccerUp = 7;

// A hand's target on the weapon, under the body's hand targets.
struct HandPose {
  // The angles are shared by both genders, while the local position differs; Place picks it by
  // GenderNo.
  engine::Vec3 euler, female, male;
};
constexpr HandPose kBigBoxRight{{-90, 0, -90}, {0.3f, 4.5f, 0}, {0.3f, 4.5f, 0}};
constexpr HandPose kBigBoxLeft{{-90, 0, 90}, {-0.3f, 4.5f, 0}, {-0.3f, 4.5f, 0}};
constexpr HandPose kGunRight{{-90, 0, -90}, {0.22f, 4.67f, 0}, {0.5f, 5.61f, 0}};
constexpr HandPose kGunLeft{{-90, 0, 90}, {-0.139f, 4.41f, 0.058f}, {0.09f, 5.09f, -0.27f}};

void Place(engine::Object* target, const HandPose& pose) {
  if (!target) return;
  target->transform().SetLocalEuler(pose.euler);
  target->transform().SetLocalPosition(SaveData::GenderNo == 0 ? pose.female : pose.male);
}

// Zero weights are how SetIK and RelaseWepon let go of a limb, leaving it to the animation.
void Weigh(engine::IKEffector& effector, float position, float rotation) {
  effector.position_weight = position;
  effector.rotation_weight = rotation;
}

// May be null, so each caller tests the result before playing a sound.
SoundMgr* Sounds() { return VariableMgr::soundMgr.get(); }

}  // namespace

void TPSPlayer::BindWeapons(engine::Object& root) {
  // The holder still points at the body being replaced, whose held model
  // stands until the frame ends: the weapon drops from there. Without a
  // holder yet there is nothing in hand to drop, and the weapon number waits
  // for the body.
  if (WeponNo != kEmpty && WeaponData) RelaseWepon(-transform().forward());
  engine::Object* body = anim ? &anim->object() : nullptr;
  // The holder and the IK are looked for under the new root first and added to the animated body
  // only if missing. With no animator either may stay null, which the methods using them check
  // for.
  WeaponData = root.GetComponentInChildren<PlayerWeapon>(true);
  if (!WeaponData && body) WeaponData = &body->AddComponent<PlayerWeapon>();
  ik = root.GetComponentInChildren<engine::FullBodyIK>(true);
  if (!ik && body) ik = &body->AddComponent<engine::FullBodyIK>();
  RightHand_IK = root.FindDeep("RightHand_IK", true);
  LeftHand_IK = root.FindDeep("LeftHand_IK", true);
}

// One button does both jobs: with something in hand it drops it, with empty hands it asks for the
// next weapon on the list.
void TPSPlayer::OnButtonWepon() {
  if (WeponNo != kEmpty) {
    RelaseWepon(-kButtonDrop * transform().forward());
    return;
  }
  StateWalk = 0;
  // Entry 0 of the list is never offered, so a list with fewer than two entries leaves the button
  // without effect.
  const int offered = static_cast<int>(DropWeponList.size()) - 1;
  if (offered < 1) return;
  // Cycles through 1 to offered: with three on offer, 0 gives 1, 2 gives 3, and 3 gives 3 % 3 + 1
  // = 1.
  ChengeWepon = ChengeWepon % offered + 1;
  if (anim) anim->SetBool("bPickUp", true);
  // Nothing is in hand yet at this point. The number is only handed to the pick point while the
  // pick-up animation is requested; WeponNo changes in SetWepon.
  if (pickpont) pickpont->SetPickUpNo(ChengeWepon);
  Global::PlaySe(game(), 0);
}

// Keeps the member, the animator and the save record on the same number. For kEmpty it stops
// there, so RelaseWepon has to remove the model and release the limbs itself.
void TPSPlayer::SetWepon(int no) {
  WeponNo = no;
  if (anim) {
    anim->SetInteger("WeponNo", no);
    // X with something that has no attack (the bag, the box) leaves its
    // request behind; the next weapon must not swing by itself.
    anim->ResetTrigger("SlashTrigger");
  }
  SaveData::WeponNo = no;
  if (no == kEmpty) return;
  // The model must exist before SetIK, which searches the player's children for the bicycle to
  // find its pedals.
  if (WeaponData) WeaponData->Create(no);
  // Footsteps go off while riding; RelaseWepon turns them back on when the bicycle is let go.
  if (no == kBicycle) SwitchFootStep(false);
  SetIK();
}

// Replaces the held model with a free copy moving at the given velocity. The button's drop, the
// ball throws and a change of body all come through here.
void TPSPlayer::RelaseWepon(engine::Vec3 velocity) {
  if (WeponNo == kEmpty) return;
  engine::Object* held = WeaponData ? WeaponData->WeaponObj.get() : nullptr;
  if (!held) {
    WeponNo = kEmpty;
    return;
  }
  // This and the gun test read WeponNo, so they must run before SetWepon clears it.
  if (WeponNo == kBicycle) SwitchFootStep(true);
  if (WeponNo == kGun && m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kMiddle);
  if (m_OrbitCom) m_OrbitCom->FollowBehind = false, m_OrbitCom->FollowRotationOffset = 0;
  engine::Object* dropped = nullptr;
  // The list may be shorter than the weapon number or have an empty entry; the weapon then leaves
  // the hand without a dropped copy.
  if (WeponNo < static_cast<int>(DropWeponList.size()) && DropWeponList[WeponNo])
    dropped = &game().Instantiate(DropWeponList[WeponNo], held->transform().position(),
                                  held->transform().rotation());
  // The copy takes its position and rotation from the held model, so the model is deleted only
  // after the copy is made.
  WeaponData->Delete();
  if (dropped)
    if (auto* body = dropped->GetComponent<engine::RigidBody>()) body->SetVelocity(velocity);
  if (anim) anim->SetBool("bPickUp", false);
  SetWepon(kEmpty);
  // SetWepon returns early for kEmpty without reaching SetIK, so hands and feet would stay pinned
  // to the old targets unless released here.
  if (ik)
    for (auto e : {engine::Effector::LeftHand, engine::Effector::RightHand, engine::Effector::LeftFoot,
                   engine::Effector::RightFoot})
      Weigh(ik->effector(e), 0, 0);
}

// Rebuilds the whole pose from nothing: targets are assigned again, all four limbs are released,
// and only what the current state needs is weighted. Calling it again is therefore harmless after
// a costume or weapon change.
void TPSPlayer::SetIK() {
  if (!ik) return;
  ik->right_hand().target = RightHand_IK;
  ik->left_hand().target = LeftHand_IK;
  for (auto e : {engine::Effector::LeftHand, engine::Effector::RightHand, engine::Effector::LeftFoot,
                 engine::Effector::RightFoot})
    Weigh(ik->effector(e), 0, 0);
  // A body still held keeps both hands on it.
  if (IsPush()) GrabIKPosition();
  // Comes after the grab, so a big box or a gun has the last word on the hands.
  switch (WeponNo) {
    case kBigBox:
      Weigh(ik->right_hand(), 1, 1);
      Weigh(ik->left_hand(), 1, 1);
      Place(RightHand_IK.get(), kBigBoxRight);
      Place(LeftHand_IK.get(), kBigBoxLeft);
      break;
    case kGun:
      Weigh(ik->right_hand(), 1, kGunRotationWeight);
      Weigh(ik->left_hand(), 1, kGunRotationWeight);
      Place(RightHand_IK.get(), kGunRight);
      Place(LeftHand_IK.get(), kGunLeft);
      // The gun also takes over the camera; RelaseWepon puts back the middle mode and stops the
      // following.
      if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kGun);
      if (m_OrbitCom) m_OrbitCom->FollowBehind = true, m_OrbitCom->FollowRotationOffset = 0;
      break;
    case kBicycle:
      // Position only: the feet stay on the pedals while their angle is left to the animation.
      Weigh(ik->left_foot(), 1, 0);
      Weigh(ik->right_foot(), 1, 0);
      if (auto* bike = object().GetComponentInChildren<PlayerBike>()) {
        ik->left_foot().target = bike->PedalL;
        ik->right_foot().target = bike->PedalR;
      }
      break;
    default:
      break;
  }
}

// A bullet counts whenever it lands, but any other hit counts only while AttackFlag is up. The
// player's own object is ignored.
void TPSPlayer::AttackHit(engine::Object* obj, engine::Vec3, bool bBullet) {
  if (!bBullet && !AttackFlag) return;
  if (!obj || obj == &object()) return;
  // A hit on a person has no effect through here: people react to the blow
  // volumes and to the weapon they see. Only a vending machine answers.
  if (auto* machine = obj->GetComponent<VendingMachine>()) machine->AddJuice();
}

// Opens the window in which blows count by switching on the attack volume and raising AttackFlag;
// AttackAnimation_End closes both.
void TPSPlayer::AttackAnimation_Start() {
  if (SoundMgr* sounds = Sounds()) sounds->attack(transform().position());
  if (auto* volume = object().GetComponentInChildren<PlayerAttack>()) volume->OnCollider();
  AttackFlag = true;
  // The request is cleared once the attack has begun, so it does not stay set in the animator.
  if (anim) anim->SetBool("bAttackFlag", false);
}

void TPSPlayer::AttackAnimation_End() {
  if (auto* volume = object().GetComponentInChildren<PlayerAttack>()) volume->OffCollider();
  AttackFlag = false;
}

void TPSPlayer::AnimGun_Start() {
  AttackFlag = true;
  if (SoundMgr* sounds = Sounds()) sounds->gun(transform().position());
  if (auto* gun = object().GetComponentInChildren<PlayerGun>()) gun->OnAttack();
}

// Either condition alone is enough, and they do not add up: headband 3, big mode or both give 5,
// anything else 1.
float TPSPlayer::LimbBlowPower(int megane, bool big_mode) {
  return megane == kKarateHeadband || big_mode ? kHardBlow : kBlow;
}

// The limb name must match one of the four strings exactly. Any other name, or a limb that is not
// set, still plays the sound but strikes nothing.
void TPSPlayer::Anim_AttackPK(std::string_view limb) {
  if (SoundMgr* sounds = Sounds()) sounds->attack(transform().position());
  const float power = LimbBlowPower(GetAccNo_Megane(), m_bBigMode);
  engine::Object* part = limb == "righthand"   ? rightHandObj.get()
                         : limb == "lefthand"  ? leftHandObj.get()
                         : limb == "rightfoot" ? rightFootObj.get()
                         : limb == "leftfoot"  ? leftFootObj.get()
                                               : nullptr;
  if (part) weapon_effects::Blow(object().name(), part->transform(), power);
}

// WeponThrowNo must be set beforehand to choose the ball; 0 or an unknown number throws nothing.
void TPSPlayer::ThrowBall() {
  switch (WeponThrowNo) {
    case 1:
      VolleyBall();
      break;
    case 2:
      BasketBall();
      break;
    case 3:
      SoccerBall();
      break;
    default:
      break;
  }
  // Cleared after use, so a further call does not throw again until a new number is set.
  WeponThrowNo = 0;
}

// A throw is an ordinary release with a larger velocity, so the hand, the animator and the save
// record are emptied just as in a drop. At 12 forward and 1 up the ball leaves almost level.
void TPSPlayer::VolleyBall() {
  if (SoundMgr* sounds = Sounds()) sounds->go(transform().position());
  RelaseWepon(kVolleyForward * transform().forward() + kVolleyUp * transform().up());
}

// With 7.5 up against 3 forward the ball leaves at about 68 degrees, a steep lob.
void TPSPlayer::BasketBall() {
  if (SoundMgr* sounds = Sounds()) sounds->go(transform().position());
  RelaseWepon(kBasketForward * transform().forward() + kBasketUp * transform().up());
}

// With 7 up against 16 forward the ball leaves at about 24 degrees, the fastest of the three
// throws.
void TPSPlayer::SoccerBall() {
  if (SoundMgr* sounds = Sounds()) sounds->hit(transform().position());
  RelaseWepon(kSoccerForward * transform().forward() + kSoccerUp * transform().up());
}

void TPSPlayer::AnimShovel() {
  // The object appears one unit ahead of the player if forward has unit length, and does not take
  // on the player's rotation.
  if (ShovelCollision)
    game().Instantiate(ShovelCollision, transform().position() + transform().forward(), engine::kIdentity);
}

void TPSPlayer::AnimMagic() {
  // Without an effect point the strike starts from the head, so the clip works on a body that has
  // none.
  const engine::Vec3 at = EffectPoint ? EffectPoint->transform().position() : GetHeadPosition();
  weapon_effects::IceStrike(at, transform().rotation());
  if (SoundMgr* sounds = Sounds()) sounds->fire(transform().position());
}

void TPSPlayer::AnimDrink_Start() {
  // Only the growing drink changes size, and it works as a switch: a second one brings the player
  // back to normal. Other drinks just play the sound.
  if (DrinkNo == kGrowingDrink) {
    BigMode* big = object().GetComponent<BigMode>();
    if (m_bBigMode) {
      if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kMiddle);
      if (big) big->SetNormalScale();
      m_bBigMode = false;
    } else {
      if (m_CameraMode) m_CameraMode->SetCameraMode(CameraMode::kLong);
      if (big) big->SetBigScale();
      // Move and LimbBlowPower read this flag too, so it also brings the faster walk and the
      // harder blow.
      m_bBigMode = true;
    }
  }
  if (SoundMgr* sounds = Sounds()) sounds->Drink(transform().position());
}

void TPSPlayer::OnBloodEffcet(engine::Vec3 position) {
  weapon_effects::BloodSlash(position, transform().rotation());
  if (SoundMgr* sounds = Sounds()) sounds->hit(position);
  // The effect and the sound above do not depend on the Blood setting; only this extra object
  // does.
  if (EditCanvas::Blood && BloodCollision) game().Instantiate(BloodCollision, position, engine::kIdentity);
}

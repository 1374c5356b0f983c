#pragma once
// The people whose state the day clock resets and the save stores. For now each
// holds its slot and its reset flags; the state machines come with the characters.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

// A student, girl or boy.
class GirlAI final : public engine::Component {
 public:
  int m_Index = 0;    // character slot 0..106
  int weapon_no = 0;  // the carried item, 0 none
  int state = 0;      // 0 Normal
  bool ShockFlag = false;
  bool LockPlayerFlag = false;
  engine::Ref<engine::Object> ClubObj;  // the student's spot at club time

  int GetWeaponNo() const { return weapon_no; }
  void InitFlag() {
    ShockFlag = false;
    LockPlayerFlag = false;
    state = 0;
  }
  void InitAnimation() {}
  void WarpClubPos() {
    if (ClubObj) transform().SetPose(ClubObj->transform().position(), ClubObj->transform().rotation());
  }
};

// A teacher.
class SenseiAI final : public engine::Component {
 public:
  int m_Index = 0;
  int state = 0;
  bool LockPlayerFlag = false;

  int GetIndex() const { return m_Index; }
  void InitFlag() {
    LockPlayerFlag = false;
    state = 0;
  }
  void InitAnimation() {}
};

// The senior student, tagged "Senpai".
class SenpaiAI final : public engine::Component {
 public:
  int state = 0;
  void InitFlag() { state = 0; }
};

// A corpse, the root of a ragdoll tagged "doll".
class DollObj final : public engine::Component {
 public:
  int No = 0;  // the character slot it stands for
  int GetNo() const { return No; }
};

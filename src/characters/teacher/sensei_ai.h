#pragma once
// A teacher: the staff room in the morning and at club time, the front of its
// class through attendance and the lessons, its lunch spot, then home. It
// watches for a threatening player, whom it fights and, once escaped, phones
// the police about, and walks to any corpse it sees.

#include <string_view>

#include "characters/human_ai.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
class Transform;
}  // namespace engine
class AIEngine;
class NpcModel;
class SenseiWeapon;
struct StudentData;

class SenseiAI final : public engine::Component {
 public:
  enum class StateTypeSensei {
    Normal = 0,
    GotoStaffRoom = 1,
    GotoClassRoom = 2,
    GoHome = 3,
    Eat = 4,
    Talk = 5,
    Hello = 6,
    ByeBye = 7,
    Fight = 8,
    Phone = 9,
    ShitaiMove = 10,
  };

  static constexpr float kSpeed = 4;
  static constexpr float kHomeReach = 8;
  static constexpr float kThreatEye = 32;
  static constexpr float kCorpseEye = 48;
  static constexpr float kEscapeDistance = 64;  // a fighting teacher phones beyond this
  static constexpr float kGreetingSeconds = 4;
  static constexpr float kPhoneSeconds = 10;

  int state = 0;  // a StateTypeSensei
  engine::Ref<AIEngine> aiEngine;
  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> nav;
  engine::Ref<NpcModel> m_NpcModel;
  engine::Ref<SenseiWeapon> m_Weapon;
  engine::Ref<engine::Object> HomeObj;
  HumanAI ai;
  int m_Index = 0;
  bool LockPlayerFlag = false;

  void Create(int no);
  void WarpStartPos();
  void WarpHomePos();
  void WarpSavePos();
  int GetIndex() const { return m_Index; }
  engine::Transform* GetTransHead() const;
  bool IsLook() const { return LockPlayerFlag; }
  bool IsAct() const;
  void InitFlag();
  void InitAnimation();
  void SetAINormal();
  bool OnDead(engine::Vec3 velocity) const {
    (void)velocity;
    return false;
  }

  bool State_GoStaffRoom();
  bool State_GoClassRoom();
  bool State_GoHome();
  bool State_GoEat();
  bool State_ShitaiMove();
  bool State_Talk();
  bool State_ToOhayou();
  bool State_ByeBye();
  bool State_Fight();
  bool State_Phone();

  // Reactions: the blow of a fight and the call to the police, each raised by
  // the teacher's own clips at the moment the hand lands or the call is made.
  static constexpr float kBlowPower = 1;
  static constexpr float kMarkerHeight = 0.5f;  // the exclamation mark over the head
  void Strike();
  void PhoneAppear();
  void PhoneCall();
  // The head look while locked on the player or walking to a corpse.
  void LookAt(engine::Animator& animator) const;

 private:
  void ReactFrame();
  void Exclaim();

  void OnFrame(float dt) override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;

  const StudentData& Record() const;
  bool Journey(StateTypeSensei s, engine::Object* target, bool sit, bool snap);
  bool Reaction(StateTypeSensei s);
  void Timetable();
};

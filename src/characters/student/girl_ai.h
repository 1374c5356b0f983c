#pragma once
// A student, girl or boy: set up from its character record, placed by the
// spawner, and led through the school day by the phase of the day clock.
// Movement is the node machine's; sight is the sight checker's.

#include <string_view>

#include "characters/human_ai.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
class Object;
class Transform;
}  // namespace engine
class AIEngine;
class NpcModel;
class StudentChair;
class StudentWeapon;
struct StudentData;

class GirlAI final : public engine::Component {
 public:
  enum class StateType {
    Normal = 0,
    GotoClass = 1,
    Club = 2,
    Talk = 3,
    Hello = 4,
    FollowMe = 5,
    Stop = 6,
    ByeBye = 7,
    Eat = 8,
    GoHome = 9,
    Shock = 10,
    LockPlayer = 11,
    HomeRoom = 12,
    CameraPose = 13,
    Club_Soccer = 14,
    Club_Basket = 15,
    Club_Karate = 16,
    Club_Swim = 17,
    Morning = 18,
  };

  static constexpr float kWalk = 1;
  static constexpr float kRun = 4;
  static constexpr float kHomeReach = 8;     // this near home, a student leaves the scene
  static constexpr float kLateDistance = 8;  // farther than this from the seat counts as late
  static constexpr float kLateSeconds = 24;  // late this long, a student runs
  static constexpr float kPlayerEye = 48;
  static constexpr float kCorpseEye = 16;
  static constexpr int kMorningRowAttendance = 6;  // attendance numbers below this stand in the row
  static constexpr int kWitnessSlot = 127;         // the report slot of a seen body or gun
  static constexpr int kNoClubCostume = -1;
  static constexpr float kTacklePower = 0;  // a push: the player drops what it holds
  static constexpr float kStrikePower = 1;

  std::vector<engine::Template> DropWeponList;
  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> nav;
  int state = 0;  // a StateType
  int m_Index = 0;
  int weapon_no = 0;  // the carried item, 0 none; kept through a costume change
  int WeaponNoBuf = 0;
  bool ShockFlag = false;
  bool LockPlayerFlag = false;
  bool DeadFlag = false;
  int ClubNo = 0;
  float TaskCount = 0;
  engine::Ref<StudentChair> MyChair;
  engine::Ref<NpcModel> m_NpcModel;
  engine::Ref<StudentWeapon> m_Weapon;
  engine::Ref<engine::Object> HomeObj;
  engine::Ref<engine::Object> ClubObj;
  engine::Vec3 SeatPos{0};
  engine::Ref<AIEngine> aiEngine;
  HumanAI ai;

  // Set-up and placement, by the spawner.
  void Create(int no, int WeaponNo, int cosNo);
  void WarpStartPos();
  void WarpHomePos();
  void WarpSavePos();
  void WarpClubPos();
  void InitFlag();
  void InitAnimation();
  void ChangeCostume(int no);
  void SetHair();
  void SetClubCostume();
  // The costume a club wears at its spot, or kNoClubCostume.
  static int ClubCostume(int club);
  // Where the first appearance of a free-play day puts every fifth slot: a grid in the yard.
  static engine::Vec3 YardGridPosition(int slot);

  int GetWeaponNo() const { return weapon_no; }
  StateType GetState() const { return static_cast<StateType>(state); }
  int GetIndex() const { return m_Index; }
  engine::Transform* GetTransHead() const;
  bool IsAct() const;
  bool IsShock() const { return ShockFlag; }
  bool IsLook() const { return LockPlayerFlag; }
  bool OnDead(engine::Vec3 velo) const {
    (void)velo;
    return false;
  }

  // The day's states; each answers whether it was taken.
  bool State_ToClassRoom();
  bool State_ToClub(bool bActive);
  bool State_Talk();
  bool State_ToOhayou();
  bool State_FollowMe();
  bool State_Stop();
  bool State_ByeBye();
  bool State_ToEat();
  bool State_ToHome();
  bool State_Shock();
  bool ShockRun_Home();
  void ShockRunHomeLater() { ShockRun_Home(); }
  bool State_LockPlayer();
  bool State_ToHomeRoom();
  bool State_CameraPose();
  bool State_ClubSoccer();
  bool State_ClubBasket();
  bool State_ClubKarate();
  bool State_ClubSwim();
  bool State_ToMorning();
  void SetAINormal();

  // Reactions: what a student does on seeing an armed player, a body carried,
  // the gun or a corpse, and where its head turns meanwhile.
  void ShockBy(engine::Vec3 at, int no);
  void LookAt(engine::Animator& animator) const;
  void WatchWithHead();

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnFrame(float dt) override;
  void OnDestroy() override;
  bool OnMessage(std::string_view name, std::string_view argument) override;

  const StudentData& Record() const;
  bool Busy() const { return IsAct(); }
  bool Enter(StateType s);
  void Journey(engine::Object* target, float speed, bool sit, bool snap);
  void Reactions();
  void Schedule();
  void StateWork(float dt);
  void ClubPlay();
  void ReachHome();
  void Rebuild(int costume);
  // A strike's clip event: the attack sound and a hit volume from the foot or the hand.
  void Strike(bool tackle);
  void Dress();

  // Club play among the members: the football club's ball, karate pairs, swimming lanes.
  void ClubTeamPlay(float dt);
  void ClubSwimStep(float dt);
  void KickClubBall();
  void PlayFootball(bool at_spot);
  void PlayBasketball();
  void Spar(bool at_spot);
  void LeavePool();
  float club_timer_ = 0;  // seconds to the next kick or punch
  bool swimming_ = false;
  float lane_ = 0;  // units swum along the lane, there and back
  engine::Vec3 kick_aim_{0};
  bool kick_pending_ = false;  // an aim is chosen and the kick is under way
};

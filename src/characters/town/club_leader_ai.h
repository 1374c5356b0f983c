#pragma once
// The head of one of the twelve school clubs, standing at the club. Joining
// in the talk starts club time, dresses the player for the club and stores
// the club in the story record.

#include <string>

#include "characters/town/town_body.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Object;
class Transform;
}  // namespace engine
class NpcModel;

class ClubLeaderAI final : public engine::Component {
 public:
  static constexpr int kClubs = 12;

  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Animator> anim;
  std::string m_nodename = "Stop";
  int ClubNo = 0;  // also the body's number
  TownLook look;
  engine::Ref<NpcModel> m_NpcModel;

  // The club's name in the current language; empty past the table.
  std::string GetClubName() const;
  static std::string ClubName(int club, bool english);
  engine::Transform* GetTransHead() const;
  void ChangeNode(const std::string& str) { ChangeTownNode(anim.get(), m_nodename, str); }
  void State_Talk() { ChangeNode("Talk"); }
  void State_ByeBye() { ChangeNode("Stop"); }
  void Start_Club();

  // Dressing the player for the club, into the looks of the player's gender.
  void SetPlayerHat(int no);
  void SetPlayerFace(int no);
  void SetPlayerSwim();
  void SetPlayerFootBall();
  void SetPlayerTennis();
  void SetPlayerKarate();

  bool OnDead(engine::Vec3 velocity) const {
    (void)velocity;
    return false;
  }

 private:
  void OnStart() override;
  void DressForClub();
  void SetPlayerCostume(int boy, int girl);
};

#pragma once
// A town resident with one of ten roles (the librarian, the nurse, the clerks,
// the director and the street's three toughs), standing at its place. Its
// role names its talk prompt.

#include <string>

#include "characters/town/town_body.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
class Transform;
}  // namespace engine
class NpcModel;

class NpcAI final : public engine::Component {
 public:
  static constexpr int kRoles = 10;

  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> nav;
  std::string m_nodename = "Stop";
  int NpcNo = 0;  // the role, also the body's number
  TownLook look;
  engine::Ref<NpcModel> m_NpcModel;

  std::string GetNpcName() const;
  static std::string RoleName(int role, bool english);
  engine::Transform* GetTransHead() const;
  void ChangeNode(const std::string& str) { ChangeTownNode(anim.get(), m_nodename, str); }
  void State_Talk() { ChangeNode("Talk"); }
  void State_ByeBye() { ChangeNode("Stop"); }
  void State_ToOhayou() { ChangeNode("Stop"); }
  void Npc_Task();
  bool OnDead(engine::Vec3 velocity) const {
    (void)velocity;
    return false;
  }

 private:
  void OnStart() override;
};

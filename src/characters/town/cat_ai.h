#pragma once
// The school's cat: it meows, and follows, stays or goes when told. It has
// no step of its own; only the talk changes it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
class Transform;
}  // namespace engine
class AIEngine;

class CatAI final : public engine::Component {
 public:
  enum class StateTypeCat { Normal = 0, Talk = 1, Hello = 2, FollowMe = 3, Stop = 4, ByeBye = 5 };

  engine::Ref<engine::Object> TransHead;
  engine::Ref<engine::Object> HomeObj;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::NavMeshAgent> nav;
  engine::Ref<AIEngine> aiEngine;
  StateTypeCat state = StateTypeCat::Normal;

  engine::Transform* GetTransHead() const;
  void State_Normal() { state = StateTypeCat::Normal; }
  void State_Talk();
  void State_ToOhayou();
  void State_FollowMe();
  void State_Stop();
  void State_ByeBye();
  bool OnDead() const { return true; }

 private:
  void OnStart() override;
  void Meow();
};

#pragma once
// The talk sensor on the player: the person the player's body touches becomes
// the talk partner, with a prompt over their head naming them. The partner is
// let go once more than 2.5 away, or when they stare at the player or are
// shocked; a new prompt needs a new touch.

#include <string>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
class Object;
class Transform;
}  // namespace engine

class PlayerTalk final : public engine::Component {
 public:
  static constexpr float kKeepDistance = 2.5f;
  // Round the body at the chest: a person in arm's reach is touched.
  static constexpr float kReach = 0.8f;
  static constexpr float kArrowRaise = 0.3f;  // above the head

  engine::LayerMask layerMaskStudent;
  engine::Template ArrowObj;  // the prompt, with a text in its children
  engine::Ref<engine::Object> StudentArrowObj;
  engine::Ref<engine::Object> TalkGirlObj;
  bool TalkCollisionF = false;
  int UIIndex = 0;  // a TalkKind

  int GetUIIndex() const { return UIIndex; }
  bool IsArrowDisp() const { return static_cast<bool>(StudentArrowObj); }
  void DispArrow(engine::Object& obj, engine::Transform& trans, int Index);
  void DeleteArrow();
  void RemoveArrow();
  // Puts the partner into its talk state; false without a prompted partner.
  bool OnTalk();
  engine::Object* GetTalkingObj() const { return TalkGirlObj.get(); }
  bool IsTalk() const { return static_cast<bool>(TalkGirlObj); }

  // The prompt's text for a partner, in the current language.
  static std::string Label(const engine::Object& partner);

 private:
  // The sensor asks who is in reach each step rather than being a collider
  // itself, so that no trigger of the town mistakes it for the player's body.
  void OnPhysicsStep(float dt) override;
  void Touch(engine::Collider& other);
  void OnFrame(float dt) override;
  // Someone who will not talk now: staring at the player, or shocked.
  static bool Unwilling(const engine::Object& partner);

  std::vector<engine::Ref<engine::Collider>> touching_;  // at the last step
};

#pragma once
// Builds a character body from a gender and a costume number and dresses it.
// The body is a child object of its owner carrying the animation controller,
// the full-body solver and the named parts "Head", "RightHand", "LeftHand",
// "rightFoot_trigger" and "leftFoot_trigger".

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Object;
class Transform;
}  // namespace engine

class PlayerModel final : public engine::Component {
 public:
  // Replaces the owner's body; returns the new one.
  engine::Object& Create(engine::Object& owner, int gender, int costume);
  engine::Object& SetCostume(engine::Object& owner, int gender, int costume) {
    return Create(owner, gender, costume);
  }
  void SetHair(int hair);
  void SetHairColor(int colour);
  void SetMegane(int accessory);
  void SetHat(int accessory);
  void SetBody(int accessory);
  void SetFace(int face);
  engine::Transform* GetHeadTransform() const;
  engine::Animator* GetAnimator() const;
  engine::Object* body() const { return body_.get(); }

 private:
  engine::Ref<engine::Object> owner_;
  engine::Ref<engine::Object> body_;
};

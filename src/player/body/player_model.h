#pragma once
// Builds a student body from a gender and a costume number and dresses it
// with that gender's current hair, colour, face and accessories. The body is a
// child of this component's object, carrying the animation controller, the
// skin, the face, the item holder and the named parts "Head", "RightHand",
// "LeftHand", "rightFoot_trigger", "leftFoot_trigger", "RightHand_IK" and
// "LeftHand_IK".

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Object;
class Transform;
}  // namespace engine

class PlayerModel final : public engine::Component {
 public:
  std::vector<engine::Template> FemaleModel;  // by costume number
  std::vector<engine::Template> MaleModel;
  engine::Ref<engine::Object> model;       // the body built last
  engine::Ref<engine::Object> ParrentObj;  // the owner it was built for

  // The body templates every figure uses unless it was given its own lists:
  // the player, the senior, the partner and the menu figures look alike.
  static void SetStock(std::vector<engine::Template> female, std::vector<engine::Template> male);

  // Replaces the body; a costume number outside the list shows costume 0.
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
  engine::Object* body() const { return model.get(); }

 private:
  const std::vector<engine::Template>& List(int gender) const;
  template <class Part>
  Part* Find() const;
};

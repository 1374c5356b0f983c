#pragma once
// The body of a non-player character: one template per costume number, built
// under the character's object, plus the head parts, the face and the items.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Transform;
namespace render {
class MeshRenderer;
class Texture;
}  // namespace render
}  // namespace engine

class NpcModel final : public engine::Component {
 public:
  std::vector<engine::Template> ModelList;  // by costume number
  engine::Ref<engine::Object> model;
  engine::Ref<engine::Object> ParrentObj;

  // A costume number outside the list gives body 1 (body 0 when the list has one).
  engine::Object& Create(engine::Object& obj, int costumeno);
  engine::Transform* GetHeadTransform() const;
  engine::Animator* GetAnimator() const;
};

// Puts the hair and accessories on a body, in the character's own style.
class NpcPartsScript final : public engine::Component {
 public:
  engine::Template ScriptObj;  // the head parts: a head-parts component and its lists
  engine::Ref<engine::Object> TransHead, TransBody;
  int hairno = 0;
  int colorno = 0;
  int meganeno = 0;
  int hatno = 8;
  int bodyno = 21;

  void SetStyle(int MeganeNo, int HatNo, int BodyNo, int HairNo, int ColorNo);
  // Builds the head parts and dresses them with the stored style.
  void Create(int GirlNo, int GenderNo);
  engine::Object* parts() const { return parts_.get(); }

 private:
  engine::Ref<engine::Object> parts_;
};

class NpcFaceTexChange final : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::render::Texture>> TexList;
  std::vector<std::shared_ptr<engine::render::Texture>> BlinkList;
  std::vector<std::shared_ptr<engine::render::Texture>> DeadList;  // the eyes crossed out
  int matno = 0;
  engine::Ref<engine::render::MeshRenderer> mesh;

  // A face number outside the list shows face 0.
  void SetFace(int no);
  void SetOutLine(bool bline);
  // From now on the face, whichever number it is given, has its eyes crossed out and no blink.
  void Die();

 private:
  void OnCreate() override;

  int face_ = 0;
  bool dead_ = false;
};

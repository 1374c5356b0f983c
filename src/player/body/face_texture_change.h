#pragma once
// The face of a body: a picture on the front of its head, chosen by face
// number, with the ink line of the rest of the body switched from here.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::render {
class MeshRenderer;
class Texture;
}  // namespace engine::render

namespace engine {
class Object;
}

// Line width that an outline switched on gives each body material.
inline constexpr float kFigureOutline = 0.3f;

// Sets "_Outline" on every material of the body around `face` that has it,
// except the face's own material `face_material` of `face`.
void SetFigureOutline(const engine::render::MeshRenderer& face, int face_material, bool shown);

class FaceTextureChange final : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::render::Texture>> TexList;
  // The same faces with their eyes shut, for the blink; may be empty.
  std::vector<std::shared_ptr<engine::render::Texture>> BlinkList;
  // The same faces with the eyes crossed out, once the body is dead; may be empty.
  std::vector<std::shared_ptr<engine::render::Texture>> DeadList;
  int matno = 0;
  int gender = 0;  // 0 female, 1 male: whose face number the body shows at start
  engine::Ref<engine::render::MeshRenderer> mesh;

  // A face number outside the list shows face 0.
  void SetFace(int face);
  void SetOutLine(bool shown);
  int face() const { return face_; }
  // From now on the face, whichever number it is given, has its eyes crossed out and no blink.
  void Die();

 private:
  void OnCreate() override;
  void OnStart() override;

  int face_ = 0;
  bool dead_ = false;
};

#pragma once
// The weapon holder on the player's body: shows the held model of a weapon
// number at its anchor. The body is rebuilt by every look change, so the
// holder takes its list of held models from one stock the scene sets.

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

class PlayerWeapon final : public engine::Component {
 public:
  std::vector<engine::Template> WeponList;  // by weapon number; its local pose is the held pose
  engine::Ref<engine::Object> RightHandObj, HeadObj, RootObj, LShoulderObj;
  std::vector<engine::Ref<engine::render::MeshRenderer>> ModelRender;  // the body's own meshes
  engine::Ref<engine::Object> PushPoint;
  engine::Ref<engine::Object> WeaponObj;  // the held model on show, or none

  static void SetStock(std::vector<engine::Template> held);

  void Create(int no);
  void Delete();
  engine::Object* Anchor(int no) const;

 private:
  void OnCreate() override;
};

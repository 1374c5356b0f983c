#pragma once
// What a student carries on the left shoulder (and where its strikes start),
// and what a teacher holds in the right hand: the phone.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Transform;
}

class StudentWeapon final : public engine::Component {
 public:
  std::vector<engine::Template> WeponList;  // entry 0 stands for no item
  engine::Ref<engine::Object> WeaponObj;
  engine::Ref<engine::Object> HeadTrans, LeftShoulderTrans, RightHandTrans, RightFootTrans;
  int m_WeaponNo = 0;

  void CreateItem(int WeaponNo);
  void DeleteItem();
  void Delete();
  int GetNo() const { return m_WeaponNo; }
  engine::Transform* GetTransformObj() const;
};

class SenseiWeapon final : public engine::Component {
 public:
  std::vector<engine::Template> WeponList;  // 1 is the phone
  engine::Ref<engine::Object> WeaponObj;
  engine::Ref<engine::Object> EyeTrans, RightHandTrans;

  void Create(int WeaponNo);
  void Delete();
};

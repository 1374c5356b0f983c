#pragma once
// Swaps the items a body wears: hair on the head bone, glasses and hats on the
// head, a body accessory on the chest, and the hair's colour. Glasses, hats and
// body accessories share one list; 0, 8 and 21 are "none".

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine::render {
class Material;
}

class PlayerBoneHead final : public engine::Component {
 public:
  std::vector<engine::Template> HairList;                            // with swinging hair bones
  std::vector<engine::Template> NoBoneHairList;                      // the same styles, stiff
  std::vector<std::shared_ptr<engine::render::Material>> HairColor;  // only the colour is used
  std::vector<engine::Template> MeganeList;
  engine::Ref<engine::Object> MeganeObj, HatObj, BodyObj, HairObj;
  engine::Ref<engine::Object> TransHead;  // head bone
  engine::Ref<engine::Object> TransBody;  // chest bone

  void SetHair(int hair, bool physics);
  void SetMaterial(int colour);
  void SetMegane(int accessory) { SetItem(MeganeObj, accessory, TransHead); }
  void SetHat(int accessory) { SetItem(HatObj, accessory, TransHead); }
  void SetBody(int accessory) { SetItem(BodyObj, accessory, TransBody); }
  void DispSwitch(bool shown);
  static bool IsNone(int accessory) { return accessory == 0 || accessory == 8 || accessory == 21; }
  void CreateHair(engine::Object& head, engine::Object& body, int hair, int colour, int megane, int hat,
                  int body_accessory, bool physics);

  int GetHairLength() const { return static_cast<int>(HairList.size()); }
  int GetMeganeLength() const { return static_cast<int>(MeganeList.size()); }
  int GetColorLength() const { return static_cast<int>(HairColor.size()); }

 private:
  void SetItem(engine::Ref<engine::Object>& slot, int accessory, const engine::Ref<engine::Object>& bone);
  engine::Object& Place(const engine::Template& shown, const engine::Template& pose, engine::Object* bone);
  int colour_ = 0;  // reapplied to each new hair
};

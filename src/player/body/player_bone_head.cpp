/*
 * Keeps one slot each for hair, glasses, hat and body accessory. Changing a slot destroys the old
 * item, clears the reference, then places the new one under its bone at the template's local pose.
 * CreateHair has to supply the bones before the setters can attach anything to them. The hair
 * colour is remembered apart from the hair object, so it carries over to the next style.
 */
#include "player/body/player_bone_head.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace {

// Numbers wrap round their list; a negative one shows the first entry.
int Wrapped(int number, size_t length) {
  // With an empty list there is nothing to wrap to; callers take -1 as "show no item". With 10
  // entries, number 12 gives 2.
  if (length == 0) return -1;
  return number < 0 ? 0 : number % static_cast<int>(length);
}

}  // namespace

// `shown` is the object to copy and `pose` says where it sits; they differ only for stiff hair,
// which takes the pose of its swinging twin.
engine::Object& PlayerBoneHead::Place(const engine::Template& shown, const engine::Template& pose,
                                      engine::Object* bone) {
  engine::Object& item = game().Instantiate(shown, transform().position(), transform().rotation());
  if (bone) item.transform().SetParent(&bone->transform(), false);
  item.transform().SetLocalPosition(pose.position);
  item.transform().SetLocalRotation(pose.rotation);
  item.transform().SetLocalScale(engine::Vec3{1});
  return item;
}

void PlayerBoneHead::SetHair(int hair, bool physics) {
  const int index = Wrapped(hair, HairList.size());
  if (HairObj) game().Destroy(*HairObj);
  HairObj.reset();
  if (index < 0) return;
  // Stiff hair needs all three: physics off, the "world" scene and a stiff entry at this index.
  // Otherwise the swinging style is used.
  const bool stiff =
      !physics && game().active_scene() == "world" && index < static_cast<int>(NoBoneHairList.size());
  HairObj = &Place(stiff ? NoBoneHairList[index] : HairList[index], HairList[index], TransHead.get());
  SetMaterial(colour_);
}

void PlayerBoneHead::SetMaterial(int colour) {
  if (HairColor.empty()) return;
  if (colour < 0 || colour >= static_cast<int>(HairColor.size())) colour = 0;
  // Stored even while no hair is worn, so the next SetHair applies it.
  colour_ = colour;
  if (!HairObj || !HairColor[colour]) return;
  auto* renderer = HairObj->GetComponentInChildren<engine::render::MeshRenderer>(true);
  if (!renderer) return;
  const engine::Vec4 tint = HairColor[colour]->GetColor("colour");
  for (auto& material : renderer->materials) {
    // Each hair has its own copy, so colouring one head leaves the others.
    material = std::make_shared<engine::render::Material>(*material);
    material->SetColor("colour", tint);
  }
}

void PlayerBoneHead::SetItem(engine::Ref<engine::Object>& slot, int accessory,
                             const engine::Ref<engine::Object>& bone) {
  const int index = Wrapped(accessory, MeganeList.size());
  if (slot) game().Destroy(*slot);
  slot.reset();
  // "None" is tested after wrapping: in a list of 25, number 25 becomes 0 and leaves the slot
  // empty, as does a negative number.
  if (index < 0 || IsNone(index)) return;
  slot = &Place(MeganeList[index], MeganeList[index], bone.get());
}

void PlayerBoneHead::DispSwitch(bool shown) {
  for (engine::Object* item : {HairObj.get(), MeganeObj.get(), HatObj.get(), BodyObj.get()})
    if (item) item->SetActive(shown);
}

void PlayerBoneHead::CreateHair(engine::Object& head, engine::Object& body, int hair, int colour, int megane,
                                int hat, int body_accessory, bool physics) {
  TransHead = &head;
  TransBody = &body;
  // Set before SetHair, which colours the new hair from this field.
  colour_ = colour;
  SetHair(hair, physics);
  SetMegane(megane);
  SetBody(body_accessory);
  SetHat(hat);
  SetMaterial(colour);
}

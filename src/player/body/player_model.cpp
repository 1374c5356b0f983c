/*
 * Owns the body object that shows a student and rebuilds it for a gender and costume. Create
 * destroys the old body, instantiates the new one, then fits hair, accessories and face from
 * SaveData. The setters afterwards find the head or face part and pass the number on, without
 * saving it; a choice that must outlast the next Create has to be written to SaveData by the
 * caller. Body templates come from the component's own lists or from a stock shared by all
 * PlayerModels.
 */
#include "player/body/player_model.h"

#include "core/save/save_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/game.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_bone_head.h"
#include "screens/edit_canvas.h"

namespace {

struct Stock {
  std::vector<engine::Template> female, male;
};
Stock& TheStock() {
  static Stock stock;
  return stock;
}

// The body's bone objects that carry the head's and the chest's items.
constexpr const char* kHeadBone = "Head";
constexpr const char* kChestBone = "Chest";

}  // namespace

// Replaces both shared lists; bodies already built stay as they are until their next Create.
void PlayerModel::SetStock(std::vector<engine::Template> female, std::vector<engine::Template> male) {
  TheStock() = {std::move(female), std::move(male)};
}

const std::vector<engine::Template>& PlayerModel::List(int gender) const {
  const auto& own = gender == 1 ? MaleModel : FemaleModel;
  // The choice is per gender and whole: one entry in the component's own list hides the entire
  // stock list for that gender.
  return own.empty() ? (gender == 1 ? TheStock().male : TheStock().female) : own;
}

template <class Part>
Part* PlayerModel::Find() const {
  // The owner's tree is searched first and the body second, because the body hangs under this
  // component's transform, which need not lie below the owner. Inactive parts count too.
  if (ParrentObj)
    if (Part* part = ParrentObj->GetComponentInChildren<Part>(true)) return part;
  return model ? model->GetComponentInChildren<Part>(true) : nullptr;
}

engine::Object& PlayerModel::Create(engine::Object& owner, int gender, int costume) {
  if (model) game().Destroy(*model);
  model.reset();
  const auto& list = List(gender);
  // Costume 7 in a list of 5 becomes 0, and that corrected number is what gets saved below.
  if (costume < 0 || costume >= static_cast<int>(list.size())) costume = 0;
  // An empty list still yields a bare object, so callers get a valid reference, but it has no head
  // or face part to dress.
  engine::Object& body = list.empty() ? game().Create("Body")
                                      : game().Instantiate(list[costume], owner.transform().position(),
                                                           owner.transform().rotation());
  (gender == 1 ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female) = costume;
  model = &body;
  ParrentObj = &owner;
  // Parenting keeps the world pose, leaving the body where the owner stands; the local scale is
  // then set to 1 whatever the template had.
  body.transform().SetParent(&transform(), true);
  body.transform().SetLocalScale(engine::Vec3{1});

  // A new body wears what this gender wears now, so a costume change keeps the hair.
  if (auto* head = body.GetComponentInChildren<PlayerBoneHead>(true)) {
    engine::Object* head_bone = body.FindDeep(kHeadBone, true);
    engine::Object* chest_bone = body.FindDeep(kChestBone, true);
    const bool male = gender == 1;
    // A body without the named bone carries those items on its root object instead.
    head->CreateHair(head_bone ? *head_bone : body, chest_bone ? *chest_bone : body,
                     male ? SaveData::HairNo_Male : SaveData::HairNo_Female,
                     male ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female,
                     male ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female,
                     male ? SaveData::HatNo_Male : SaveData::HatNo_Female,
                     male ? SaveData::BodyNo_Male : SaveData::BodyNo_Female, EditCanvas::bHairPhysics);
  }
  if (auto* face = body.GetComponentInChildren<FaceTextureChange>(true)) {
    // SetFace does not read the gender, but the face's OnStart does, and with the wrong one it
    // would load the other gender's saved face.
    face->gender = gender;
    face->SetFace(gender == 1 ? SaveData::FaceNo_Male : SaveData::FaceNo_Female);
  }
  return body;
}

void PlayerModel::SetHair(int hair) {
  // Does nothing when no head part is found, for instance before the first Create; the setters
  // below behave alike.
  if (auto* head = Find<PlayerBoneHead>()) head->SetHair(hair, EditCanvas::bHairPhysics);
}
void PlayerModel::SetHairColor(int colour) {
  if (auto* head = Find<PlayerBoneHead>()) head->SetMaterial(colour);
}
void PlayerModel::SetMegane(int accessory) {
  if (auto* head = Find<PlayerBoneHead>()) head->SetMegane(accessory);
}
void PlayerModel::SetHat(int accessory) {
  if (auto* head = Find<PlayerBoneHead>()) head->SetHat(accessory);
}
void PlayerModel::SetBody(int accessory) {
  if (auto* head = Find<PlayerBoneHead>()) head->SetBody(accessory);
}
void PlayerModel::SetFace(int face) {
  if (auto* part = Find<FaceTextureChange>()) part->SetFace(face);
}

engine::Transform* PlayerModel::GetHeadTransform() const {
  // Null until a body exists or when it has no such bone, so callers must check.
  engine::Object* head = model ? model->FindDeep(kHeadBone) : nullptr;
  return head ? &head->transform() : nullptr;
}

engine::Animator* PlayerModel::GetAnimator() const {
  // Looks on the body's root object only, not among its children.
  return model ? model->GetComponent<engine::Animator>() : nullptr;
}

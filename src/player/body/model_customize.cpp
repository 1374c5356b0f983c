/*
 * Builds student figures from the saved choices and lets the edit screens change them. Each
 * customizer setter writes SaveData before touching the figure, and that order matters:
 * PlayerModel::Create dresses a new body from SaveData, so hair, colour and glasses picked earlier
 * survive a costume change. The partner takes the same Create path for the opposite gender, while
 * the parts script and the two holders instantiate templates directly.
 */
#include "player/body/model_customize.h"

#include "core/save/save_data.h"
#include "engine/scene/game.h"
#include "player/body/player_bone_head.h"
#include "player/body/player_model.h"
#include "screens/edit_canvas.h"

namespace {

// Returns a reference, so the same helper serves to read the saved costume and to assign it.
int& Costume(int gender) { return gender == 1 ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female; }

engine::Object* FirstOf(engine::Game& game, engine::Component& at,
                        const std::vector<engine::Template>& list) {
  if (list.empty()) return nullptr;
  return &game.Instantiate(list.front(), at.transform().position(), engine::kIdentity);
}

}  // namespace

PlayerModel* ModelCustomizer::Model() {
  // Looked up on first use, so a setter called before OnStart still finds the model; the result
  // stays null if the object has none.
  if (!m_PlayerModel) m_PlayerModel = object().GetComponent<PlayerModel>();
  return m_PlayerModel.get();
}

void ModelCustomizer::OnStart() {
  if (PlayerModel* model = Model()) model->Create(object(), gender_, Costume(gender_));
}

void ModelCustomizer::SetHair(int hair) {
  (gender_ == 1 ? SaveData::HairNo_Male : SaveData::HairNo_Female) = hair;
  // Goes straight to the head part rather than through PlayerModel::SetHair, which would follow
  // EditCanvas::bHairPhysics; passing true asks for the swinging hair here whatever that setting
  // is.
  if (auto* head = object().GetComponentInChildren<PlayerBoneHead>()) {
    head->SetHair(hair, true);
    head->SetMaterial(gender_ == 1 ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female);
  }
}

void ModelCustomizer::SetHairColor(int colour) {
  (gender_ == 1 ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female) = colour;
  if (PlayerModel* model = Model()) model->SetHairColor(colour);
}

void ModelCustomizer::ChangeMegane(int accessory) {
  (gender_ == 1 ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female) = accessory;
  if (PlayerModel* model = Model()) model->SetMegane(accessory);
}

void ModelCustomizer::ChangeDress(int costume) {
  Costume(gender_) = costume;
  // Create saves the costume again, as 0 if the number is outside the body list.
  if (PlayerModel* model = Model()) model->Create(object(), gender_, costume);
}

void Partner::OnStart() {
  if (!m_PlayerModel) m_PlayerModel = object().GetComponent<PlayerModel>();
  if (!m_PlayerModel) return;
  // Gender 0 gives 1 and gender 1 gives 0.
  const int gender = 1 - SaveData::GenderNo;
  m_PlayerModel->Create(object(), gender, Costume(gender));
}

void PlayerPartsScript::OnStart() {
  if (!ScriptObj) return;
  engine::Object& parts = game().Instantiate(ScriptObj, transform().position(), engine::kIdentity);
  parts.transform().SetParent(&transform(), false);
  // The template's pose is applied after parenting, so it counts relative to the bone and replaces
  // the world position given to Instantiate.
  parts.transform().SetLocalPosition(ScriptObj.position);
  parts.transform().SetLocalRotation(ScriptObj.rotation);
  parts.transform().SetLocalScale(engine::Vec3{1});
}

engine::Object* PlayerFemale::CreateObj() { return FirstOf(game(), *this, modelList); }
engine::Object* PlayerMale::CreateObj() { return FirstOf(game(), *this, modelList); }

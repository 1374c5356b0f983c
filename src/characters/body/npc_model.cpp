/*
 * Builds a character's look in layers: a body picked by costume number, head parts dressed in a
 * stored style, and a face texture on one material. Each builder destroys what it built before, so
 * a repeated call replaces rather than adds. The face code also feeds the blinker its pictures,
 * because that component writes to a material by itself between face changes.
 */
#include "characters/body/npc_model.h"

#include "characters/body/swap_tex.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_bone_head.h"
#include "screens/edit_canvas.h"

engine::Object& NpcModel::Create(engine::Object& obj, int costumeno) {
  if (model) game().Destroy(*model);
  model.reset();
  // With no templates the caller gets its own object back and model stays null, so the head and
  // animator lookups return null.
  if (ModelList.empty()) return obj;
  const int fallback = ModelList.size() > 1 ? 1 : 0;
  // With three bodies, costume 3 or -1 becomes 1; with a single body it becomes 0.
  if (costumeno < 0 || costumeno >= static_cast<int>(ModelList.size())) costumeno = fallback;
  engine::Object& body =
      game().Instantiate(ModelList[costumeno], obj.transform().position(), obj.transform().rotation());
  model = &body;
  ParrentObj = &obj;
  body.transform().SetParent(&obj.transform(), true);
  return body;
}

engine::Transform* NpcModel::GetHeadTransform() const {
  engine::Object* head = model ? model->FindDeep("Head") : nullptr;
  return head ? &head->transform() : nullptr;
}

engine::Animator* NpcModel::GetAnimator() const {
  return model ? model->GetComponent<engine::Animator>() : nullptr;
}

void NpcPartsScript::SetStyle(int MeganeNo, int HatNo, int BodyNo, int HairNo, int ColorNo) {
  meganeno = MeganeNo;
  hatno = HatNo;
  bodyno = BodyNo;
  hairno = HairNo;
  colorno = ColorNo;
}

// Takes the look from the stored style fields and ignores both arguments, so SetStyle has to run
// before this to have an effect.
void NpcPartsScript::Create(int, int) {
  if (!ScriptObj) return;
  if (parts_) game().Destroy(*parts_);
  engine::Object& parts = game().Instantiate(ScriptObj, transform().position(), engine::kIdentity);
  parts.transform().SetParent(&transform(), false);
  parts.transform().SetLocalPosition(ScriptObj.position);
  parts.transform().SetLocalRotation(ScriptObj.rotation);
  parts.transform().SetLocalScale(engine::Vec3{1});
  parts_ = &parts;
  // The style numbers make one student look unlike the next.
  if (auto* head = parts.GetComponentInChildren<PlayerBoneHead>(true)) {
    engine::Object& head_bone = TransHead ? *TransHead : object();
    // Without a chest bone the head bone serves for both, and that may itself be this object.
    engine::Object& chest_bone = TransBody ? *TransBody : head_bone;
    head->CreateHair(head_bone, chest_bone, hairno, colorno, meganeno, hatno, bodyno,
                     EditCanvas::bHairPhysics);
  }
}

void NpcFaceTexChange::OnCreate() {
  if (!mesh) mesh = object().GetComponent<engine::render::MeshRenderer>();
}

void NpcFaceTexChange::SetFace(int no) {
  if (!mesh) mesh = object().GetComponent<engine::render::MeshRenderer>();
  if (!mesh || TexList.empty()) return;
  if (no < 0 || no >= static_cast<int>(TexList.size())) no = 0;
  face_ = no;
  // A dead face with no entry of its own in DeadList keeps its ordinary picture.
  const auto& shown = dead_ && no < static_cast<int>(DeadList.size()) ? DeadList[no] : TexList[no];
  if (matno < static_cast<int>(mesh->materials.size()) && mesh->materials[matno])
    mesh->materials[matno]->SetTexture("texture", shown);
  if (auto* blink = object().GetComponent<Swap_Tex>()) {
    // The blinker must get the new pair too, or its next draw would bring the old face back. A
    // face without a shut-eyed picture gets the same one twice, so its blink doesn't show.
    blink->Face1 = TexList[no];
    blink->Face2 = no < static_cast<int>(BlinkList.size()) ? BlinkList[no] : TexList[no];
  }
  SetOutLine(EditCanvas::bOutline);
}

void NpcFaceTexChange::Die() {
  // Set before SetFace runs, since that is where the flag picks the picture from DeadList.
  dead_ = true;
  if (auto* blink = object().GetComponent<Swap_Tex>()) game().Destroy(*blink);
  SetFace(face_);
}

void NpcFaceTexChange::SetOutLine(bool bline) {
  if (mesh) SetFigureOutline(*mesh, matno, bline);
}

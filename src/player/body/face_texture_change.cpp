/*
 * Puts a numbered face on one material of the head mesh and keeps the blink and the outline in
 * step with it. SetFace is the centre: OnStart calls it with the saved number and Die calls it
 * again with the current one, and each pass picks the picture, gives the blink its open and shut
 * pair and reapplies the outline. The outline setter climbs from the face to the posed body and
 * covers the renderers below it.
 */
#include "player/body/face_texture_change.h"

#include "characters/body/swap_tex.h"
#include "core/save/save_data.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "screens/edit_canvas.h"

void SetFigureOutline(const engine::render::MeshRenderer& face, int face_material, bool shown) {
  // The body is the nearest object above the face that poses it.
  engine::Object* body = &face.object();
  while (body->parent() && !body->GetComponent<engine::Animator>()) body = body->parent();
  // An index outside the face's list leaves this null, and then no material is exempt from the
  // outline.
  const auto* face_own = face_material >= 0 && face_material < static_cast<int>(face.materials.size())
                             ? face.materials[face_material].get()
                             : nullptr;
  for (auto* renderer : body->GetComponentsInChildren<engine::render::MeshRenderer>(true))
    for (const auto& material : renderer->materials)
      if (material && material.get() != face_own && material->HasProperty("_Outline"))
        material->SetFloat("_Outline", shown ? kFigureOutline : 0.0f);
}

void FaceTextureChange::OnCreate() {
  if (!mesh) mesh = object().GetComponent<engine::render::MeshRenderer>();
}

// The saved number for `gender` replaces any face set before start.
void FaceTextureChange::OnStart() { SetFace(gender == 1 ? SaveData::FaceNo_Male : SaveData::FaceNo_Female); }

void FaceTextureChange::SetFace(int face) {
  if (!mesh) mesh = object().GetComponent<engine::render::MeshRenderer>();
  if (!mesh || TexList.empty()) return;
  if (face < 0 || face >= static_cast<int>(TexList.size())) face = 0;
  face_ = face;
  // A dead body whose face has no entry in DeadList keeps the ordinary picture.
  const auto& shown = dead_ && face < static_cast<int>(DeadList.size()) ? DeadList[face] : TexList[face];
  if (matno < static_cast<int>(mesh->materials.size()) && mesh->materials[matno])
    mesh->materials[matno]->SetTexture("texture", shown);
  // The blink shuts this face's eyes, not another's.
  if (auto* blink = object().GetComponent<Swap_Tex>()) {
    blink->Face1 = TexList[face];
    // Without a shut-eyed picture both blink faces are the same one, so a blink changes nothing
    // visible.
    blink->Face2 = face < static_cast<int>(BlinkList.size()) ? BlinkList[face] : TexList[face];
  }
  SetOutLine(EditCanvas::bOutline);
}

void FaceTextureChange::Die() {
  dead_ = true;
  if (auto* blink = object().GetComponent<Swap_Tex>()) game().Destroy(*blink);
  SetFace(face_);
}

void FaceTextureChange::SetOutLine(bool shown) {
  if (mesh) SetFigureOutline(*mesh, matno, shown);
}

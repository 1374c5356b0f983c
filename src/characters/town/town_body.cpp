/*
 * Builds and dresses a numbered body for the town characters and keeps their talk step.
 */
#include "characters/town/town_body.h"

#include "characters/ai/anim_params.h"
#include "characters/body/npc_model.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

TownBody BuildTownBody(engine::Object& self, NpcModel* model, int model_no, const TownLook& look) {
  TownBody out;
  // With no model the caller gets empty head and animator references, which it must test before
  // use.
  if (!model) return out;
  // Has to come first: the head, animator, parts and face below are looked up on the finished
  // body.
  model->Create(self, model_no);
  if (engine::Transform* head = model->GetHeadTransform()) out.head = &head->object();
  out.anim = model->GetAnimator();
  if (auto* parts = self.GetComponentInChildren<NpcPartsScript>()) {
    parts->SetStyle(look.meganeno, look.hatno, look.bodyno, look.hairno, look.haircolor);
    parts->Create(model_no, 0);
  }
  if (auto* face = self.GetComponentInChildren<NpcFaceTexChange>()) face->SetFace(look.faceno);
  return out;
}

void ChangeTownNode(engine::Animator* anim, std::string& node_name, const std::string& name) {
  anim_params::SetFloat(anim, "speed", 0);
  node_name = name;
}

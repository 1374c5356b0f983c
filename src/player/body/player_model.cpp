#include "player/body/player_model.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "player/animation/player_animator.h"

// A plain figure until the wardrobe dresses it.
engine::Object& PlayerModel::Create(engine::Object& owner, int, int) {
  using engine::render::At;
  if (body_) game().Destroy(*body_);
  owner_ = &owner;
  engine::Object& body = game().Create("Body", &owner);
  engine::render::MeshBuilder b;
  b.Colour({0.20f, 0.25f, 0.42f, 1}).Capsule(0.28f, 1.0f, 4, 12, At({0, 0.55f, 0}));
  b.Colour({0.98f, 0.86f, 0.76f, 1}).Sphere(0.24f, 6, 12, At({0, 1.34f, 0}));
  b.Colour({0.30f, 0.20f, 0.16f, 1}).Sphere(0.25f, 6, 12, At({0, 1.40f, -0.04f}, {}, {1, 0.8f, 1}));
  auto& renderer = body.AddComponent<engine::render::MeshRenderer>(
      b.Build(), std::make_shared<engine::render::Material>("toon"));
  renderer.outline = true;
  body.AddComponent<engine::Animator>(PlayerAnimatorController());
  for (const char* part : {"Head", "RightHand", "LeftHand", "rightFoot_trigger", "leftFoot_trigger"})
    game().Create(part, &body);
  body_ = &body;
  return body;
}

void PlayerModel::SetHair(int) {}
void PlayerModel::SetHairColor(int) {}
void PlayerModel::SetMegane(int) {}
void PlayerModel::SetHat(int) {}
void PlayerModel::SetBody(int) {}
void PlayerModel::SetFace(int) {}

engine::Transform* PlayerModel::GetHeadTransform() const {
  engine::Object* head = body_ ? body_->FindDeep("Head", true) : nullptr;
  return head ? &head->transform() : nullptr;
}

engine::Animator* PlayerModel::GetAnimator() const {
  return body_ ? body_->GetComponent<engine::Animator>() : nullptr;
}

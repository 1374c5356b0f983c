#pragma once
// The camera's fade-in from black: restarted at club time, it fades the
// picture in over one second and then switches itself off.

#include <memory>

#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class FadeinShader final : public engine::Component {
 public:
  float count = 1;  // 1 black, falling to 0 as the picture fades in
  void ReStart() {
    count = 1;
    if (effect_) effect_->SetEnabled(true);
  }

 private:
  void OnStart() override {
    effect_ = object().GetComponent<engine::render::ImageEffect>();
    if (effect_) material_ = effect_->material;
  }
  void OnFrame(float dt) override {
    count -= dt;
    if (count <= 0) {
      count = 0;
      SetEnabled(false);
      // A finished fade costs no full-screen pass.
      if (effect_) effect_->SetEnabled(false);
    }
    if (!material_) return;
    if (material_->HasProperty("value"))
      material_->SetFloat("value", count);
    else if (material_->HasProperty("amount"))
      material_->SetFloat("amount", count);
  }

  engine::Ref<engine::render::ImageEffect> effect_;
  std::shared_ptr<engine::render::Material> material_;
};

#pragma once
// The demonstration scene's two camera components: a follow that eases in
// behind its target, and a full-screen pass through a material of its shader.

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

// Eases towards a point above and behind (or, inverted, in front of) `follow`
// and looks at a point `followHeight` above it. The demonstration runs at a
// low frame rate on purpose, to show that the easing holds up.
class Demo02Camera final : public engine::Component {
 public:
  static constexpr int kFrameRate = 10;

  engine::Ref<engine::Object> follow;
  float followHeight = 1.3f;
  float distanceAway = 5;
  float distanceUp = 2;
  float smooth = 1;
  bool Inverse = false;
  engine::Vec3 targetPosition{0};
  engine::Vec3 followPosition{0};
  engine::Vec3 forward{0};
  float rotateSpeed = 2;
  engine::Vec3 cameraRot{0}, cameraPitch{0};
  engine::Quat rotSpeed = engine::kIdentity;
  float distanseArray[4] = {};

 private:
  void OnStart() override;
  void OnAfterFrame(float dt) override;
};

// Runs its camera's picture through a material made from `m_shader`, sweeping
// `value` from -1.5 to 1.5 over six seconds and starting over.
class CameraShaderTest final : public engine::Component {
 public:
  static constexpr float kValueStart = -1.5f;
  static constexpr float kValueEnd = 1.5f;
  static constexpr float kShownValue = 0.5f;  // what the shader is handed every frame

  float value = kValueStart;
  std::string m_shader;  // a screen shader of the library
  std::shared_ptr<engine::render::Material> cameraShaderMaterial;

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

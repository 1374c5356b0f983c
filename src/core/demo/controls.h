#pragma once
// A ball for one player: pushed by two axes, recoloured by buttons or by
// cycling through four colours. Every input name starts with `playerNumber`,
// so several players can share a keyboard or each have a pad.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

class Controls final : public engine::Component {
 public:
  // A full deflection of the cycle axis steps once per 100 / 2000 s.
  static constexpr float kCycleDelayAtFullDeflection = 100.0f / 2000.0f;

  std::shared_ptr<engine::render::Material> redMaterial, greenMaterial, blueMaterial, yellowMaterial;
  std::string playerNumber;
  engine::Ref<engine::RigidBody> myRigidbody;
  float horizontal = 0, vertical = 0;  // last scaled inputs
  float sensitivity = 5;
  engine::Vec3 actionVectorPosition{0};  // last force, newtons
  engine::Vec3 computerVector{0};
  std::string currentColor;  // "Red", "Green", "Blue" or "Yellow"
  bool cycleLock = false;

  // Lets the cycle axis step again.
  void unlock() { cycleLock = false; }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  void Steer();
  void ColourButtons();
  void CycleAxis();
  void CycleForward();
  void CycleBackward();
  void SetColour(std::string_view name);
  bool Pressed(std::string_view suffix) const;
};

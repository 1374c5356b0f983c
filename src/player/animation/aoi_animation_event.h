#pragma once
// On the player's body, next to its animation controller: the clips' key-frame
// events reach the player controller through here, and the head turns to the
// camera while a body is held and to a corpse nearby while the hands are empty.

#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

// Blends the look-at weights in and out over time.
class SmoothLookAnim final : public engine::Component, public engine::AnimatorIK {
 public:
  bool Looking = false;
  float lookWeight = 1;
  float lookBodyWeight = 0.3f;
  float lookHeadWeight = 0.8f;
  float lookEyeWeight = 0.7f;
  float lookClampWeight = 0.5f;
  float chaseTargetSpeed = 0.1f;  // of the remaining way, per pass
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Object> eyeFocus;
  engine::Ref<engine::Object> defaultEyeFocus;  // nothing reads it: a look ends by fading out
  float currentWeight = 0;

  void Look(engine::Object& to, float seconds);
  void EndLook(float seconds);
  // Ramps the weight to `to` over `seconds`; ramps are never cancelled, and all
  // running ones add to the weight in the same frame.
  void ChangeWeight(float to, float seconds, const std::function<void()>& end = {});

 private:
  void OnCreate() override;
  void OnAnimatorIK(engine::Animator& animator, int layer) override;
};

class AoiAnimationEvent final : public engine::Component {
 public:
  static constexpr float kLookSeconds = 0.5f;

  engine::Ref<engine::Animator> anim;
  engine::Ref<SmoothLookAnim> smoothLook;
  bool bLookF = false;

  bool OnMessage(std::string_view name, std::string_view argument) override;

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;
};

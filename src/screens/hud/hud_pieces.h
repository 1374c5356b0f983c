#pragma once
// Small pieces that scenes place on their objects: a health bar floating over
// its object, a damage number that rises and vanishes, a fader for a group of
// controls, and a check that removes its object when no pad is connected.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
class Transform;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

// Turns an object to face the main camera, as the floating pieces all do.
void FaceMainCamera(engine::Object& object);

class HpDisp final : public engine::Component {
 public:
  engine::Template HpObj;  // the bar, with a child "HpNow", the fill
  engine::Ref<engine::Object> obj;
  engine::Ref<engine::Object> now;
  float DispPosY = 2;

  void Set(float nowHp, float maxHp);

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;
};

class DamageDisp final : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1;
  static constexpr float kRisePerSecond = 1;

  engine::Ref<engine::ui::Text> tetxMesh;
  int num = 0;
  float TaskCount = 0;

  void OnDisp(engine::Vec3 position, int a);

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

class CanvasGroupFade final : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> group;

  void FadeAlpha(float fromAlpha, float toAlpha, float duration);

 private:
  engine::Routine Fade(float from, float to, float duration);
  int generation_ = 0;  // a new fade ends the one before
};

class IsPadActive final : public engine::Component {
 public:
  std::vector<std::string> mPadName;

 private:
  void OnStart() override;
};

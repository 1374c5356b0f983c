#pragma once
// The title screen. Its handlers are bound to the screen's buttons; the pad's A
// starts free play, and the back key quits.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class SceneLoader;

class TitleScript final : public engine::Component {
 public:
  engine::Ref<SceneLoader> loadscene;

  // Free play, through the loading scene.
  void OnClickStart();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

#pragma once
// The scene-loading screen: asked to load, it fades the view to black over one
// second and then opens its target through the loading scene.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Image;
}

class SceneLoader final : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr const char* kLoadingScene = "load";

  std::string target_scene = "world";
  engine::Ref<engine::ui::Image> curtain;  // the black that covers the view

  // The scene the loading scene opens next.
  static inline std::string next_scene = "world";

  void StartLoad();
  bool loading() const { return loading_; }

 private:
  void OnFrame(float dt) override;

  bool loading_ = false;
  float elapsed_ = 0;
};

// The loading scene's own step: shows its card for a moment, then opens the
// scene the loader chose.
class LoadingScreen final : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 0.3f;

 private:
  void OnStart() override;
  void Open();
};

// The logo's own step: the logo stays a moment before the stored progress is
// read, which opens the title.
class LogoScreen final : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 1.2f;

 private:
  void OnStart() override;
  void ReadProgress();
};

// Asks for an interstitial when its scene starts.
class LoadGame final : public engine::Component {
 private:
  void OnStart() override;
};

#pragma once
// The see-through vision: while its button is held, the walls that stop
// sight fade so that the people behind them show, over a third of a second.

#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::render {
class MeshRenderer;
}

class PlayerVision final : public engine::Component {
 public:
  static constexpr float kMostSeeThrough = 0.8f;  // a faded wall still shows where it stands

  engine::LayerMask walls{"InnerWalls", "Terrain", "Screens"};
  int TaskIndex = 0;  // 0 idle, 1 fading in, 2 fading out
  float TaskCount = 0;

  void OnVision();
  void OffVision() { SetTask(2); }
  void SetTask(int task) { TaskIndex = task, TaskCount = 0; }
  float transparency() const { return transparency_; }
  bool see_through_on() const { return on_; }

 private:
  static constexpr float kFadePerSecond = 3;

  void OnStart() override;
  void OnFrame(float dt) override;
  void Apply();

  std::vector<engine::Ref<engine::render::MeshRenderer>> faded_;
  float transparency_ = 0;
  bool on_ = false;
};

#pragma once
// The see-through vision: while its button is held, the walls that stop
// sight fade so that the people behind them show, over a third of a second.

#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::render {
class Camera;
class MeshRenderer;
}  // namespace engine::render

// What sight passes through: the standing walls of the view, faded together.
struct SeeThroughWalls {
  float transparency = 0;  // 0 solid, 1 as faded as a wall goes
  bool enabled = false;
  std::vector<engine::Ref<engine::render::MeshRenderer>> walls;
};

class PlayerVision final : public engine::Component {
 public:
  static constexpr float kMostSeeThrough = 0.8f;  // a faded wall still shows where it stands

  engine::LayerMask walls{"InnerWalls", "Terrain", "Screens"};
  engine::Ref<engine::render::Camera> camera;  // the view the walls are faded for
  SeeThroughWalls visionsystem;
  int TaskIndex = 0;  // 0 idle, 1 fading in, 2 fading out
  float TaskCount = 0;

  void OnVision();
  void OffVision() { SetTask(2); }
  void SetTask(int task) { TaskIndex = task, TaskCount = 0; }
  float transparency() const { return visionsystem.transparency; }
  bool see_through_on() const { return visionsystem.enabled; }

 private:
  static constexpr float kFadePerSecond = 3;

  void OnStart() override;
  void OnFrame(float dt) override;
  void Apply();
};

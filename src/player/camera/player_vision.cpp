#include "player/camera/player_vision.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {

constexpr float kWallHeight = 1;  // the ground and floors share the walls' layers but lie flat

bool Stands(const engine::render::MeshRenderer& renderer) {
  if (!renderer.mesh) return false;
  const float height =
      (renderer.mesh->bounds_max.y - renderer.mesh->bounds_min.y) * renderer.transform().lossy_scale().y;
  return height > kWallHeight;
}

}  // namespace

void PlayerVision::OnStart() {
  on_ = false;
  TaskIndex = 0;
}

void PlayerVision::OnVision() {
  SetTask(1);
  if (on_) return;
  on_ = true;
  // The walls are gathered once per use: scenery does not come and go while a button is held.
  faded_.clear();
  for (auto* renderer : game().FindObjectsOfType<engine::render::MeshRenderer>())
    if (walls.Contains(renderer->object().layer()) && Stands(*renderer)) faded_.emplace_back(renderer);
}

void PlayerVision::OnFrame(float dt) {
  if (TaskIndex == 1) {
    if (transparency_ < 1) transparency_ += kFadePerSecond * dt;
    if (transparency_ >= 1) transparency_ = 1;
    Apply();
  } else if (TaskIndex == 2) {
    if (transparency_ > 0) transparency_ -= kFadePerSecond * dt;
    if (transparency_ <= 0) {
      transparency_ = 0;
      Apply();
      on_ = false;
      faded_.clear();
      TaskIndex = 0;
      return;
    }
    Apply();
  }
}

void PlayerVision::Apply() {
  for (auto& renderer : faded_)
    if (renderer) renderer->see_through = transparency_ * kMostSeeThrough;
}

/*
 * Fades a gathered set of walls by one shared transparency. OnVision and OffVision only set the
 * task; OnFrame moves the transparency, Apply writes it to the walls, and the end of the fade out
 * drops the list so that the next use gathers anew.
 */
#include "player/camera/player_vision.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {

constexpr float kWallHeight = 1;  // the ground and floors share the walls' layers but lie flat

bool Stands(const engine::render::MeshRenderer& renderer) {
  if (!renderer.mesh) return false;
  // The mesh's own height times its scale: 0.5 at scale 3 is 1.5 and stands, 0.2 at scale 1 does
  // not.
  const float height =
      (renderer.mesh->bounds_max.y - renderer.mesh->bounds_min.y) * renderer.transform().lossy_scale().y;
  return height > kWallHeight;
}

}  // namespace

void PlayerVision::OnStart() {
  camera = object().GetComponent<engine::render::Camera>();
  if (!camera)
    if (auto* main = game().FindWithTag(engine::render::kMainCameraTag))
      camera = main->GetComponent<engine::render::Camera>();
  visionsystem.enabled = false;
  TaskIndex = 0;
}

void PlayerVision::OnVision() {
  SetTask(1);
  // Pressing again during a fade out keeps the same walls and turns the fade round from where it
  // is.
  if (visionsystem.enabled) return;
  visionsystem.enabled = true;
  // The walls are gathered once per use: scenery does not come and go while a button is held.
  visionsystem.walls.clear();
  for (auto* renderer : game().FindObjectsOfType<engine::render::MeshRenderer>())
    if (walls.Contains(renderer->object().layer()) && Stands(*renderer))
      visionsystem.walls.emplace_back(renderer);
}

void PlayerVision::OnFrame(float dt) {
  if (TaskIndex == 1) {
    if (visionsystem.transparency < 1) visionsystem.transparency += kFadePerSecond * dt;
    if (visionsystem.transparency >= 1) visionsystem.transparency = 1;
    Apply();
  } else if (TaskIndex == 2) {
    if (visionsystem.transparency > 0) visionsystem.transparency -= kFadePerSecond * dt;
    if (visionsystem.transparency <= 0) {
      visionsystem.transparency = 0;
      // The walls must be written solid before the list is cleared, or they would keep the last
      // faint value.
      Apply();
      visionsystem.enabled = false;
      visionsystem.walls.clear();
      TaskIndex = 0;
      return;
    }
    Apply();
  }
}

void PlayerVision::Apply() {
  // Walls destroyed since the gathering are passed over; a transparency of 0.5 gives 0.4.
  for (auto& renderer : visionsystem.walls)
    if (renderer) renderer->see_through = visionsystem.transparency * kMostSeeThrough;
}

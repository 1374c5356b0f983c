/*
 * Animates the marker's scale and steps a material through a tiled sheet. The marker starts at
 * zero, springs toward its target, then shrinks and destroys itself, with SetTask restarting the
 * clock between stages. The sheet keeps no state: its tile follows from the game time alone.
 */
#include "core/effects/markers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

void ExclamationScript::OnStart() {
  ScaleSpeed = 0;
  SetTask(static_cast<int>(Task::Grow));
  m_Scale = 0;
  m_TargetScale = 1;
  transform().SetLocalScale(engine::Vec3{0});
}

void ExclamationScript::OnFrame(float dt) {
  if (TaskIndex == static_cast<int>(Task::Grow)) {
    // A damped spring counted in frames: it overshoots, wobbles and settles.
    const float v = ScaleSpeed + (m_TargetScale - m_Scale) * dt;
    // From rest with dt 0.02, the first frame gives v 0.02 and scale 0.02, keeping a speed of
    // 0.018; the second gives v 0.0376 and scale 0.0576.
    m_Scale += v;
    ScaleSpeed = v * kSpringDamping;
    TaskCount += dt;
    if (TaskCount > kHoldSeconds) SetTask(static_cast<int>(Task::Shrink));
  } else if (TaskIndex == static_cast<int>(Task::Shrink)) {
    // Loses one unit of scale a second, so a marker at 1 is destroyed at about half size.
    m_Scale -= dt;
    TaskCount += dt;
    if (TaskCount > kShrinkSeconds) {
      game().Destroy(object());
      return;
    }
  }
  m_Scale = std::max(m_Scale, kSmallest);
  transform().SetLocalScale(engine::Vec3{m_Scale});
}

void AnimatedTextureUVs::TileAt(float seconds, engine::Vec2& offset, engine::Vec2& size) const {
  const int tiles = std::max(uvAnimationTileX * uvAnimationTileY, 1);
  const int columns = std::max(uvAnimationTileX, 1);
  const int index = static_cast<int>(std::floor(seconds * framesPerSecond)) % tiles;
  size = {1.f / static_cast<float>(columns), 1.f / static_cast<float>(std::max(uvAnimationTileY, 1))};
  const int column = index % columns;
  const int row = index / columns;
  // Rows count from the top but offsets from the bottom. On a 4 by 2 sheet at 10 frames a second,
  // 0.55 s gives index 5, column 1, row 1 and offset (0.25, 0).
  offset = {static_cast<float>(column) * size.x, 1 - size.y - static_cast<float>(row) * size.y};
}

void AnimatedTextureUVs::OnBeingRendered() {
  auto* renderer = object().GetComponent<engine::render::MeshRenderer>();
  if (!renderer || !renderer->material()) return;
  engine::Vec2 offset, size;
  TileAt(game().time().time, offset, size);
  renderer->material()->SetTextureOffset("texture", offset);
  renderer->material()->SetTextureScale("texture", size);
}

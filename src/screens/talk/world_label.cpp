/*
 * Writes the canvas scale from the unchanged world_scale field after each frame, so the shrinking
 * does not add up; with no interface or no main camera, both view and scale stay as they were.
 */
#include "screens/talk/world_label.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

void WorldLabelView::OnAfterFrame(float) {
  auto* ui = game().Get<engine::ui::UiSystem>();
  const engine::render::Camera* camera = engine::render::RenderSystem::MainCamera(game());
  if (!ui || !camera) return;
  ui->SetViewProjection(camera->ViewProjection());
  // On screen a label shrinks with distance; close up it would cover the view.
  if (auto* canvas = object().GetComponent<engine::ui::Canvas>()) {
    const float distance = engine::Distance(camera->transform().position(), transform().position());
    // At 1.5 metres the factor is 0.5, giving 0.0015 by default; from 0.6 metres inward it stays
    // at 0.2.
    canvas->world_scale = world_scale * std::clamp(distance / kFullSizeWithin, kSmallest, 1.f);
  }
}

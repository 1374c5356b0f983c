#include "screens/talk/world_label.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/ui_system.h"

void WorldLabelView::OnAfterFrame(float) {
  auto* ui = game().Get<engine::ui::UiSystem>();
  const engine::render::Camera* camera = engine::render::RenderSystem::MainCamera(game());
  if (ui && camera) ui->SetViewProjection(camera->ViewProjection());
}

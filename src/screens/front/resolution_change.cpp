#include "screens/front/resolution_change.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/game.h"

void ResolutionChange::ScaledResolution(int width, int height, int& out_width, int& out_height) {
  const float factor = std::min(1.0f, kMaxHeight / static_cast<float>(std::max(height, 1)));
  out_width = static_cast<int>(static_cast<float>(width) * factor);
  out_height = static_cast<int>(static_cast<float>(height) * factor);
}

void ResolutionChange::OnCreate() {
  // On a desktop "full screen" means the picture fills the window; the cap
  // sizes the framebuffer the game draws into.
  if (auto* render = game().Get<engine::render::RenderSystem>())
    render->SetHeightCap(static_cast<int>(kMaxHeight));
  game().time().target_frame_rate = kFrameRate;
  Invoke(&ResolutionChange::LoadScene, kLoadDelay);
}

void ResolutionChange::LoadScene() { game().LoadScene("logo"); }

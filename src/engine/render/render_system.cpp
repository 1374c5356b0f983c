#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_gpu.h"
#include "engine/render/skinning.h"
#include "engine/scene/game.h"

namespace engine::render {
namespace {

constexpr glm::ivec2 kHeadlessResolution{1280, 720};

}  // namespace

RenderSystem::RenderSystem(Window* window)
    : window_(window), outline_material_(std::make_unique<Material>("outline")) {}

RenderSystem::~RenderSystem() = default;

glm::ivec2 RenderSystem::resolution() const {
  glm::ivec2 r = fixed_resolution_;
  if (r.x <= 0 || r.y <= 0) r = window_ ? window_->drawable_size() : kHeadlessResolution;
  r = glm::max(r, glm::ivec2{1});
  if (height_cap_ > 0 && r.y > height_cap_) {
    r.x = std::max(1, static_cast<int>(std::lround(static_cast<double>(r.x) * height_cap_ / r.y)));
    r.y = height_cap_;
  }
  return r;
}

void RenderSystem::AddOverlay(Overlay& overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end())
    overlays_.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(Overlay& overlay) { std::erase(overlays_, &overlay); }

void RenderSystem::SetSkinBonesPerVertex(int bones) {
  skin_bones_per_vertex_ = std::clamp(bones, 1, kMaxBonesPerVertex);
}

Camera* RenderSystem::MainCamera(Game& game) {
  // Every person's detail levels ask each frame, among thousands of objects:
  // the camera found once serves the rest of that frame while it still qualifies.
  struct Found {
    const Game* game = nullptr;
    unsigned long long frame = 0;
    Ref<Camera> camera;
  };
  static Found found;
  if (found.game == &game && found.frame == game.time().frame && found.camera) {
    Camera& camera = *found.camera;
    if (camera.enabled() && camera.object().active_in_hierarchy() &&
        camera.object().CompareTag(kMainCameraTag))
      return &camera;
  }
  Object* holder = game.FindWithTag(kMainCameraTag);
  Camera* camera = holder ? holder->GetComponent<Camera>() : nullptr;
  if (!camera || !camera->enabled()) return nullptr;
  found = {&game, game.time().frame, camera};
  return camera;
}

void RenderSystem::Render(Game& game) {
  const Vec2 pixels = resolution();
  for (Camera* camera : game.FindObjectsOfType<Camera>()) camera->SetPixelSize(pixels);
  UpdateVisibility(game);
  // A capture asks for pixels even while drawing is off.
  if (drawing() || (window_ && capture_pending())) Draw(game);
}

void RenderSystem::UpdateVisibility(Game& game) {
  Camera* camera = MainCamera(game);
  const float blend = game.time().physics_blend;
  // The lists live on from frame to frame, so that the pass allocates nothing.
  std::vector<MeshRenderer*>& now = seen_now_;
  std::vector<MeshRenderer*>& came = came_;
  std::vector<MeshRenderer*>& left = left_;
  now.clear();
  came.clear();
  left.clear();
  if (camera) {
    const ViewVolume volume = camera->Volume();
    game.ForEachObjectOfType<MeshRenderer>([&](MeshRenderer& r) {
      if (!r.mesh) return;
      const Vec4 sphere = r.DrawSphere(blend);
      if (!camera->Sees(volume, Vec3(sphere), sphere.w, r.object().layer())) return;
      now.push_back(&r);
      if (!r.visible_) came.push_back(&r);
    });
  }
  // Seen now are marked unseen for a moment: those of the last frame still
  // marked seen are the ones that left.
  for (MeshRenderer* r : now) r->visible_ = false;
  for (Ref<MeshRenderer>& r : visible_)
    if (r && r->visible_) left.push_back(r.get());
  for (MeshRenderer* r : now) r->visible_ = true;
  for (MeshRenderer* r : came) r->visible_ = false;
  // Most frames see the same renderers as the last: their handles stay.
  const bool same =
      std::equal(now.begin(), now.end(), visible_.begin(), visible_.end(),
                 [](const MeshRenderer* a, const Ref<MeshRenderer>& b) { return a == b.get(); });
  if (!same) visible_.assign(now.begin(), now.end());

  // Destroying waits for the end of the frame, so the parts stay where they
  // are while they are told; a part that a step adds hears from the next frame.
  // Parts found to leave a step as it is (`idle`) are not told it again.
  auto tell = [](MeshRenderer& r, void (Component::*step)(), unsigned char idle) {
    const Object& object = r.object();
    const size_t count = object.components().size();
    for (size_t i = 0; i < count; ++i)
      if (Component* c = object.components()[i].get(); !(c->idle_ & idle) && c->IsActiveAndEnabled())
        (c->*step)();
  };
  for (MeshRenderer* r : left) {
    r->visible_ = false;
    tell(*r, &Component::OnBecameInvisible, 0);
  }
  for (MeshRenderer* r : came) {
    r->visible_ = true;
    tell(*r, &Component::OnBecameVisible, 0);
  }
  for (Ref<MeshRenderer>& r : visible_)
    if (r) tell(*r, &Component::OnBeingRendered, Component::kIdleBeingRendered);
  stats_.visible_renderers = static_cast<int>(visible_.size());
}

}  // namespace engine::render

// Taps that land on the world: a ray from the main camera through the point,
// into the physics world, and OnTap for the object hit and its parents.

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/tappable.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

bool UiSystem::control_selected() const {
  if (text_focus()) return true;
  for (const auto& [id, finger] : fingers_)
    if (finger.control) return true;
  return false;
}

Object* UiSystem::WorldHit(Vec2 screen_point) const {
  render::Camera* camera = render::RenderSystem::MainCamera(game_);
  auto* physics = game_.Get<PhysicsWorld>();
  if (!camera || !physics) return nullptr;
  // The camera's picture may have another resolution than the screen.
  const Vec2 pixel = screen_point * camera->pixel_size() / screen_;
  const render::Ray ray = camera->ScreenPointToRay(pixel.x, pixel.y);
  // What the camera does not draw cannot be tapped.
  const auto hit = physics->Raycast(ray.origin, ray.direction, camera->far_clip,
                                    LayerMask::FromBits(camera->culling_mask), QueryTriggers::Collide);
  return hit ? hit->object : nullptr;
}

Object* UiSystem::WorldObjectAt(Vec2 point) {
  Layout();
  const Vec2 p = ToScreen(point.x, point.y);
  if (HitTest(p).node != SIZE_MAX) return nullptr;
  return WorldHit(p);
}

void UiSystem::TapWorld(Vec2 screen_point) {
  Object* hit = WorldHit(screen_point);
  if (!hit) return;
  // Gather first: a handler may add, remove or disable components.
  std::vector<Ref<Component>> targets;
  for (Object* o = hit; o; o = o->parent())
    for (const auto& c : o->components()) targets.emplace_back(c.get());
  for (const Ref<Component>& c : targets)
    if (c && c->IsActiveAndEnabled()) c->OnTap();
}

std::optional<Vec2> UiSystem::ModelPoint(Object& model) {
  render::Camera* camera = render::RenderSystem::MainCamera(game_);
  if (!camera || !model.active_in_hierarchy()) return std::nullopt;
  const Rect screen{Vec2{0}, screen_};
  for (Collider* collider : model.GetComponentsInChildren<Collider>()) {
    if (!collider->enabled()) continue;
    const Vec3 seen = camera->WorldToScreenPoint(collider->WorldCenter());
    if (seen.z <= camera->near_clip) continue;
    const Vec2 p = Vec2{seen} * screen_ / camera->pixel_size();
    if (!screen.Contains(p) || HitTest(p).node != SIZE_MAX) continue;
    // Something else may stand in front of the model's middle.
    for (Object* o = WorldHit(p); o; o = o->parent())
      if (o == &model) return Vec2{p.x, screen_.y - p.y};
  }
  return std::nullopt;
}

std::vector<std::string> UiSystem::VisibleModels() {
  Layout();
  std::vector<std::string> names;
  std::vector<const Object*> seen;
  for (Tappable* t : game_.FindObjectsOfType<Tappable>()) {
    Object& model = t->object();
    if (std::find(seen.begin(), seen.end(), &model) != seen.end() || !t->enabled()) continue;
    seen.push_back(&model);
    if (ModelPoint(model)) names.push_back(model.name());
  }
  return names;
}

std::optional<Vec2> UiSystem::FindModel(std::string_view name) {
  Layout();
  for (Tappable* t : game_.FindObjectsOfType<Tappable>())
    if (t->object().name() == name && t->enabled())
      if (auto at = ModelPoint(t->object())) return at;
  return std::nullopt;
}

}  // namespace engine::ui

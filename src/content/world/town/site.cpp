#include "content/world/town/site.h"

#include <cmath>

#include "content/props.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace content::town {

using engine::Vec3;
using engine::render::At;

engine::Object& Site::LayerObject(int layer) {
  auto found = objects_.find(layer);
  if (found != objects_.end()) return *found->second;
  engine::Object& o = game_.Create(area_ + "_" + std::string(engine::Layers::Name(layer)));
  o.SetLayer(layer);
  objects_[layer] = &o;
  return o;
}

void Site::Block(Vec3 min, Vec3 max, engine::Vec4 colour, int layer) {
  Mesh(layer).Colour(colour).Box(max - min, At((min + max) * 0.5f));
  Solid(min, max, layer);
}

void Site::Solid(Vec3 min, Vec3 max, int layer) {
  auto& box = LayerObject(layer).AddComponent<engine::BoxCollider>();
  box.center = (min + max) * 0.5f;
  box.size = max - min;
}

void Site::Slope(Vec3 centre, Vec3 size, float yaw, engine::Vec4 colour, int layer, bool steps) {
  auto& mesh = Mesh(layer).Colour(colour);
  const engine::Mat4 at = At(centre, {0, yaw, 0});
  if (steps) {
    mesh.Stairs(size, static_cast<int>(std::ceil(size.y / 0.2f)), at);
  } else {
    mesh.Ramp(size, at);
  }
  // The felt slope is a thin tilted box lying on the wedge's face.
  const float length = std::hypot(size.z, size.y);
  const float pitch = std::atan2(size.y, size.z) * 180.0f / 3.14159265f;
  constexpr float kThickness = 0.3f;
  engine::Object& o = game_.Create(area_ + "_Slope");
  o.SetLayer(layer);
  o.transform().SetPose(centre + engine::FromEuler(0, yaw, 0) * Vec3{0, size.y * 0.5f, 0},
                        engine::FromEuler(0, yaw, 0) * engine::FromEuler(-pitch, 0, 0));
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.center = {0, -kThickness * 0.5f, 0};
  box.size = {size.x, kThickness, length};
}

void Site::Finish() {
  for (auto& [layer, builder] : meshes_) {
    if (builder.triangle_count() == 0) continue;
    engine::Object& o = LayerObject(layer);
    auto& renderer = o.AddComponent<engine::render::MeshRenderer>(
        builder.Build(), std::make_shared<engine::render::Material>("toon"));
    renderer.outline = layer == engine::Layers::kFurniture || layer == engine::Layers::kOutdoorFixtures;
    // Inner floors, walls and furniture stand out of the sun: their shadows would only cost.
    renderer.cast_shadows = layer != engine::Layers::kFurniture && layer != engine::Layers::kInnerWalls;
  }
  meshes_.clear();
}

}  // namespace content::town

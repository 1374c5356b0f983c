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

namespace {
constexpr float kSlopeThickness = 0.3f;
}  // namespace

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
  const engine::Quat turn = engine::FromEuler(0, yaw, 0);
  // The felt slope is a thin tilted box, its top on the line from `foot` to `top`.
  Vec3 foot{0, 0, -size.z * 0.5f}, top{0, size.y, size.z * 0.5f};
  if (steps) {
    const int count = static_cast<int>(std::ceil(size.y / 0.2f));
    mesh.Stairs(size, count, at);
    // A slope from the foot to the top would run through the steps' inner
    // corners, and a body lying on it would sink into every tread. It runs
    // along the noses instead, up to the last, and the top tread is a flat box
    // of its own. Below the first nose it meets the floor a tread before the
    // flight, so that nothing dragged up it catches on a riser.
    const float tread = size.z / count;
    foot.z -= tread;
    top.z -= tread;
    engine::Object& last = game_.Create(area_ + "_Tread");
    last.SetLayer(layer);
    last.transform().SetPose(centre + turn * Vec3{0, size.y - kSlopeThickness * 0.5f, top.z + tread * 0.5f},
                             turn);
    last.AddComponent<engine::BoxCollider>().size = {size.x, kSlopeThickness, tread};
  } else {
    mesh.Ramp(size, at);
  }
  const Vec3 run = top - foot;
  const float length = std::hypot(run.z, run.y);
  const float pitch = std::atan2(run.y, run.z) * 180.0f / 3.14159265f;
  engine::Object& o = game_.Create(area_ + "_Slope");
  o.SetLayer(layer);
  o.transform().SetPose(centre + turn * ((foot + top) * 0.5f), turn * engine::FromEuler(-pitch, 0, 0));
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.center = {0, -kSlopeThickness * 0.5f, 0};
  box.size = {size.x, kSlopeThickness, length};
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

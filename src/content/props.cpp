/*
 * Builds a scene's two basic objects through game.Create and returns references, so the caller can
 * go on adjusting what it gets. Both take a position and Euler angles and set the pose in one
 * step.
 */
#include "content/props.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

namespace content {

engine::Object& MakeShape(engine::Game& game, std::string name, engine::render::MeshHandle mesh,
                          engine::Vec3 position, engine::Vec3 euler, int layer) {
  engine::Object& o = game.Create(std::move(name));
  o.SetLayer(layer);
  o.transform().SetPose(position, engine::FromEuler(euler));
  // Each call makes its own toon material, so changing one shape's material leaves the others
  // alone.
  auto& renderer = o.AddComponent<engine::render::MeshRenderer>(
      std::move(mesh), std::make_shared<engine::render::Material>("toon"));
  renderer.outline = true;
  return o;
}

engine::Object& MakeMainCamera(engine::Game& game, engine::Vec3 position, engine::Vec3 euler) {
  engine::Object& o = game.Create("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetPose(position, engine::FromEuler(euler));
  auto& camera = o.AddComponent<engine::render::Camera>();
  camera.clear_colour = {0.5f, 0.75f, 0.96f, 1};
  return o;
}

}  // namespace content

#pragma once
// Small builders shared by the scenes: a coloured, toon-lit thing, and the camera.

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/math.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace content {

// A toon-lit object showing `mesh` in its own vertex colours, outlined.
engine::Object& MakeShape(engine::Game& game, std::string name, engine::render::MeshHandle mesh,
                          engine::Vec3 position, engine::Vec3 euler = engine::Vec3{0}, int layer = 0);
// The main camera at a pose, with the game's sky as its clear colour.
engine::Object& MakeMainCamera(engine::Game& game, engine::Vec3 position, engine::Vec3 euler);

}  // namespace content

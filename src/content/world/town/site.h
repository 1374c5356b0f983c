#pragma once
// One area of the town being built: its scenery merged into one mesh per layer,
// its box colliders on the same objects, so a piece's look and its solids are
// written together and cannot drift apart.

#include <map>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/scene/math.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace content::town {

inline constexpr float kGround = 0.68f;

class Site {
 public:
  Site(engine::Game& game, std::string area) : game_(game), area_(std::move(area)) {}
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;
  ~Site() { Finish(); }

  engine::Game& game() const { return game_; }
  // The merged scenery of one layer, in world coordinates.
  engine::render::MeshBuilder& Mesh(int layer) { return meshes_[layer]; }
  // A solid box seen and felt alike; `min`/`max` are world corners.
  void Block(engine::Vec3 min, engine::Vec3 max, engine::Vec4 colour, int layer);
  // A box felt but drawn by something else (or not at all).
  void Solid(engine::Vec3 min, engine::Vec3 max, int layer);
  // A walkable slope or flight of steps rising along +Z (yaw turns it): `centre`
  // is the middle of its foot's plan at the foot's height, `size` its extent.
  void Slope(engine::Vec3 centre, engine::Vec3 size, float yaw, engine::Vec4 colour, int layer,
             bool steps = false);
  // Creates the merged objects; the destructor calls it too.
  void Finish();

 private:
  engine::Object& LayerObject(int layer);

  engine::Game& game_;
  std::string area_;
  std::map<int, engine::render::MeshBuilder> meshes_;
  std::map<int, engine::Object*> objects_;
};

}  // namespace content::town

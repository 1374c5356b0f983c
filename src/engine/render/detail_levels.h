#pragma once
// Three detail levels of one renderer's mesh, picked by distance from the main
// camera after each frame's camera move, with the ink line only on the nearest.
// Triangles are what a crowd costs, so a person far away is a few hundred.

#include <array>
#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine::render {

class MeshRenderer;

class DetailLevels final : public Component {
 public:
  static constexpr int kLevels = 3;
  static constexpr int kNear = 0, kMiddle = 1, kFar = 2;

  // Nearest first; an empty level draws nothing there (a ribbon too small to see).
  std::array<MeshHandle, kLevels> meshes;
  // Metres from the camera beyond which the middle and the far mesh show.
  std::array<float, kLevels - 1> distances{7, 22};
  // Whether the nearest level draws its ink line; the others never do.
  bool outline_near = true;
  // Scales every renderer's switch distances: the graphics level's detail setting.
  static inline float distance_bias = 1;

  int level() const { return level_; }
  // Shows the level for a camera `metres` away.
  void Choose(float metres);

 private:
  void OnStart() override;
  void OnAfterFrame(float dt) override;
  // The object's renderer, looked up again only after the scene's shape changed.
  MeshRenderer* Renderer();

  int level_ = -1;
  MeshRenderer* renderer_ = nullptr;
  unsigned long long renderer_version_ = ~0ull;
};

// A copy of `mesh` with at most `max_triangles` triangles, as close to the
// original shape as the budget allows, keeping colours, uvs and bone weights.
MeshHandle Simplified(const Mesh& mesh, size_t max_triangles);

}  // namespace engine::render

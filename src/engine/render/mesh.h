#pragma once
// Triangles to draw: per-vertex positions, normals, colours and texture
// coordinates, optional bone indices and weights for skinning, and an index
// list. The render system uploads a mesh the first time it draws it, and again
// only after MarkChanged.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/scene/math.h"

namespace engine::render {

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> colours;  // straight RGBA 0..1, multiplied into the material colour
  std::vector<Vec2> uvs;
  std::vector<glm::u8vec4> bone_indices;  // empty unless skinned
  std::vector<Vec4> bone_weights;
  std::vector<uint32_t> indices;  // three per triangle, clockwise seen from the front

  Vec3 bounds_min{0};
  Vec3 bounds_max{0};

  size_t vertex_count() const { return positions.size(); }
  size_t triangle_count() const { return indices.size() / 3; }
  bool skinned() const { return !bone_indices.empty(); }
  unsigned long long version() const { return version_; }

  void RecalculateBounds();
  // The vertex data was edited: upload it again before the next draw.
  void MarkChanged() { ++version_; }

 private:
  unsigned long long version_ = 0;
};

using MeshHandle = std::shared_ptr<const Mesh>;

}  // namespace engine::render

/*
 * Fits the axis-aligned bounds to a mesh's positions; with no positions they collapse to the
 * origin.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine::render {

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds_min = bounds_max = Vec3{0};
    return;
  }
  bounds_min = bounds_max = positions.front();
  for (const Vec3& p : positions) {
    bounds_min = glm::min(bounds_min, p);
    bounds_max = glm::max(bounds_max, p);
  }
}

}  // namespace engine::render

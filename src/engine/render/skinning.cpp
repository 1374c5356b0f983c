/*
 * Finds the bone matrices for a renderer, hands them to the bound program, and repeats the vertex
 * shader's weighted blend on the CPU. BindSkin uploads what FindSkin locates. SkinnedPosition
 * sorts with StrongestFirst, then cuts with LimitedWeights, which relies on that order.
 */
#include "engine/render/skinning.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_skin.h"
#include "engine/scene/object.h"

namespace engine::render {

SkinBinding FindSkin(const MeshRenderer& renderer) {
  if (!renderer.mesh || !renderer.mesh->skinned()) return {};
  const MeshRenderer::Found& found = renderer.Lookup();
  return {found.skin, found.skin_owner};
}

void StrongestFirst(glm::u8vec4& bones, Vec4& weights) {
  // Four entries: an insertion sort, stable so that equal weights keep their order.
  for (int i = 1; i < kMaxBonesPerVertex; ++i)
    for (int k = i; k > 0 && weights[k] > weights[k - 1]; --k) {
      // Weight and bone move together: (0.2, 0.5, 0.3, 0) on bones (7, 3, 9, 0) becomes (0.5, 0.3,
      // 0.2, 0) on (3, 9, 7, 0).
      std::swap(weights[k], weights[k - 1]);
      std::swap(bones[k], bones[k - 1]);
    }
}

Vec4 LimitedWeights(Vec4 weights, int count) {
  count = std::clamp(count, 1, kMaxBonesPerVertex);
  const float whole = weights.x + weights.y + weights.z + weights.w;
  Vec4 kept{0};
  float part = 0;
  for (int k = 0; k < count; ++k) {
    kept[k] = weights[k];
    part += weights[k];
  }
  // Weights (0.5, 0.3, 0.2, 0) cut to 2 keep 0.8 of 1, so they grow by 1.25 to (0.625, 0.375, 0,
  // 0). A kept sum of 0 returns the input, avoiding a division by zero.
  return part > 0 ? kept * (whole / part) : weights;
}

Vec3 SkinnedPosition(std::span<const Mat4> skin, Vec3 rest, glm::u8vec4 bones, Vec4 weights,
                     int bones_per_vertex) {
  StrongestFirst(bones, weights);
  weights = LimitedWeights(weights, bones_per_vertex);
  Vec3 out{0};
  for (int k = 0; k < 4; ++k)
    if (weights[k] > 0 && bones[k] < skin.size()) out += weights[k] * Vec3(skin[bones[k]] * Vec4(rest, 1));
  return out;
}

void BindSkin(const GpuProgram& program, const MeshRenderer& renderer, int bones_per_vertex) {
  // A negative location means the program has no such uniform, as in an UNSKINNED build.
  if (program.at.skinned < 0) return;
  const SkinBinding skin = FindSkin(renderer);
  const std::span<const Mat4> matrices = skin.source ? skin.source->SkinMatrices() : std::span<const Mat4>{};
  if (matrices.empty()) {
    glUniform1i(program.at.skinned, 0);
    return;
  }
  glUniform1i(program.at.skinned, 1);
  glUniform1i(program.at.bone_count, std::clamp(bones_per_vertex, 1, kMaxBonesPerVertex));
  // The cap matches the shader's u_bones[32] array.
  const auto count = static_cast<GLsizei>(std::min<size_t>(matrices.size(), kMaxSkinBones));
  glUniformMatrix4fv(program.at.bones, count, GL_FALSE, glm::value_ptr(matrices.front()));
}

}  // namespace engine::render

#include "engine/render/detail_levels.h"

#include <map>
#include <tuple>

#include <meshoptimizer.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace engine::render {
namespace {

// Keeps only the vertices the new index list uses, in their first-use order.
std::shared_ptr<Mesh> Compacted(const Mesh& from, const std::vector<uint32_t>& indices) {
  auto out = std::make_shared<Mesh>();
  std::vector<uint32_t> remap(from.vertex_count(), UINT32_MAX);
  auto copy = [&](const auto& source, auto& target, uint32_t v) {
    if (source.size() == from.vertex_count()) target.push_back(source[v]);
  };
  for (uint32_t v : indices) {
    if (remap[v] == UINT32_MAX) {
      remap[v] = static_cast<uint32_t>(out->positions.size());
      out->positions.push_back(from.positions[v]);
      copy(from.normals, out->normals, v);
      copy(from.colours, out->colours, v);
      copy(from.uvs, out->uvs, v);
      copy(from.bone_indices, out->bone_indices, v);
      copy(from.bone_weights, out->bone_weights, v);
    }
    out->indices.push_back(remap[v]);
  }
  out->RecalculateBounds();
  return out;
}

}  // namespace

void DetailLevels::OnStart() { Choose(1e9f); }

void DetailLevels::OnAfterFrame(float) {
  const Camera* camera = RenderSystem::MainCamera(game());
  Choose(camera ? Distance(camera->transform().position(), transform().position()) : 0.0f);
}

MeshRenderer* DetailLevels::Renderer() {
  const unsigned long long version = game().structure_version();
  if (version != renderer_version_) {
    renderer_ = object().GetComponent<MeshRenderer>();
    renderer_version_ = version;
  }
  return renderer_;
}

void DetailLevels::Choose(float metres) {
  int wanted = kNear;
  while (wanted < kLevels - 1 && metres > distances[wanted] * distance_bias) ++wanted;
  MeshRenderer* renderer = Renderer();
  if (!renderer) return;
  // A material with an "_Outline" width of 0 has its line switched off. Most
  // of a crowd is beyond the nearest level, so only the near ask the material.
  const auto line_on = [renderer] {
    const auto& material = renderer->materials.empty() ? nullptr : renderer->materials.front();
    return !material || !material->HasProperty("_Outline") || material->GetFloat("_Outline") > 0;
  };
  renderer->outline = outline_near && wanted == kNear && line_on();
  if (wanted == level_) return;
  level_ = wanted;
  renderer->mesh = meshes[wanted];
}

MeshHandle Simplified(const Mesh& mesh, size_t max_triangles) {
  if (mesh.triangle_count() <= max_triangles) return std::make_shared<Mesh>(mesh);
  const size_t target = max_triangles * 3;
  // Seams (a sphere's texture edge, its poles) split vertices that share a
  // place; welded, they no longer hold the simplifier back.
  std::vector<uint32_t> welded(mesh.indices.size());
  {
    std::vector<uint32_t> canonical(mesh.vertex_count());
    std::map<std::tuple<float, float, float>, uint32_t> first;
    for (uint32_t v = 0; v < mesh.vertex_count(); ++v) {
      const Vec3 p = mesh.positions[v];
      canonical[v] = first.try_emplace({p.x, p.y, p.z}, v).first->second;
    }
    for (size_t i = 0; i < welded.size(); ++i) welded[i] = canonical[mesh.indices[i]];
  }
  std::vector<uint32_t> indices(welded.size());
  const float* positions = &mesh.positions.front().x;
  // The careful pass keeps each part's shape and colours apart, allowed a
  // larger error each time; only if that cannot get under the budget does the
  // sloppy one weld across parts.
  size_t count = indices.size();
  for (float error : {0.02f, 0.1f, 0.4f, 1.0f}) {
    count = meshopt_simplify(indices.data(), welded.data(), welded.size(), positions, mesh.vertex_count(),
                             sizeof(Vec3), target, error, 0, nullptr);
    if (count <= target) break;
  }
  if (count > target) {
    std::vector<uint32_t> careful(indices.begin(), indices.begin() + static_cast<long>(count));
    float error = 0.01f;
    do {
      count = meshopt_simplifySloppy(indices.data(), careful.data(), careful.size(), positions,
                                     mesh.vertex_count(), sizeof(Vec3), target, error, nullptr);
      error *= 2;
    } while (count > target && error < 1);
  }
  indices.resize(std::min(count, target - target % 3));
  return Compacted(mesh, indices);
}

}  // namespace engine::render

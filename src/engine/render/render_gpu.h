#pragma once
// The render system's GPU side: programs, uploaded meshes and textures, and the
// framebuffers drawn into. Only the render system's own files use it. Names
// are GL object numbers, kept as plain integers so no GL header leaks out.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace engine::render {

// A colour picture (repeating at its edges) with an optional depth buffer.
struct RenderTarget {
  RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  RenderTarget(RenderTarget&& other) noexcept;
  ~RenderTarget();

  void Ensure(glm::ivec2 wanted, bool with_depth);
  void Release();

  unsigned framebuffer = 0;
  unsigned colour = 0;
  unsigned depth = 0;
  glm::ivec2 size{0};
};

// The sun's depth picture, read back with comparisons.
struct ShadowMap {
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap() { Release(); }
  void Ensure(int wanted);
  void Release();

  unsigned framebuffer = 0;
  unsigned depth = 0;
  int size = 0;
};

struct GpuMesh {
  std::weak_ptr<const Mesh> owner;
  unsigned long long version = 0;
  unsigned vertex_array = 0;
  unsigned buffers[8] = {};  // one per attribute, then the indices
  int index_count = 0;
};

struct GpuTexture {
  std::weak_ptr<const Texture> owner;
  unsigned long long version = 0;
  unsigned id = 0;
};

struct GpuProgram {
  unsigned id = 0;  // 0: it did not compile, and is skipped
  unsigned revision = 0;
  // Where the render system's own uniforms are; -1 for those the shader lacks.
  struct {
    int model = -1, normal_matrix = -1, view_projection = -1, camera_position = -1;
    int sun_direction = -1, sun_colour = -1, ambient = -1, fog_colour = -1, fog_range = -1, opacity = -1;
    int shadow_map = -1, shadow_matrix = -1, shadow_strength = -1;
    int source = -1, source_size = -1, time = -1;
    int skinned = -1, bones = -1, bone_count = -1;
  } at;
  // Per shader property, in the shader's order: the value's uniform and a texture's offset and scale.
  std::vector<std::pair<int, int>> properties;
};

// A renderer as this frame draws it: placed once, then tested by every view.
struct Drawable {
  const MeshRenderer* renderer;
  Mat4 model;
  Vec4 sphere;  // centre and radius
};

// The texture unit the shadow map stays on, clear of the materials' own.
inline constexpr int kShadowUnit = 7;

// Writes RGBA rows, bottom row first as GL reads them, to a PNG file top row first.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& bottom_up);

struct RenderSystem::Gpu {
  Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
  ~Gpu();

  // Compiled on first use and again after the shader is registered anew. A shader that tests
  // SUN_SHADOWS, WHITE_TEXTURE or UNSKINNED has a program with each defined and one without:
  // for views where the sun casts shadows, for materials whose `texture` holds none (found
  // here) and for draws of meshes that are not skinned.
  static constexpr unsigned kSunShadows = 1, kWhiteTexture = 2, kUnskinned = 4;
  GpuProgram& ProgramFor(const ShaderSource& source, unsigned variant);
  const GpuMesh& MeshFor(const MeshHandle& mesh);
  // Binds a material's program and property values, textures from unit
  // `first_unit` on; none when its shader does not compile.
  GpuProgram* UseMaterial(const Material& material, int first_unit, unsigned variant = 0);
  // Plain white for none.
  unsigned TextureFor(const std::shared_ptr<Texture>& texture);
  // Frees the meshes and textures nobody holds any more.
  void Sweep();

  std::map<const Mesh*, GpuMesh> meshes;
  std::map<const Texture*, GpuTexture> textures;
  std::map<std::pair<std::string, unsigned>, GpuProgram> programs;  // by shader name and variant
  std::map<std::string, std::pair<unsigned, unsigned>, std::less<>> variants_tested;  // revision, bits
  unsigned white = 0;
  unsigned empty_vertex_array = 0;  // full-screen passes make their corners in the shader
  Material copy{"screen/copy"};     // lays each camera's picture over the frame
  std::vector<RenderTarget> camera_targets;
  RenderTarget effect_target;
  RenderTarget frame_target;
  ShadowMap shadow_map;
  Material depth{
      "depth"};  // draws the sun's depth picture  // cameras composed, then overlays; shown or captured
};

}  // namespace engine::render

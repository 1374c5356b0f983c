// The sun's shadows: a depth picture of everything that casts, seen from the
// sun over a square in front of the main camera, drawn before any camera.
#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_gpu.h"
#include "engine/render/render_skin.h"
#include "engine/scene/game.h"

namespace engine::render {
namespace {

constexpr float kSunDistance = 150;  // the sun's eye stands this far back from the square
constexpr float kAhead = 0.6f;       // the square's middle, in ranges in front of the camera
constexpr int kMinResolution = 16;
constexpr int kMaxResolution = 4096;

}  // namespace

void RenderSystem::DrawShadows(Game& game, const std::vector<Drawable>& drawables) {
  Gpu& gpu = *gpu_;
  const int size = std::clamp(shadows_.resolution, kMinResolution, kMaxResolution);
  gpu.shadow_map.Ensure(size);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.shadow_map.framebuffer);
  glViewport(0, 0, size, size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  shadow_strength_ = 0;
  Camera* main = MainCamera(game);
  if (!shadows_.enabled || shadows_.strength <= 0 || !main) return;

  const float range = std::max(1.0f, shadows_.range);
  const Vec3 direction = Normalized(sun_.direction);
  const Vec3 up = std::abs(direction.y) > 0.99f ? kForward : kUp;
  // Move the square in whole texels only, so shadow edges do not crawl as the camera turns.
  const Mat4 turn = glm::lookAtLH(Vec3{0}, direction, up);
  Vec3 focus =
      Vec3(turn * Vec4(main->transform().position() + main->transform().forward() * range * kAhead, 1));
  const float texel = 2 * range / size;
  focus.x = std::floor(focus.x / texel) * texel;
  focus.y = std::floor(focus.y / texel) * texel;
  focus = Vec3(glm::inverse(turn) * Vec4(focus, 1));
  const Mat4 view = glm::lookAtLH(focus - direction * kSunDistance, focus, up);
  const Mat4 light = glm::orthoLH_NO(-range, range, -range, range, 0.0f, 2 * kSunDistance) * view;
  const ViewVolume volume = ViewVolume::FromMatrix(light);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  // The backs of closed meshes go into the picture, so lit fronts never shadow themselves.
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 2);
  bool drawn = true;
  for (const auto& [r, model, sphere] : drawables) {
    if (!r->cast_shadows || r->see_through > 0 || !volume.Contains(Vec3(sphere), sphere.w)) continue;
    GpuProgram* program = gpu.UseMaterial(gpu.depth, 0, r->mesh->skinned() ? 0 : Gpu::kUnskinned);
    if (!program) {
      drawn = false;
      break;
    }
    glUniformMatrix4fv(program->at.view_projection, 1, GL_FALSE, glm::value_ptr(light));
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
    glUniformMatrix4fv(program->at.model, 1, GL_FALSE, glm::value_ptr(model));
    BindSkin(*program, *r, skin_bones_per_vertex_);
    const GpuMesh& mesh = gpu.MeshFor(r->mesh);
    glBindVertexArray(mesh.vertex_array);
    glDrawElements(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr);
    ++stats_.draw_calls;
    stats_.triangles += mesh.index_count / 3;
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  if (!drawn) return;
  shadow_matrix_ = light;
  shadow_strength_ = std::min(shadows_.strength, 1.0f);
}

}  // namespace engine::render

// The drawing half of the render system: cameras, their image effects, the
// overlays, captures and the window. Visibility is in render_system.cpp.
#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_gpu.h"
#include "engine/render/render_skin.h"
#include "engine/scene/game.h"

namespace engine::render {
namespace {

// What every surface draw of one camera shares.
struct View {
  Mat4 view_projection{1};
  Vec3 camera_position{0};
  const SunLight* sun = nullptr;
  const FogSettings* fog = nullptr;
  unsigned shadow_map = 0;
  Mat4 shadow_matrix{1};
  float shadow_strength = 0;
};

struct Item {
  const MeshRenderer* renderer;
  Mat4 model;
  float distance;  // from the camera, for ordering see-through things back to front
};

void SetViewUniforms(const GpuProgram& p, const View& view) {
  glUniformMatrix4fv(p.at.view_projection, 1, GL_FALSE, glm::value_ptr(view.view_projection));
  glUniform3fv(p.at.camera_position, 1, glm::value_ptr(view.camera_position));
  glUniform3fv(p.at.sun_direction, 1, glm::value_ptr(view.sun->direction));
  glUniform3fv(p.at.sun_colour, 1, glm::value_ptr(view.sun->colour));
  glUniform3fv(p.at.ambient, 1, glm::value_ptr(view.sun->ambient));
  glUniform3fv(p.at.fog_colour, 1, glm::value_ptr(view.fog->colour));
  const Vec2 range = view.fog->enabled ? Vec2{view.fog->start, view.fog->end} : Vec2{0, 0};
  glUniform2fv(p.at.fog_range, 1, glm::value_ptr(range));
  // A shadow sampler must always have a depth picture behind it, even when unused.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, view.shadow_map);
  glUniform1i(p.at.shadow_map, kShadowUnit);
  glUniformMatrix4fv(p.at.shadow_matrix, 1, GL_FALSE, glm::value_ptr(view.shadow_matrix));
  glUniform1f(p.at.shadow_strength, view.shadow_strength);
}

}  // namespace

void RenderSystem::Draw(Game& game) {
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  stats_.draw_calls = 0;
  stats_.triangles = 0;
  const glm::ivec2 size = resolution();
  Gpu& gpu = *gpu_;

  std::vector<Camera*> cameras = game.FindObjectsOfType<Camera>();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  if (gpu.camera_targets.size() < cameras.size()) gpu.camera_targets.resize(cameras.size());

  // Each renderer is placed once for the shadows and every camera.
  std::vector<Drawable> drawables;
  const float blend = game.time().physics_blend;
  for (MeshRenderer* r : game.FindObjectsOfType<MeshRenderer>()) {
    if (!r->mesh || r->mesh->indices.empty()) continue;
    const Mat4 model = r->DrawMatrix(blend);
    drawables.push_back({r, model, r->BoundingSphere(model)});
  }
  DrawShadows(game, drawables);
  gpu.frame_target.Ensure(size, true);  // with depth, for a camera that draws straight into it
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.frame_target.framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(game, *cameras[i], i, drawables);

  glBindFramebuffer(GL_FRAMEBUFFER, gpu.frame_target.framebuffer);
  for (Overlay* overlay : overlays_) {
    glViewport(0, 0, size.x, size.y);
    overlay->DrawOverlay({size.x, size.y});
  }

  if (!capture_path_.empty()) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.frame_target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    capture_failed_ = !WritePng(capture_path_, size.x, size.y, pixels);
    if (capture_failed_)
      Log("capture to {} failed", capture_path_);
    else
      Log("captured {}x{} to {}", size.x, size.y, capture_path_);
    capture_path_.clear();
  }
  Present();
  gpu.Sweep();
}

void RenderSystem::DrawCamera(Game& game, Camera& camera, size_t index,
                              const std::vector<Drawable>& drawables) {
  Gpu& gpu = *gpu_;
  const glm::ivec2 size = resolution();
  const Vec4 clear = camera.clear_colour;
  std::vector<ImageEffect*> effects;
  for (ImageEffect* effect : camera.object().GetComponents<ImageEffect>())
    if (effect->enabled() && effect->material && effect->material->source().kind == ShaderKind::Screen)
      effects.push_back(effect);
  // The first camera that covers the frame and changes nothing afterwards draws straight into
  // it: laying its picture over the black beneath would cost a pass over every pixel for nothing.
  const bool straight = index == 0 && clear.a >= 1 && effects.empty();
  RenderTarget& target = straight ? gpu.frame_target : gpu.camera_targets[index];
  target.Ensure(size, true);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const View view{camera.ViewProjection(),
                  camera.transform().position(),
                  &sun_,
                  &fog_,
                  gpu.shadow_map.depth,
                  shadow_matrix_,
                  shadow_strength_};
  const ViewVolume volume = camera.Volume();
  std::vector<Item> solid, faded;
  for (const Drawable& d : drawables) {
    const MeshRenderer* r = d.renderer;
    if (r->materials.empty() || r->see_through >= 1) continue;
    if (!camera.Sees(volume, Vec3(d.sphere), d.sphere.w, r->object().layer())) continue;
    const float distance = Distance(Vec3(d.sphere), view.camera_position);
    if (r->see_through > 0) {
      faded.push_back({r, d.model, distance});
      continue;
    }
    // What stands round the camera, the sky's dome above all, is no nearer than its inside
    // wall: ordered by its middle it would come first and be shaded over the whole screen.
    solid.push_back({r, d.model, distance < d.sphere.w ? d.sphere.w - distance : distance});
  }
  // Solids near to far, so that what they hide fails the depth test before it is shaded: on a
  // phone's GPU and on a software renderer alike, the pixels shaded are most of a frame's cost.
  std::stable_sort(solid.begin(), solid.end(),
                   [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(faded.begin(), faded.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Fronts are wound clockwise, as the mesh builders make them.
  auto draw = [&](const Item& item, const Material& material, bool hull) {
    unsigned variant = view.shadow_strength > 0 ? Gpu::kSunShadows : 0;
    if (!item.renderer->mesh->skinned()) variant |= Gpu::kUnskinned;
    GpuProgram* program = gpu.UseMaterial(material, 0, variant);
    if (!program) return;
    SetViewUniforms(*program, view);
    glUniformMatrix4fv(program->at.model, 1, GL_FALSE, glm::value_ptr(item.model));
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program->at.normal_matrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
    glUniform1f(program->at.opacity, 1 - item.renderer->see_through);
    BindSkin(*program, *item.renderer, skin_bones_per_vertex_);
    // A mirrored placement turns the winding round.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glCullFace(hull ? GL_FRONT : GL_BACK);
    const GpuMesh& mesh = gpu.MeshFor(item.renderer->mesh);
    glBindVertexArray(mesh.vertex_array);
    glDrawElements(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr);
    ++stats_.draw_calls;
    stats_.triangles += mesh.index_count / 3;
  };

  glDisable(GL_BLEND);
  for (const Item& item : solid) {
    for (const auto& material : item.renderer->materials)
      if (material) draw(item, *material, false);
    if (item.renderer->outline) draw(item, *outline_material_, true);
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : faded)
    for (const auto& material : item.renderer->materials)
      if (material) draw(item, *material, false);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  if (straight) return;

  // Image effects pass the picture back and forth between two targets.
  glBindVertexArray(gpu.empty_vertex_array);
  RenderTarget* from = &target;
  RenderTarget* to = &gpu.effect_target;
  auto full_screen = [&](const Material& material, unsigned picture) {
    GpuProgram* program = gpu.UseMaterial(material, 1);
    if (!program) return false;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glUniform1i(program->at.source, 0);
    glUniform2f(program->at.source_size, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform1f(program->at.time, game.time().time);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.draw_calls;
    ++stats_.triangles;
    return true;
  };
  for (ImageEffect* effect : effects) {
    to->Ensure(size, to == &target);
    glBindFramebuffer(GL_FRAMEBUFFER, to->framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (full_screen(*effect->material, from->colour)) std::swap(from, to);
  }

  // Lay the picture over what earlier cameras drew; its alpha lets them show through.
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.frame_target.framebuffer);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  full_screen(gpu.copy, from->colour);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void RenderSystem::Present() {
  if (!window_) return;
  const glm::ivec2 window = window_->drawable_size();
  if (window.x <= 0 || window.y <= 0) return;
  const glm::ivec2 picture = gpu_->frame_target.size;
  // Keep the picture's shape: bars at the sides or at the top and bottom.
  const float scale =
      std::min(static_cast<float>(window.x) / picture.x, static_cast<float>(window.y) / picture.y);
  const glm::ivec2 shown{static_cast<int>(picture.x * scale), static_cast<int>(picture.y * scale)};
  const glm::ivec2 corner = (window - shown) / 2;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu_->frame_target.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, window.x, window.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, picture.x, picture.y, corner.x, corner.y, corner.x + shown.x, corner.y + shown.y,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  window_->Swap();
}

}  // namespace engine::render

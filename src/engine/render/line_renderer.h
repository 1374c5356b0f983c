#pragma once
// A straight line between two world points, drawn as a thin strip that turns
// its face to the main camera, in one flat colour: an aim line, a laser. Four
// corners are rewritten after each frame step; nothing is allocated then.

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine::render {

class LineRenderer final : public Component {
 public:
  Vec3 start{0}, end{0};  // world space
  float width = 0.02f;    // metres across
  Vec4 colour{1, 0.1f, 0.1f, 1};

  void SetPositions(Vec3 from, Vec3 to) { start = from, end = to; }
  // The drawn strip, in the strip object's own space; empty before the first frame.
  const Mesh& strip() const { return *mesh_; }
  MeshRenderer* strip_renderer() const { return renderer_.get(); }

 private:
  void OnStart() override {
    // The strip has its own object so the host's own renderers stay as they are.
    Object& holder = game().Create("Line", &object());
    holder.SetLayer(object().layer());
    mesh_->positions.assign(4, Vec3(0));
    mesh_->normals.assign(4, kUp);
    mesh_->colours.assign(4, Vec4(1));
    mesh_->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both windings: the strip turns to the camera but may be seen edge on.
    mesh_->indices = {0, 2, 1, 1, 2, 3, 0, 1, 2, 1, 3, 2};
    auto material = std::make_shared<Material>("unlit");
    renderer_ = &holder.AddComponent<MeshRenderer>(mesh_, material);
    renderer_->cast_shadows = false;
    material_ = std::move(material);
  }

  void OnEnable() override {
    if (renderer_) renderer_->SetEnabled(true);
  }
  void OnDisable() override {
    if (renderer_) renderer_->SetEnabled(false);
  }

  void OnAfterFrame(float) override {
    if (!renderer_) return;
    const Vec3 along = end - start;
    const Object* eye = game().FindWithTag(kMainCameraTag);
    const Vec3 view = eye ? eye->transform().position() - (start + end) * 0.5f : kUp;
    Vec3 side = glm::cross(along, view);
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(along, kUp);
    if (glm::dot(side, side) < 1e-12f) side = kRight;
    side = Normalized(side) * (width * 0.5f);
    const Transform& space = renderer_->transform();
    mesh_->positions[0] = space.InverseTransformPoint(start - side);
    mesh_->positions[1] = space.InverseTransformPoint(start + side);
    mesh_->positions[2] = space.InverseTransformPoint(end - side);
    mesh_->positions[3] = space.InverseTransformPoint(end + side);
    const Vec3 facing = space.InverseTransformDirection(Normalized(view));
    for (Vec3& n : mesh_->normals) n = facing;
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
    material_->SetColor("colour", colour);
  }

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  std::shared_ptr<Material> material_;
  Ref<MeshRenderer> renderer_;
};

}  // namespace engine::render

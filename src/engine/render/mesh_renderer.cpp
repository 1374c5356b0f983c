#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/skinning.h"
#include "engine/scene/object.h"

namespace engine::render {

Mat4 MeshRenderer::DrawMatrix(float physics_blend) const {
  // A skinned mesh is drawn in the model space of the body that poses it.
  const SkinBinding skin = FindSkin(*this);
  const Object& self = skin.owner ? *skin.owner : object();
  for (const Object* o = &self; o; o = o->parent())
    if (const auto* source = o->GetComponent<DrawPoseSource>()) {
      // Carry this object's offset from the source along with the source's blended pose.
      const Mat4 offset = glm::inverse(o->transform().world_matrix()) * self.transform().world_matrix();
      return source->BlendedWorldMatrix(physics_blend) * offset;
    }
  return self.transform().world_matrix();
}

Vec4 MeshRenderer::BoundingSphere(const Mat4& m) const {
  if (!mesh) return Vec4{Vec3(m[3]), 0};
  const Vec3 centre = Vec3(m * Vec4((mesh->bounds_min + mesh->bounds_max) * 0.5f, 1));
  const float scale = std::max({Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))});
  return {centre, Length(mesh->bounds_max - mesh->bounds_min) * 0.5f * scale};
}

}  // namespace engine::render

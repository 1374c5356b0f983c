#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace engine::render {

Mat4 MeshRenderer::DrawMatrix(float physics_blend) const {
  const Object& self = object();
  for (const Object* o = &self; o; o = o->parent())
    if (const auto* source = o->GetComponent<DrawPoseSource>()) {
      // Carry this object's offset from the source along with the source's blended pose.
      const Mat4 offset = glm::inverse(o->transform().world_matrix()) * self.transform().world_matrix();
      return source->BlendedWorldMatrix(physics_blend) * offset;
    }
  return self.transform().world_matrix();
}

}  // namespace engine::render

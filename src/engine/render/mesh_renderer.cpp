/*
 * Works out where a mesh is drawn and the sphere that encloses it there. Lookup climbs the parents
 * for the skin and pose sources that affect this renderer and caches them; DrawMatrix and
 * DrawSphere both start from its result. An object under a pose source follows that source's
 * blended pose, while any other uses its plain world matrix.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/skinning.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace engine::render {

namespace {

// The nearest source wins, and the starting object counts as its own candidate.
std::pair<const DrawPoseSource*, const Object*> PoseSourceAbove(const Object& from) {
  for (const Object* o = &from; o; o = o->parent())
    if (const auto* source = o->GetComponent<DrawPoseSource>()) return {source, o};
  return {nullptr, nullptr};
}

}  // namespace

const MeshRenderer::Found& MeshRenderer::Lookup() const {
  const unsigned long long version = game().structure_version();
  // The cached raw pointers are reused while the structure version stands still, so a change to
  // objects, parents or components has to raise it.
  if (found_.version == version) return found_;
  found_ = {};
  found_.version = version;
  // The `break` leaves only the component loop; the test on found_.skin ends the climb, so the
  // nearest skin source is taken.
  for (const Object* o = &object(); o && !found_.skin; o = o->parent())
    for (const auto& c : o->components())
      if (const auto* source = dynamic_cast<const SkinSource*>(c.get())) {
        found_.skin = source;
        found_.skin_owner = o;
        break;
      }
  std::tie(found_.pose, found_.pose_holder) = PoseSourceAbove(object());
  // The skin's owner may sit below a different pose source than this object does, so it gets a
  // search of its own.
  if (found_.skin_owner)
    std::tie(found_.owner_pose, found_.owner_pose_holder) = PoseSourceAbove(*found_.skin_owner);
  return found_;
}

Mat4 MeshRenderer::DrawMatrix(float physics_blend) const {
  // A skinned mesh is drawn in the model space of the body that poses it.
  const Found& found = Lookup();
  const bool skinned = mesh && mesh->skinned() && found.skin;
  const Object& self = skinned ? *found.skin_owner : object();
  const DrawPoseSource* source = skinned ? found.owner_pose : found.pose;
  const Object* holder = skinned ? found.owner_pose_holder : found.pose_holder;
  if (!source) return self.transform().world_matrix();
  // Carry this object's offset from the source along with the source's blended pose.
  const Mat4 offset = glm::inverse(holder->transform().world_matrix()) * self.transform().world_matrix();
  // If the holder is two metres left of this object, the offset keeps those two metres while the
  // holder's pose blends. When the holder is the object itself, the offset is the identity.
  return source->BlendedWorldMatrix(physics_blend) * offset;
}

Vec4 MeshRenderer::DrawSphere(float physics_blend) const {
  const Found& found = Lookup();
  const bool skinned = mesh && mesh->skinned() && found.skin;
  // A blended pose can differ with each physics_blend, so its sphere is computed afresh; only
  // spheres placed by a plain transform are cached.
  if (!mesh || (skinned ? found.owner_pose : found.pose)) return BoundingSphere(DrawMatrix(physics_blend));
  const Transform& by = (skinned ? *found.skin_owner : object()).transform();
  Placed& p = placed_;
  const bool moved = p.lookup != found.version || p.by != &by || p.by_version != by.version();
  // Vertex edits are noticed through the bounds alone, so call RecalculateBounds after moving
  // vertices; MarkChanged does not refresh this sphere.
  const bool reshaped = p.bounds_min != mesh->bounds_min || p.bounds_max != mesh->bounds_max;
  if (moved || reshaped) {
    p = {found.version, &by, by.version(), mesh->bounds_min, mesh->bounds_max, {}};
    p.sphere = BoundingSphere(by.world_matrix());
  }
  return p.sphere;
}

Vec4 MeshRenderer::BoundingSphere(const Mat4& draw_matrix) const {
  const Mat4& m = draw_matrix;
  // Without a mesh the sphere is a point at the matrix's translation.
  if (!mesh) return Vec4{Vec3(m[3]), 0};
  const Vec3 centre = Vec3(m * Vec4((mesh->bounds_min + mesh->bounds_max) * 0.5f, 1));
  // The longest axis, by one root: a root keeps the order of what it is taken of.
  const Vec3 x(m[0]), y(m[1]), z(m[2]);
  const float scale = std::sqrt(std::max({glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)}));
  // Half the box's diagonal, stretched by the largest axis scale, so uneven scaling is still
  // covered: a 2 by 2 by 2 box scaled by (1, 2, 3) gets a radius of about 1.73 * 3 = 5.2.
  return {centre, Length(mesh->bounds_max - mesh->bounds_min) * 0.5f * scale};
}

}  // namespace engine::render

/*
 * Builds a camera's matrices from its transform and lens values, and uses their product to go
 * between pixels and world space and to cull spheres. Sees tests the cheap layer rules first and
 * the six planes last.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine::render {

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  const Vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Mat4 Camera::ProjectionMatrix() const {
  // Depth runs from -1 to 1 here, which is why ScreenPointToRay unprojects its two points at those
  // depths.
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect(), near_clip, far_clip);
}

Ray Camera::ScreenPointToRay(float x, float y) const {
  const Mat4 inverse = glm::inverse(ViewProjection());
  // In a 1280 by 720 picture, pixel (960, 360) becomes (0.5, 0).
  const Vec2 ndc{2 * x / pixel_size_.x - 1, 2 * y / pixel_size_.y - 1};
  Vec4 near_point = inverse * Vec4{ndc, -1, 1};
  Vec4 far_point = inverse * Vec4{ndc, 1, 1};
  const Vec3 a = Vec3(near_point) / near_point.w, b = Vec3(far_point) / far_point.w;
  return {a, Normalized(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 clip = ViewProjection() * Vec4{world, 1};
  const float depth_ahead = glm::dot(world - transform().position(), transform().forward());
  // A point level with the eye has no projection; returning early avoids dividing by zero.
  if (clip.w == 0) return {0, 0, depth_ahead};
  const Vec2 ndc = Vec2(clip) / clip.w;
  return {(ndc.x + 1) * 0.5f * pixel_size_.x, (ndc.y + 1) * 0.5f * pixel_size_.y, depth_ahead};
}

ViewVolume ViewVolume::FromMatrix(const Mat4& view_projection) {
  const Mat4& m = view_projection;
  // Each plane is the last row of the matrix plus or minus one of the others.
  const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]}, row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  // glm indexes column first, so a row is gathered across four columns.
  const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]}, row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  ViewVolume volume;
  volume.planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Unit normals make the plane test a distance in world units, comparable with a radius.
  for (Vec4& plane : volume.planes) plane /= Length(Vec3(plane));
  return volume;
}

bool ViewVolume::Contains(Vec3 centre, float radius) const {
  for (const Vec4& plane : planes)
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

bool Camera::Sees(const ViewVolume& volume, Vec3 centre, float radius, int layer) const {
  // The range check must come first: it guards both the shift and the array index below.
  if (layer < 0 || layer >= kLayerCount || !(culling_mask & (1u << layer))) return false;
  const float cull = layer_cull_distances[layer];
  if (cull > 0 && Distance(centre, transform().position()) - radius > cull) return false;
  return volume.Contains(centre, radius);
}

}  // namespace engine::render

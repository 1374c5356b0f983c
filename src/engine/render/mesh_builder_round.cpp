// The round parts: cylinders and cones, spheres and capsules, lofted tubes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265f;

// Sine and cosine with the poles and the equator exact, so that rings meet.
Vec2 CosSin(float angle) {
  Vec2 v{std::cos(angle), std::sin(angle)};
  // In float, the cosine of a quarter turn comes out near -4e-8 instead of 0. Snapping it puts
  // every vertex of a pole ring on one point and both equator rows exactly level with their
  // centres.
  for (int k = 0; k < 2; ++k)
    if (std::abs(v[k]) < 1e-6f) v[k] = 0;
  return v;
}

}  // namespace

MeshBuilder& MeshBuilder::Cylinder(float bottom_radius, float top_radius, float height, int sides,
                                   const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  sides = std::max(3, sides);
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // The Y part of the side normal, which tilts up as the wall narrows: bottom radius 1, top radius
  // 0 and height 1 give a slope of 1, or 45 degrees. A height of 0 would divide by zero.
  const float slope = height > 0 ? (bottom_radius - top_radius) / height : 0;
  const uint32_t side_first = static_cast<uint32_t>(mesh_.positions.size());
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c <= sides; ++c) {
      const float a = 2 * kPi * c / sides, x = std::cos(a), z = std::sin(a);
      const float radius = row == 0 ? bottom_radius : top_radius;
      Vertex({x * radius, row == 0 ? y0 : y1, z * radius}, Normalized({x, slope, z}),
             {static_cast<float>(c) / sides, static_cast<float>(row)});
    }
  // For a cone the top row is a single point, so one triangle of each cell has no area and
  // Triangle drops it, leaving one per side.
  JoinRows(side_first, 2, sides + 1);

  for (int end = 0; end < 2; ++end) {
    const float radius = end == 0 ? bottom_radius : top_radius;
    // A pointed end needs no cap.
    if (radius <= 0) continue;
    std::vector<Vec3> ring;
    // The centre comes first so that Polygon fans from it, giving `sides` triangles. The cap has
    // its own vertices, since its flat normal differs from the wall's at the rim.
    ring.emplace_back(0, end == 0 ? y0 : y1, 0);
    for (int c = 0; c <= sides; ++c) {
      const float a = 2 * kPi * c / sides;
      ring.emplace_back(std::cos(a) * radius, ring.front().y, std::sin(a) * radius);
    }
    Polygon(ring, {0, end == 0 ? -1.0f : 1.0f, 0});
  }
  Place(first, first_index, at);
  return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int rings, int sectors, const Mat4& at) {
  // A capsule whose height is its diameter has no straight body. An odd count rounds down: 5 rings
  // become 2 per half, 4 in all.
  return Capsule(radius, 2 * radius, std::max(1, rings / 2), sectors, at);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int rings, int sectors, const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  rings = std::max(1, rings);
  sectors = std::max(3, sectors);
  // A height below the diameter is treated as the diameter, which gives a full sphere.
  const float half_body = std::max(0.0f, height * 0.5f - radius);
  const uint32_t grid_first = static_cast<uint32_t>(mesh_.positions.size());
  int rows = 0;
  // Latitude lines from the top pole to the bottom one; the two half spheres
  // are pulled apart by the straight body between them.
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i <= rings; ++i, ++rows) {
      // The angle from the top pole: the first half runs from 0 to a quarter turn, the second from
      // there to a half turn. Both halves hold an equator row, and the cells between those two
      // rows form the straight body, or vanish when it has no length.
      const float theta = kPi * 0.5f * (half + static_cast<float>(i) / rings);
      const float centre_y = half == 0 ? half_body : -half_body;
      for (int c = 0; c <= sectors; ++c) {
        const float a = 2 * kPi * c / sectors;
        const Vec2 t = CosSin(theta), around = CosSin(a);
        const Vec3 n{t.y * around.x, t.x, t.y * around.y};
        Vertex(Vec3{0, centre_y, 0} + n * radius, n, {static_cast<float>(c) / sectors, theta / kPi});
      }
    }
  JoinRows(grid_first, rows, sectors + 1);
  Place(first, first_index, at);
  return *this;
}

MeshBuilder& MeshBuilder::Tube(std::span<const CrossSection> sections, int sides, const Mat4& at) {
  // One section has no direction to follow, and the v coordinate below divides by count - 1.
  if (sections.size() < 2) return *this;
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  sides = std::max(3, sides);
  const int count = static_cast<int>(sections.size());
  // The direction at an inner ring runs from the previous centre to the next, which tilts the ring
  // halfway into a bend; an end ring uses its only neighbour. Those centres must not coincide.
  auto tangent = [&](int k) {
    const Vec3 a = sections[std::max(0, k - 1)].centre, b = sections[std::min(count - 1, k + 1)].centre;
    return Normalized(b - a);
  };
  const uint32_t grid_first = static_cast<uint32_t>(mesh_.positions.size());
  std::vector<std::vector<Vec3>> rings(count);
  for (int k = 0; k < count; ++k) {
    const Vec3 t = tangent(k);
    // The ring's side axis is world X laid across the path, so limbs hanging
    // down and arms held out both keep their width facing sideways.
    Vec3 side = kRight - glm::dot(kRight, t) * t;
    // A path running along X leaves nothing of the X axis after the projection, so Z takes its
    // place.
    if (Length(side) < 1e-3f) side = kForward - glm::dot(kForward, t) * t;
    side = Normalized(side);
    const Vec3 deep = Cross(t, side);
    // Keeps the divisions in the normal finite when a section tapers to a zero radius.
    const Vec2 radii = glm::max(sections[k].radii, Vec2{1e-4f});
    for (int c = 0; c <= sides; ++c) {
      const float a = 2 * kPi * c / sides, ca = std::cos(a), sa = std::sin(a);
      const Vec3 p = sections[k].centre + side * (ca * radii.x) + deep * (sa * radii.y);
      rings[k].push_back(p);
      // An ellipse's normal divides by the radii where the position multiplies. With radii 0.2 and
      // 0.1 at 45 degrees the parts are about 3.5 and 7.1, so it leans towards the flatter side.
      Vertex(p, Normalized(side * (ca / radii.x) + deep * (sa / radii.y)),
             {static_cast<float>(c) / sides, static_cast<float>(k) / (count - 1)});
    }
  }
  JoinRows(grid_first, count, sides + 1);
  for (int end : {0, count - 1}) {
    std::vector<Vec3> cap{sections[end].centre};
    // The rim points are copied out of `rings` as new vertices, so the cap's flat normal leaves
    // the tube's smooth ones alone.
    cap.insert(cap.end(), rings[end].begin(), rings[end].end());
    Polygon(cap, end == 0 ? -tangent(0) : tangent(end));
  }
  Place(first, first_index, at);
  return *this;
}

}  // namespace engine::render

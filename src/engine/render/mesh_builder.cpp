/*
 * Appends parts to a single growing mesh. Each part notes the current vertex and index counts,
 * emits its geometry around the origin through Vertex, Triangle and their helpers, and ends with
 * Place, which transforms only what was added since those counts. Winding is settled per triangle
 * from an outward hint, so the shape code may list corners in either direction. Build hands the
 * result over and clears the geometry for the next mesh.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

// Triangles whose doubled area is below this are dropped: the collapsed rings
// at the poles of spheres and the tips of cones.
constexpr float kDegenerateArea = 1e-6f;

}  // namespace

// The product applies right to left: a point is scaled first, then rotated, then moved, so `scale`
// acts along the part's own axes and never stretches `position`.
Mat4 At(Vec3 position, Vec3 euler_degrees, Vec3 scale) {
  Mat4 m = glm::translate(Mat4{1}, position) * glm::mat4_cast(FromEuler(euler_degrees));
  return glm::scale(m, scale);
}

MeshBuilder& MeshBuilder::Colour(Vec4 rgba) {
  colour_ = rgba;
  return *this;
}

// Keeps the four vertex arrays the same length, and returns the new vertex's index within the
// whole mesh, not within the part.
uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  mesh_.colours.push_back(colour_);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

// `outward` need not be a unit vector or exact, since only the sign of its dot product with the
// face normal matters. The vertices must already be in the mesh.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const Vec3 pa = mesh_.positions[a];
  const Vec3 n = Cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
  // The cross product's length is twice the triangle's area, and dot(n, n) is that length squared,
  // hence the squared threshold. The vertices of a dropped triangle stay in the mesh.
  if (glm::dot(n, n) < kDegenerateArea * kDegenerateArea) return;
  // Clockwise from the front means the face normal b-a x c-a points out.
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// The corners must run around the edge, because the quad is split along the diagonal from a to c.
// Its four vertices are its own, which keeps the shading flat and the edges hard.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
  const Vec3 n = Normalized(outward);
  const uint32_t ia = Vertex(a, n, {0, 0}), ib = Vertex(b, n, {0, 1});
  const uint32_t ic = Vertex(c, n, {1, 1}), id = Vertex(d, n, {1, 0});
  Triangle(ia, ib, ic, n);
  Triangle(ia, ic, id, n);
}

void MeshBuilder::Polygon(std::span<const Vec3> points, Vec3 outward) {
  const Vec3 n = Normalized(outward);
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  for (const Vec3& p : points) Vertex(p, n, {0, 0});
  // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4. Writing the test as i + 1 < size
  // avoids the unsigned wrap that size - 1 would give for an empty span.
  for (uint32_t i = 1; i + 1 < points.size(); ++i) Triangle(first, first + i, first + i + 1, n);
}

// Must come last in a part, once its triangles are wound. `at` has to be invertible, so no axis
// may be scaled to zero.
void MeshBuilder::Place(size_t first, size_t first_index, const Mat4& at) {
  // Normals need the inverse transpose to stay perpendicular under uneven scaling: with a scale of
  // (2, 1, 1), a normal along (1, 1, 0) goes to (0.5, 1, 0) before it is normalised.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(at)));
  for (size_t i = first; i < mesh_.positions.size(); ++i) {
    mesh_.positions[i] = Vec3(at * Vec4(mesh_.positions[i], 1));
    mesh_.normals[i] = Normalized(normal_matrix * mesh_.normals[i]);
  }
  // A negative determinant means a mirror, such as a scale of (-1, 1, 1), which turns clockwise
  // triangles anticlockwise; swapping two corners of each turns them back.
  if (glm::determinant(glm::mat3(at)) < 0)
    for (size_t i = first_index; i + 2 < mesh_.indices.size(); i += 3)
      std::swap(mesh_.indices[i + 1], mesh_.indices[i + 2]);
}

void MeshBuilder::JoinRows(uint32_t first, int rows, int columns) {
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      // With first 0 and 3 columns, the first cell has a 0, b 1, d 3 and e 4. Rows are not closed
      // into a loop, so round parts repeat their first column at the end.
      const uint32_t a = first + r * columns + c, b = a + 1, d = a + columns, e = d + 1;
      const Vec3 hint = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[d] + mesh_.normals[e];
      Triangle(a, b, e, hint);
      Triangle(a, e, d, hint);
    }
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const Mat4& at) { return RoundedBox(size, 0, 1, at); }

// Each of the six faces is a grid of its own. Points on an edge shared by two faces are computed
// alike, so the rounded surfaces meet although no vertices are shared.
MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, int segments, const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  const Vec3 half = size * 0.5f;
  // A radius above half the shortest side would turn the inner box inside out.
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - Vec3{r};
  segments = r > 0 ? std::max(1, segments) : 1;

  // Grid lines along each axis: the rounded strip at each end, then the flat middle.
  auto lines = [&](int axis) {
    std::vector<float> out;
    auto add = [&](float v) {
      // Skips lines that coincide. With radius 0 each end yields one line, so a face is a single
      // quad; when the radius is half the side, the flat middle vanishes and its two lines become
      // one.
      if (out.empty() || v - out.back() > 1e-6f) out.push_back(v);
    };
    // For a half size of 0.5, radius 0.1 and 2 segments the lines are -0.5, -0.45, -0.4, 0.4, 0.45
    // and 0.5.
    for (int k = 0; k <= segments; ++k) add(-half[axis] + r * k / segments);
    for (int k = 0; k <= segments; ++k) add(inner[axis] + r * k / segments);
    return out;
  };

  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::vector<float> us = lines(u), vs = lines(v);
      const uint32_t face_first = static_cast<uint32_t>(mesh_.positions.size());
      for (float fv : vs)
        for (float fu : us) {
          Vec3 p;
          p[axis] = sign * half[axis], p[u] = fu, p[v] = fv;
          // The nearest point of the inner box. Above the flat middle, p - core is straight along
          // the face axis; near edges and corners it leans outward, and moving p to distance r
          // from core rounds it. On the face axis the gap is r, so with r > 0 the vector is never
          // zero.
          const Vec3 core = glm::clamp(p, -inner, inner);
          Vec3 normal{0};
          normal[axis] = sign;
          if (r > 0) {
            normal = Normalized(p - core);
            p = core + normal * r;
          }
          Vertex(p, normal, {(fu / half[u] + 1) * 0.5f, (fv / half[v] + 1) * 0.5f});
        }
      JoinRows(face_first, static_cast<int>(vs.size()), static_cast<int>(us.size()));
    }
  Place(first, first_index, at);
  return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, int cells_x, int cells_z, const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  cells_x = std::max(1, cells_x);
  cells_z = std::max(1, cells_z);
  const uint32_t grid_first = static_cast<uint32_t>(mesh_.positions.size());
  for (int z = 0; z <= cells_z; ++z)
    for (int x = 0; x <= cells_x; ++x) {
      const Vec2 uv{static_cast<float>(x) / cells_x, static_cast<float>(z) / cells_z};
      Vertex({(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, kUp, uv);
    }
  JoinRows(grid_first, cells_z + 1, cells_x + 1);
  Place(first, first_index, at);
  return *this;
}

MeshBuilder& MeshBuilder::Ramp(Vec3 size, const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  const float w = size.x * 0.5f, h = size.y, d = size.z * 0.5f;
  const Vec3 a{-w, 0, -d}, b{w, 0, -d}, c{w, 0, d}, e{-w, 0, d}, top_left{-w, h, d}, top_right{w, h, d};
  Quad(a, b, c, e, -kUp);
  Quad(e, c, top_right, top_left, kForward);
  // The slope runs along (0, size.y, size.z), and the hint (0, size.z, -size.y) is perpendicular
  // to it, pointing up and back.
  Quad(a, b, top_right, top_left, Vec3{0, size.z, -size.y});
  Polygon(std::vector<Vec3>{a, e, top_left}, -kRight);
  Polygon(std::vector<Vec3>{b, c, top_right}, kRight);
  Place(first, first_index, at);
  return *this;
}

MeshBuilder& MeshBuilder::Stairs(Vec3 size, int steps, const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  steps = std::max(1, steps);
  const float w = size.x * 0.5f;
  auto z_at = [&](int i) { return -size.z * 0.5f + size.z * i / steps; };
  // With size.y 1 and 4 steps, tread 0 lies at 0.25 and tread 3 at 1; index -1 stands for the
  // ground, so the first riser starts at 0.
  auto y_at = [&](int i) { return i < 0 ? 0.0f : size.y * (i + 1) / steps; };  // tread i's height
  for (int i = 0; i < steps; ++i) {
    const float z0 = z_at(i), z1 = z_at(i + 1), y = y_at(i), below = y_at(i - 1);
    Quad({-w, y, z0}, {w, y, z0}, {w, y, z1}, {-w, y, z1}, kUp);                // tread
    Quad({-w, below, z0}, {w, below, z0}, {w, y, z0}, {-w, y, z0}, -kForward);  // riser
    Quad({-w, 0, z0}, {w, 0, z0}, {w, 0, z1}, {-w, 0, z1}, -kUp);               // underside
    // Each side is cut into columns that share the corner of the step below,
    // so no edge ends in the middle of another.
    for (float x : {-w, w}) {
      // The fan starts at the far bottom corner because the near edge may hold three points in a
      // line; fanning from one of those would give a triangle without area.
      std::vector<Vec3> column{{x, 0, z1}, {x, 0, z0}};
      // For the first step `below` is 0, which would repeat the corner just listed.
      if (i > 0) column.emplace_back(x, below, z0);
      column.emplace_back(x, y, z0);
      column.emplace_back(x, y, z1);
      Polygon(column, x < 0 ? -kRight : kRight);
    }
  }
  const float back = z_at(steps);
  Quad({-w, 0, back}, {w, 0, back}, {w, size.y, back}, {-w, size.y, back}, kForward);
  Place(first, first_index, at);
  return *this;
}

MeshBuilder& MeshBuilder::Merge(const Mesh& mesh, const Mat4& at) {
  const size_t first = mesh_.positions.size(), first_index = mesh_.indices.size();
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : kUp;
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{0};
    Vertex(mesh.positions[i], n, uv);
    // Vertex has just stored the builder's current colour; it remains only where the merged mesh
    // has none of its own.
    if (i < mesh.colours.size()) mesh_.colours.back() = mesh.colours[i];
  }
  // The merged indices count from 0, so they are shifted past the vertices already here: with 24
  // present, index 2 becomes 26.
  for (uint32_t index : mesh.indices) mesh_.indices.push_back(static_cast<uint32_t>(first) + index);
  Place(first, first_index, at);
  return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
  auto mesh = std::make_shared<Mesh>(std::move(mesh_));
  mesh->RecalculateBounds();
  // A moved-from mesh has no promised contents, so it is replaced outright. colour_ is kept and
  // carries over into the next mesh.
  mesh_ = Mesh{};
  return mesh;
}

}  // namespace engine::render

#pragma once
// Builds the town's and the people's meshes out of simple parts. Every part is
// made around the origin and placed by a matrix (see At); the colour set with
// Colour goes into the vertices of the parts that follow. Solids come out closed,
// wound clockwise seen from outside, with normals pointing out.

#include <span>

#include "engine/render/mesh.h"

namespace engine::render {

// A placement: translate, rotate (Euler degrees), scale.
Mat4 At(Vec3 position, Vec3 euler_degrees = Vec3{0}, Vec3 scale = Vec3{1});

// One ring of a lofted tube: an ellipse around `centre`, across the tube's path.
struct CrossSection {
  Vec3 centre{0};
  Vec2 radii{0.1f};  // across (the path's side axis) and deep (its front axis)
};

class MeshBuilder {
 public:
  static constexpr int kDefaultSides = 12;

  MeshBuilder& Colour(Vec4 rgba);

  // A box of `size` centred on the origin, with hard edges: 12 triangles.
  MeshBuilder& Box(Vec3 size, const Mat4& at = Mat4{1});
  // A box whose edges are rounded by `radius`, `segments` steps per quarter turn.
  MeshBuilder& RoundedBox(Vec3 size, float radius, int segments = 2, const Mat4& at = Mat4{1});
  // Along Y, centred on the origin; a top radius of 0 makes a cone.
  MeshBuilder& Cylinder(float bottom_radius, float top_radius, float height, int sides = kDefaultSides,
                        const Mat4& at = Mat4{1});
  // `rings` bands from pole to pole, `sectors` around.
  MeshBuilder& Sphere(float radius, int rings = 8, int sectors = kDefaultSides, const Mat4& at = Mat4{1});
  // Along Y, `height` from tip to tip; `rings` bands per half sphere.
  MeshBuilder& Capsule(float radius, float height, int rings = 4, int sectors = kDefaultSides,
                       const Mat4& at = Mat4{1});
  // A flat grid facing up, centred on the origin: ground, floors, signs.
  MeshBuilder& Plane(Vec2 size, int cells_x = 1, int cells_z = 1, const Mat4& at = Mat4{1});
  // A smooth tube through the cross-sections in order, capped at both ends.
  MeshBuilder& Tube(std::span<const CrossSection> sections, int sides = kDefaultSides,
                    const Mat4& at = Mat4{1});
  // A wedge on the ground (y 0) rising along +Z from nothing to size.y.
  MeshBuilder& Ramp(Vec3 size, const Mat4& at = Mat4{1});
  // `steps` steps on the ground climbing along +Z to size.y.
  MeshBuilder& Stairs(Vec3 size, int steps, const Mat4& at = Mat4{1});
  // Another mesh, placed; its own vertex colours are kept.
  MeshBuilder& Merge(const Mesh& mesh, const Mat4& at = Mat4{1});

  size_t triangle_count() const { return mesh_.triangle_count(); }
  // The finished mesh; the builder starts empty again.
  std::shared_ptr<Mesh> Build();

 private:
  uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv);
  // Adds a flat quad; `outward` decides which side is the front.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);
  void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);
  // Joins rows of vertices, each `columns` long, into quads whose front faces
  // the way their vertex normals point.
  void JoinRows(uint32_t first, int rows, int columns);
  // A flat convex polygon, fanned from its first point.
  void Polygon(std::span<const Vec3> points, Vec3 outward);
  // Places the vertices from `first` on with `at`, flipping triangles from
  // `first_index` on when the placement mirrors.
  void Place(size_t first, size_t first_index, const Mat4& at);

  Mesh mesh_;
  Vec4 colour_{1};
};

}  // namespace engine::render

/*
 * Builds each basic solid and checks it as geometry instead of as a picture. The helpers join
 * vertices by place, walk the edges to see that the surface has no holes, and work out face
 * normals from the winding, so that stored normals can be held against them. Later tests place,
 * colour and merge parts, where a wrong transform would show in the bounds or in the closedness.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Vertices welded by place, so that seams and hard edges count as joined.
std::vector<int> WeldedIds(const Mesh& mesh) {
  // Places are rounded to a ten-thousandth of a unit, so tiny float differences between two parts
  // of a solid do not open a seam.
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> out;
  for (const Vec3& p : mesh.positions) {
    const auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    // emplace keeps the id already there for a known place; a new place gets the number of places
    // seen so far, so ids run 0, 1, 2 without gaps.
    out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
  }
  return out;
}

// Closed and consistently wound: every edge is walked once each way.
bool IsClosed(const Mesh& mesh) {
  const std::vector<int> id = WeldedIds(mesh);
  // Edges are kept with their direction: a triangle 0, 1, 2 adds 0-1, 1-2 and 2-0, and its
  // neighbour across the first must add 1-0.
  std::map<std::pair<int, int>, int> edges;
  for (size_t t = 0; t < mesh.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) ++edges[{id[mesh.indices[t + k]], id[mesh.indices[t + (k + 1) % 3]]}];
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    // A count above one means two triangles walk an edge the same way, so one of them is turned
    // over; a missing way back means a hole.
    if (count != 1 || back == edges.end() || back->second != 1) return false;
  }
  return true;
}

Vec3 FaceNormal(const Mesh& mesh, size_t t) {
  // The order of the corners sets the side the normal points to, so this tells the winding and not
  // the stored normals.
  const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]];
  return Normalized(Cross(b - a, mesh.positions[mesh.indices[t + 2]] - a));
}

const CrossSection kLeg[] = {
    {{0, 0, 0}, {0.06f, 0.07f}}, {{0, 0.4f, 0.02f}, {0.08f, 0.09f}}, {{0, 0.8f, 0}, {0.1f, 0.1f}}};

TEST(MeshBuilder, SolidsAreClosedWithOutwardNormalsAndModestTriangleCounts) {
  const struct {
    std::string name;
    std::function<void(MeshBuilder&)> build;
    // Worked out by hand. The cylinder has 12 sides of two triangles and two caps of 12, which is
    // 48; the cone loses one cap and half of each side, which leaves 24. The sphere has 12 at each
    // pole and six bands of 24 between them, 168 in all.
    size_t triangles;
    bool convex;  // normals also point away from the middle
  } cases[] = {
      {"box",
       [](MeshBuilder& b) {
         b.Box({1, 2, 3});
       },
       12, true},
      {"rounded box",
       [](MeshBuilder& b) {
         b.RoundedBox({1, 1, 2}, 0.2f, 2);
       },
       6 * 2 * 25, true},
      {"cylinder", [](MeshBuilder& b) { b.Cylinder(0.5f, 0.5f, 2, 12); }, 48, true},
      {"cone", [](MeshBuilder& b) { b.Cylinder(0.5f, 0, 1, 12); }, 24, true},
      {"sphere", [](MeshBuilder& b) { b.Sphere(1, 8, 12); }, 2 * 12 * 7, true},
      {"capsule", [](MeshBuilder& b) { b.Capsule(0.3f, 1.7f, 4, 12); }, 4 * 12 * 4, true},
      {"tube", [](MeshBuilder& b) { b.Tube(kLeg, 10); }, 2 * 10 * 2 + 2 * 10, false},
      {"ramp",
       [](MeshBuilder& b) {
         b.Ramp({2, 1, 4});
       },
       8, true},
      {"stairs",
       [](MeshBuilder& b) {
         b.Stairs({2, 1, 2}, 4);
       },
       48, false},
      {"mirrored box",
       [](MeshBuilder& b) {
         // A scale of -1 on one axis turns the winding inside out, so the builder has to turn the
         // triangles back for the faces to look outward.
         b.Box({1, 1, 1}, At({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}));
       },
       12, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder builder;
    c.build(builder);
    const auto mesh = builder.Build();
    EXPECT_EQ(mesh->triangle_count(), c.triangles);
    EXPECT_TRUE(IsClosed(*mesh));
    const Vec3 middle = (mesh->bounds_min + mesh->bounds_max) * 0.5f;
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
      const Vec3 face = FaceNormal(*mesh, t);
      // Smooth normals may lean away from their flat face, so they need only point to the same
      // side, within about 78 degrees.
      for (int k = 0; k < 3; ++k) ASSERT_GT(glm::dot(mesh->normals[mesh->indices[t + k]], face), 0.2f) << t;
      if (c.convex) {
        // In a convex solid each face looks away from the middle. Stairs and a bent tube can have
        // faces that do not, so they skip this check.
        const Vec3 centroid = (mesh->positions[mesh->indices[t]] + mesh->positions[mesh->indices[t + 1]] +
                               mesh->positions[mesh->indices[t + 2]]) /
                              3.0f;
        ASSERT_GT(glm::dot(face, centroid - middle), 0) << t;
      }
    }
  }
}

TEST(MeshBuilder, PlacedPartsKeepTheirOwnColoursAndBounds) {
  const Vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  MeshBuilder builder;
  builder.Colour(red).Box({1, 1, 1}).Colour(blue).Sphere(0.5f, 6, 8, At({0, 2, 0}));
  const auto mesh = builder.Build();
  ASSERT_EQ(mesh->colours.size(), mesh->positions.size());
  // The box ends at 0.5 and the sphere starts at 1.5, so a height of 1.2 parts the two cleanly.
  for (size_t i = 0; i < mesh->positions.size(); ++i)
    EXPECT_EQ(mesh->colours[i], mesh->positions[i].y > 1.2f ? blue : red) << i;
  EXPECT_NEAR(mesh->bounds_max.y, 2.5f, 1e-4f);
  EXPECT_NEAR(mesh->bounds_min.y, -0.5f, 1e-4f);
  EXPECT_TRUE(IsClosed(*mesh));
  EXPECT_EQ(builder.Build()->triangle_count(), 0u);  // the builder starts afresh
}

TEST(MeshBuilder, MergeTurnsAndMovesAnotherMesh) {
  MeshBuilder part;
  const auto ramp = part.Ramp({1, 1, 1}).Build();
  MeshBuilder whole;
  // A quarter turn about Y sends the ramp's rise from +Z to +X.
  const auto mesh = whole.Merge(*ramp, At({5, 0, 0}, {0, 90, 0})).Build();
  EXPECT_EQ(mesh->triangle_count(), ramp->triangle_count());
  EXPECT_TRUE(IsClosed(*mesh));
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    // Only the high edge is looked at: it lay half a unit along +Z, so after the turn and the move
    // it is at 5 + 0.5.
    if (mesh->positions[i].y > 0.99f) {
      EXPECT_NEAR(mesh->positions[i].x, 5.5f, 1e-4f);
    }
  }
}

TEST(MeshBuilder, PlaneIsAnUpFacingGrid) {
  MeshBuilder builder;
  const auto mesh = builder.Plane({10, 4}, 5, 2).Build();
  // Five by two cells of two triangles each.
  EXPECT_EQ(mesh->triangle_count(), 20u);
  for (size_t t = 0; t < mesh->indices.size(); t += 3) EXPECT_GT(FaceNormal(*mesh, t).y, 0.99f);
  EXPECT_EQ(mesh->bounds_min, Vec3(-5, 0, -2));
  EXPECT_EQ(mesh->bounds_max, Vec3(5, 0, 2));
}

}  // namespace
}  // namespace engine::render

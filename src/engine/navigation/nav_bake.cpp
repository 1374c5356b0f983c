/*
 * Bakes a navigation mesh from the boxes of a scene. CollectNavInput reads colliders and gates
 * into plain boxes, and BakeNavMesh, which needs nothing else from the game but its settings,
 * turns those boxes into triangles and runs them through Recast: voxels, filters, erosion, area
 * marks, regions, contours and polygons. Detour then packs the polygons into one block of data,
 * returned behind a header. An empty result means that there was nothing to bake, no polygon came
 * out or a stage failed.
 */
#include "engine/navigation/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/navigation/nav_detour.h"
#include "engine/navigation/nav_gate.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

// Detour refuses to build from polygons with more than 6 corners, so this cannot be raised alone.
constexpr int kVertsPerPoly = 6;
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
constexpr float kMaxEdgeLength = 12;  // metres
constexpr float kMaxSimplificationError = 1.3f;
constexpr float kDetailSampleCells = 6;
constexpr float kDetailMaxError = 1;

// The eight corners of a box, and its six faces as corner indices.
std::array<Vec3, 8> Corners(const NavBox& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the +x, +y and +z side, so corner 5 (binary 101) is (+1,
    // -1, +1). kFaces and the ring in MarkBoxes rely on this numbering.
    Vec3 local{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
    corners[static_cast<size_t>(i)] = box.center + box.rotation * (local * box.half_extents);
  }
  return corners;
}

// Each face lists its corners in order around the edge, so the first and third are opposite: their
// midpoint is the face's centre, and the cut between them gives two triangles.
constexpr std::array<std::array<int, 4>, 6> kFaces = {{
    {0, 2, 6, 4},  // -X
    {1, 5, 7, 3},  // +X
    {0, 4, 5, 1},  // -Y
    {2, 3, 7, 6},  // +Y
    {0, 1, 3, 2},  // -Z
    {4, 6, 7, 5},  // +Z
}};

// Holds three floats per vertex, three indices per triangle and one area per triangle, so the
// length of areas is the triangle count.
struct Soup {
  std::vector<float> vertices;
  std::vector<int> triangles;
  std::vector<unsigned char> areas;

  // Recast takes a triangle as walkable from the normal cross(b - a, c - a), so
  // each is wound to make that point out of the box.
  void AddBox(const NavBox& box) {
    const auto corners = Corners(box);
    const int first = static_cast<int>(vertices.size() / 3);
    for (const Vec3& c : corners) vertices.insert(vertices.end(), {c.x, c.y, c.z});
    for (const auto& face : kFaces) {
      Vec3 a = corners[static_cast<size_t>(face[0])], b = corners[static_cast<size_t>(face[1])],
           c = corners[static_cast<size_t>(face[2])];
      Vec3 face_centre = (a + c) * 0.5f;
      bool outward = glm::dot(Cross(b - a, c - a), face_centre - box.center) > 0;
      auto add = [&](int i, int j, int k) {
        if (outward)
          triangles.insert(triangles.end(), {first + face[i], first + face[j], first + face[k]});
        else
          triangles.insert(triangles.end(), {first + face[i], first + face[k], first + face[j]});
        areas.push_back(box.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
      };
      add(0, 1, 2);
      add(0, 2, 3);
    }
  }
};

// One overload per Recast type lets a single alias free them all, also on the early returns in
// BakeNavMesh.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Marks volumes with an area, as the footprint of each box between its lowest and highest corner.
void MarkBoxes(rcContext& context, const std::vector<NavBox>& boxes, unsigned char area,
               rcCompactHeightfield& field) {
  for (const NavBox& gate : boxes) {
    const auto corners = Corners(gate);
    float low = corners[0].y, high = corners[0].y;
    for (const Vec3& c : corners) low = std::min(low, c.y), high = std::max(high, c.y);
    // The bottom face's corners in order around the box.
    std::array<float, 12> outline{};
    // These are the corners with the y bit clear, taken around the box; the order 0, 1, 4, 5 would
    // make an outline that crosses itself.
    const std::array<int, 4> ring = {0, 1, 5, 4};
    for (size_t i = 0; i < 4; ++i) {
      const Vec3& c = corners[static_cast<size_t>(ring[i])];
      outline[i * 3] = c.x, outline[i * 3 + 1] = low, outline[i * 3 + 2] = c.z;
    }
    rcMarkConvexPolyArea(&context, outline.data(), 4, low, high, area, field);
  }
}

}  // namespace

NavBakeInput CollectNavInput(const Game& game, const NavLayers& layers) {
  NavBakeInput input;
  for (Collider* collider : game.FindObjectsOfType<Collider>()) {
    // What moves is never part of the surface: bodies, and a gate, whose polygons are closed by flag instead.
    if (collider->is_trigger && collider->object().CompareTag(kWaterTag)) {
      if (auto* volume = dynamic_cast<BoxCollider*>(collider))
        input.water.push_back(
            {volume->WorldCenter(), volume->transform().rotation(), volume->Scaled().half_extents, false});
      continue;
    }
    if (collider->is_trigger || collider->object().GetComponent<RigidBody>() ||
        collider->object().GetComponentInParent<NavGate>())
      continue;
    const int layer = collider->layer();
    const bool ground = layers.ground.Contains(layer);
    if (!ground && !layers.obstacles.Contains(layer)) continue;
    const ScaledShape shape = collider->Scaled();
    NavBox box{collider->WorldCenter(), collider->transform().rotation(), shape.half_extents, ground};
    // Round shapes are baked as the box around them: a standing capsule of radius 0.5 and height 2
    // gets half extents (0.5, 1, 0.5).
    if (shape.kind == ShapeKind::Sphere) box.half_extents = Vec3{shape.radius};
    if (shape.kind == ShapeKind::Capsule)
      box.half_extents = shape.vertical ? Vec3{shape.radius, shape.height / 2, shape.radius}
                                        : Vec3{shape.radius, shape.radius, shape.height / 2};
    input.solids.push_back(box);
  }
  for (NavGate* gate : game.FindObjectsOfType<NavGate>()) {
    const Transform& t = gate->transform();
    input.gates.push_back(
        {t.TransformPoint(gate->center), t.rotation(), gate->size * t.lossy_scale() * 0.5f, true});
  }
  return input;
}

std::vector<uint8_t> BakeNavMesh(const NavBakeInput& input, const NavBakeSettings& settings) {
  Soup soup;
  for (const NavBox& box : input.solids) soup.AddBox(box);
  if (soup.triangles.empty()) return {};

  rcContext context(false);
  rcConfig config{};
  config.cs = settings.cell_size;
  config.ch = settings.cell_height;
  config.walkableSlopeAngle = settings.max_slope;
  // Height and radius round up and climb rounds down, so rounding errs towards a larger agent that
  // climbs less. With cells 0.25 high, a height of 1.8 takes 8 cells and a climb of 0.4 only 1.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agent_height / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.max_climb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agent_radius / config.cs));
  config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
  config.maxSimplificationError = kMaxSimplificationError;
  config.minRegionArea = kMinRegionCells;
  config.mergeRegionArea = kMergeRegionCells;
  config.maxVertsPerPoly = kVertsPerPoly;
  config.detailSampleDist = kDetailSampleCells * config.cs;
  config.detailSampleMaxError = kDetailMaxError * config.ch;
  const int vertex_count = static_cast<int>(soup.vertices.size() / 3);
  const int triangle_count = static_cast<int>(soup.areas.size());
  rcCalcBounds(soup.vertices.data(), vertex_count, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                     config.cs, config.ch))
    return {};
  // The slope decides what is ground; obstacles stay blockers whatever their tilt.
  std::vector<unsigned char> areas(soup.areas.size(), RC_NULL_AREA);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, soup.vertices.data(), vertex_count,
                          soup.triangles.data(), triangle_count, areas.data());
  // The flat top of an obstacle passes the slope test too, so its area is put back to null.
  for (size_t i = 0; i < areas.size(); ++i)
    if (soup.areas[i] == RC_NULL_AREA) areas[i] = RC_NULL_AREA;
  if (!rcRasterizeTriangles(&context, soup.vertices.data(), vertex_count, soup.triangles.data(), areas.data(),
                            triangle_count, *solid, config.walkableClimb))
    return {};
  // The order counts: this filter can make low spans walkable again, and the two after it then
  // remove ledges and places with too little headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact ||
      !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    return {};
  solid.reset();
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return {};
  // Marked after the erosion, so water cuts out its own outline and is not widened by the agent's
  // radius. Water also comes after the gates, so it wins where the two overlap.
  MarkBoxes(context, input.gates, nav::kGateArea, *compact);
  MarkBoxes(context, input.water, RC_NULL_AREA, *compact);
  // Monotone regions: several times quicker than the watershed on a whole town,
  // and its long strips cost the agents nothing, as they plan their own paths.
  if (!rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return {};

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    return {};
  RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh)) return {};
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&context, *mesh, *compact, config.detailSampleDist,
                                        config.detailSampleMaxError, *detail))
    return {};
  if (mesh->npolys == 0) return {};

  // Regions do not cross area borders, so a polygon is either all gate or all ground. The gate
  // flag comes on top of the walk flag, which lets a gate's polygons be told apart later without a
  // new bake.
  for (int i = 0; i < mesh->npolys; ++i) {
    if (mesh->areas[i] == nav::kGateArea)
      mesh->flags[i] = nav::kWalkFlag | nav::kGateFlag;
    else if (mesh->areas[i] != RC_NULL_AREA)
      mesh->flags[i] = nav::kWalkFlag;
  }

  dtNavMeshCreateParams params{};
  // These pointers are borrowed, so mesh and detail have to live until dtCreateNavMeshData has
  // copied from them.
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour wants these three in world units, not in the cell counts that config holds.
  params.walkableHeight = settings.agent_height;
  params.walkableRadius = settings.agent_radius;
  params.walkableClimb = settings.max_climb;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  // Room for the header comes first, and WriteHeader is given the size of the Detour data that
  // follows. That data is copied because Detour allocated it and dtFree has to release it.
  std::vector<uint8_t> bytes(nav::kHeaderSize);
  nav::WriteHeader(bytes.data(), static_cast<uint32_t>(size));
  bytes.insert(bytes.end(), data, data + size);
  dtFree(data);
  return bytes;
}

}  // namespace engine

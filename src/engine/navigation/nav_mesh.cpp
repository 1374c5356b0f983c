/*
 * Turns baked bytes into a Detour mesh and query, then answers nearest-point and path questions
 * over them. FromBytes builds the object and hands it out only once both Detour parts are ready,
 * so the other methods use them without checking. Every lookup goes through the one filter in
 * DetourMesh, which is how a shut gate affects both NearestPoint and FindPath.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>

#include "engine/navigation/nav_detour.h"
#include "engine/platform/files.h"

namespace engine {

NavMesh::NavMesh() : detour_(std::make_unique<nav::DetourMesh>()) {
  detour_->filter.setIncludeFlags(nav::kWalkFlag);
  detour_->filter.setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::FromBytes(const std::vector<uint8_t>& bytes) {
  // The size test comes first because the reads below need all 12 header bytes; a header with no
  // tile behind it is refused too.
  if (bytes.size() <= nav::kHeaderSize || std::memcmp(bytes.data(), nav::kMagic, 4) != 0) return nullptr;
  uint32_t version = 0, size = 0;
  std::memcpy(&version, bytes.data() + 4, 4);
  std::memcpy(&size, bytes.data() + 8, 4);
  // The stated tile size must match exactly what follows the header: 112 bytes in all must say
  // 100, so a file cut short or padded is refused.
  if (version != nav::kVersion || size != bytes.size() - nav::kHeaderSize) return nullptr;

  std::unique_ptr<NavMesh> mesh(new NavMesh());
  nav::DetourMesh& d = *mesh->detour_;
  d.mesh.reset(dtAllocNavMesh());
  d.query.reset(dtAllocNavMeshQuery());
  if (!d.mesh || !d.query) return nullptr;
  // Detour keeps the tile's bytes and frees them with the mesh.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
  if (!data) return nullptr;
  std::memcpy(data, bytes.data() + nav::kHeaderSize, size);
  // Detour takes over the buffer only when init succeeds; on failure it is still ours to free.
  if (dtStatusFailed(d.mesh->init(data, static_cast<int>(size), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  if (dtStatusFailed(d.query->init(d.mesh.get(), nav::kMaxSearchNodes))) return nullptr;
  return mesh;
}

std::unique_ptr<NavMesh> NavMesh::Load(const std::filesystem::path& path) {
  auto bytes = ReadFile(path);
  return bytes ? FromBytes(*bytes) : nullptr;
}

bool NavMesh::NearestPoint(Vec3 near, Vec3* on_surface) const {
  dtPolyRef ref = 0;
  Vec3 point{0};
  // Finding nothing inside the search box is not a failure to Detour: it reports success and
  // leaves the reference at 0, so both are tested.
  if (dtStatusFailed(detour_->query->findNearestPoly(nav::Ptr(near), nav::kSearchExtents, &detour_->filter,
                                                     &ref, &point.x)) ||
      ref == 0)
    return false;
  if (on_surface) *on_surface = point;
  return true;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
  NavPath path;
  dtNavMeshQuery& q = *detour_->query;
  const dtQueryFilter& filter = detour_->filter;
  dtPolyRef start = 0, end = 0;
  Vec3 start_point{0}, end_point{0};
  q.findNearestPoly(nav::Ptr(from), nav::kSearchExtents, &filter, &start, &start_point.x);
  q.findNearestPoly(nav::Ptr(to), nav::kSearchExtents, &filter, &end, &end_point.x);
  if (!start || !end) return path;
  dtPolyRef polys[nav::kMaxPathPolys];
  int count = 0;
  if (dtStatusFailed(
          q.findPath(start, end, &start_point.x, &end_point.x, &filter, polys, &count, nav::kMaxPathPolys)) ||
      count == 0)
    return path;
  path.found = true;
  // Detour also succeeds with a path that only leads toward the goal, or that filled the polygon
  // buffer, so the last polygon tells whether it got there. If not, the goal is pulled onto that
  // last polygon before the corners are laid.
  path.complete = polys[count - 1] == end;
  Vec3 goal = end_point;
  if (!path.complete) q.closestPointOnPoly(polys[count - 1], &end_point.x, &goal.x, nullptr);
  Vec3 corners[nav::kMaxPathPolys];
  int corner_count = 0;
  q.findStraightPath(&start_point.x, &goal.x, polys, count, &corners[0].x, nullptr, nullptr, &corner_count,
                     nav::kMaxPathPolys);
  path.corners.assign(corners, corners + corner_count);
  // Starts at the second corner, so no corners or a single one give length 0; legs of 3 m and 4 m
  // give 7.
  for (size_t i = 1; i < path.corners.size(); ++i)
    path.length += Distance(path.corners[i - 1], path.corners[i]);
  return path;
}

int NavMesh::polygon_count() const {
  const dtNavMesh& m = *detour_->mesh;
  int count = 0;
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = m.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

void NavMesh::SetGatesOpen(bool open) {
  gates_open_ = open;
  // Excluded flags win over included ones, so a gate polygon is closed even if it also carries the
  // walk flag. The crowd steers by its own copy of this filter, which
  // NavigationSystem::SetGatesOpen refreshes; calling this directly leaves that copy as it was.
  detour_->filter.setExcludeFlags(open ? 0 : nav::kGateFlag);
}

}  // namespace engine

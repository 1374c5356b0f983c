#pragma once
// Inside the navigation folder only: the Detour side of the walkable surface.
// Public headers never include this, so no other part of the game sees Detour.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/scene/math.h"

namespace engine::nav {

constexpr unsigned short kWalkFlag = 1;
constexpr unsigned short kGateFlag = 2;
constexpr unsigned char kGateArea = 2;  // a walkable area of its own, so the bake keeps gateways apart

// Where the nearest polygon is looked for: less than half a storey up and down.
constexpr float kSearchExtents[3] = {2.0f, 1.6f, 2.0f};
// The agents' own planner: whole-town paths in one go, unlike the crowd's budgeted one.
constexpr int kMaxSearchNodes = 16384;
constexpr int kMaxPathPolys = 1024;

// The file: "WNAV", a format number, the tile's size, then Detour's tile data.
constexpr char kMagic[4] = {'W', 'N', 'A', 'V'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 12;

inline void WriteHeader(uint8_t* out, uint32_t tile_size) {
  std::memcpy(out, kMagic, 4);
  std::memcpy(out + 4, &kVersion, 4);
  std::memcpy(out + 8, &tile_size, 4);
}

inline const float* Ptr(const Vec3& v) { return &v.x; }

struct DetourMesh {
  struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
  };
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  dtQueryFilter filter;  // walkable polygons, without the gates while they are shut
};

}  // namespace engine::nav

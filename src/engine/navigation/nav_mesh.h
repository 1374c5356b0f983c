#pragma once
// The baked walkable surface, loaded: nearest points and paths over it. Paths
// never pass a shut gate.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

namespace nav {
struct DetourMesh;
}

struct NavPath {
  bool found = false;     // some way toward the goal exists
  bool complete = false;  // and it ends at the goal itself, not just nearby
  std::vector<Vec3> corners;
  float length = 0;  // metres along the corners
};

class NavMesh {
 public:
  // None for bytes that are not a baked surface.
  static std::unique_ptr<NavMesh> FromBytes(const std::vector<uint8_t>& bytes);
  static std::unique_ptr<NavMesh> Load(const std::filesystem::path& path);
  ~NavMesh();

  // The closest point of the surface, searched less than half a storey up and down.
  bool NearestPoint(Vec3 near, Vec3* on_surface) const;
  NavPath FindPath(Vec3 from, Vec3 to) const;
  int polygon_count() const;

  void SetGatesOpen(bool open);
  bool gates_open() const { return gates_open_; }

  nav::DetourMesh& detour() const { return *detour_; }

 private:
  NavMesh();
  std::unique_ptr<nav::DetourMesh> detour_;
  bool gates_open_ = true;
};

}  // namespace engine

#pragma once
// Walks its object over the walkable surface to a destination, among the
// other agents. The rules may set the same destination every frame: only a
// destination that has really moved is planned again. An agent at speed 0,
// or one that has arrived, leaves the crowd: nobody pushes it and it is in
// nobody's way, yet it still answers whether it has a path.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent final : public Component {
 public:
  // A destination closer than this to the last one keeps the path already planned.
  static constexpr float kReplanDistance = 0.25f;

  float speed = 3.5f;           // metres a second; 0 stands still
  float acceleration = 8;       // metres a second, each second
  float angular_speed = 360;    // degrees a second of turning toward the way it goes
  float stopping_distance = 0;  // metres short of the destination where it counts as there
  float radius = 0.3f;
  float height = 1.7f;
  bool update_rotation = true;

  // Plans a way there at once, so HasPath answers in the same frame.
  // False when no surface lies near the destination or the agent.
  bool SetDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  // A whole way to the destination exists: not only toward it.
  bool HasPath() const { return has_path_; }
  bool arrived() const { return arrived_; }
  // Metres left along the path, or 0 without one.
  float remaining_distance() const;
  Vec3 velocity() const { return velocity_; }
  // Stands the agent there at once, on the surface, and plans again from there.
  // False when no surface is near; the agent then stays where it was.
  bool Warp(Vec3 position);
  // Forgets the destination and stops.
  void ResetPath();
  // Whether it steers round others; off while it makes no headway.
  bool avoiding() const { return !stuck_; }
  bool in_crowd() const { return crowd_index_ >= 0; }

 private:
  friend class NavigationSystem;

  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  NavigationSystem* system() const;

  Vec3 destination_{0};
  Vec3 path_end_{0};  // where the planned path stops: the destination, or as near as it gets
  std::vector<uint64_t> path_polys_;
  bool has_destination_ = false;
  bool has_path_ = false;
  bool path_found_ = false;
  bool arrived_ = false;
  Vec3 velocity_{0};

  bool joined_ = false;  // in the system's list: the rules ask to join every frame
  int crowd_index_ = -1;
  Vec3 written_position_{0};  // where the crowd put the object last; anything else is a warp
  float crowd_speed_ = -1;    // the speed the crowd was last told
  Vec3 headway_anchor_{0};
  float no_headway_seconds_ = 0;
  bool stuck_ = false;
  Vec3 stuck_at_{0};  // where it stopped avoiding others
};

}  // namespace engine

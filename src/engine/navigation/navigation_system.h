#pragma once
// Runs the agents at the animation stage: one crowd over the scene's walkable
// surface, which is loaded from the baked file named after the scene when the
// scene starts. Agents plan their own paths and hand them to the crowd as
// corridors, so a bell that sends everyone off at once does not starve the
// crowd's own planner; whoever arrives leaves the crowd.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

class NavMeshAgent;

class NavigationSystem final : public System {
 public:
  static constexpr int kMaxAgents = 256;
  // Seconds without headway after which an agent stops avoiding others.
  static constexpr float kStuckSeconds = 2;
  static constexpr float kHeadwayDistance = 0.25f;  // metres that count as headway
  // How far from where it stuck an agent walks before it avoids others again,
  // and how far ahead of it the way must then be clear: it goes on until it is
  // past whoever it met head on, or both would stop face to face once more.
  static constexpr float kClearDistance = 1.5f;
  static constexpr float kArriveDistance = 0.15f;  // metres from the path's end

  NavigationSystem();
  ~NavigationSystem() override;

  // Where baked surfaces are read from: $WENDALOO_ASSETS/nav, else assets/nav.
  std::filesystem::path folder;
  // A scene whose surface is baked under another scene's name ("main" is "world").
  void SetSceneFile(std::string scene, std::string file) { scene_files_[std::move(scene)] = std::move(file); }

  // Replaces the surface (none: agents stand still); every agent leaves the crowd and plans again.
  void SetMesh(std::unique_ptr<NavMesh> mesh);
  NavMesh* mesh() const { return mesh_.get(); }

  // Shuts or opens the gate polygons; paths through a shut gate are planned anew.
  void SetGatesOpen(bool open);

  void Animate(Game& game, float dt) override;
  void SceneUnloading(Game& game) override;
  void SceneLoaded(Game& game) override;

  int crowd_count() const;

 private:
  friend class NavMeshAgent;
  struct Crowd;

  void Join(NavMeshAgent& agent);
  void Leave(NavMeshAgent& agent);
  // Plans from where the agent stands to its destination; hands the path to the crowd if it is there.
  void Plan(NavMeshAgent& agent);
  void EnterCrowd(NavMeshAgent& agent);
  void LeaveCrowd(NavMeshAgent& agent);
  void HandCorridor(NavMeshAgent& agent);
  void SteerParameters(NavMeshAgent& agent);
  void AfterStep(NavMeshAgent& agent, float dt);
  // Another agent in the crowd stands close in the way this one wants to go.
  bool SomeoneAhead(const NavMeshAgent& agent) const;

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<Crowd> crowd_;
  std::vector<Ref<NavMeshAgent>> agents_;
  std::map<std::string, std::string> scene_files_;
  bool told_full_ = false;
};

}  // namespace engine

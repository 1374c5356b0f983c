/*
 * Connects agents and gates to the scene's NavigationSystem, which does the planning and moving.
 * An agent keeps its destination and the outcome of the last plan, and asks for a new plan when
 * the destination moves or it is warped. A gate reports its state only when that changes, combined
 * with all the other gates.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/nav_gate.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/game.h"

namespace engine {

NavigationSystem* NavMeshAgent::system() const { return game().Get<NavigationSystem>(); }

void NavMeshAgent::OnStart() {
  if (auto* s = system()) s->Join(*this);
}

void NavMeshAgent::OnDisable() {
  if (auto* s = system()) s->LeaveCrowd(*this);
}

void NavMeshAgent::OnDestroy() {
  if (auto* s = system()) s->Leave(*this);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  NavigationSystem* s = system();
  if (!s) return false;
  s->Join(*this);
  // Compared with the last planned destination, which is not updated here, so small moves add up:
  // in steps of 0.1 m the third, at 0.3 m, plans again.
  if (has_destination_ && Distance(target, destination_) < kReplanDistance) return path_found_;
  destination_ = target;
  has_destination_ = true;
  arrived_ = false;
  s->Plan(*this);
  return path_found_;
}

float NavMeshAgent::remaining_distance() const {
  if (!path_found_) return 0;
  return Distance(transform().position(), path_end_);
}

bool NavMeshAgent::Warp(Vec3 position) {
  NavigationSystem* s = system();
  Vec3 on_surface = position;
  if (!s || !s->mesh() || !s->mesh()->NearestPoint(position, &on_surface)) return false;
  // Must come before Plan, which starts from the crowd's position for an agent still in the crowd
  // and would plan from the old spot.
  s->LeaveCrowd(*this);
  transform().SetPosition(on_surface);
  if (has_destination_) {
    arrived_ = false;
    s->Plan(*this);
  }
  return true;
}

void NavMeshAgent::ResetPath() {
  has_destination_ = has_path_ = path_found_ = arrived_ = false;
  path_polys_.clear();
  if (auto* s = system()) s->LeaveCrowd(*this);
}

void NavGate::OnCreate() { built_position_ = transform().position(); }

void NavGate::OnStart() { SetOpen(open_); }

void NavGate::OnFrame(float) {
  if (open_when_moved > 0) SetOpen(Distance(transform().position(), built_position_) >= open_when_moved);
}

void NavGate::SetOpen(bool open) {
  // told_ lets the first call through even when the state equals the default, so the system hears
  // of it once.
  if (told_ && open == open_) return;
  open_ = open;
  told_ = true;
  auto* s = game().Get<NavigationSystem>();
  if (!s) return;
  // The surface has a single flag for gates, so one shut gate closes the gate polygons of all of
  // them.
  bool all_open = true;
  for (NavGate* gate : game().FindObjectsOfType<NavGate>()) all_open = all_open && gate->open_;
  s->SetGatesOpen(all_open);
}

}  // namespace engine

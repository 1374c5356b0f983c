#include "engine/navigation/navigation_system.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/navigation/nav_detour.h"
#include "engine/navigation/nav_gate.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

constexpr float kMaxAgentRadius = 1;
constexpr unsigned char kSteering =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr unsigned char kAvoiding = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr float kSeparationWeight = 2;
constexpr float kQueryRangeRadii = 12;  // how far an agent looks for others, in its radii
constexpr float kOptimiseRangeRadii = 30;

std::filesystem::path DefaultFolder() {
  const char* assets = std::getenv("WENDALOO_ASSETS");
  return std::filesystem::path(assets && *assets ? assets : "assets") / "nav";
}

Vec3 FromArray(const float* v) { return {v[0], v[1], v[2]}; }

float Horizontal(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace

struct NavigationSystem::Crowd {
  struct Deleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
  };
  std::unique_ptr<dtCrowd, Deleter> crowd{dtAllocCrowd()};
};

NavigationSystem::NavigationSystem() : folder(DefaultFolder()) { SetSceneFile("main", "world"); }
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::SetMesh(std::unique_ptr<NavMesh> mesh) {
  for (auto& agent : agents_)
    if (agent) agent->crowd_index_ = -1;
  crowd_.reset();
  mesh_ = std::move(mesh);
  if (!mesh_) return;
  crowd_ = std::make_unique<Crowd>();
  if (!crowd_->crowd || !crowd_->crowd->init(kMaxAgents, kMaxAgentRadius, mesh_->detour().mesh.get())) {
    Log("navigation: the crowd could not start");
    crowd_.reset();
    return;
  }
  *crowd_->crowd->getEditableFilter(0) = mesh_->detour().filter;
  for (auto& agent : agents_)
    if (agent && agent->has_destination_) Plan(*agent);
}

void NavigationSystem::SetGatesOpen(bool open) {
  if (!mesh_ || mesh_->gates_open() == open) return;
  mesh_->SetGatesOpen(open);
  if (crowd_) *crowd_->crowd->getEditableFilter(0) = mesh_->detour().filter;
  for (auto& agent : agents_)
    if (agent && agent->has_destination_) Plan(*agent);
}

int NavigationSystem::crowd_count() const {
  return static_cast<int>(std::count_if(
      agents_.begin(), agents_.end(), [](const Ref<NavMeshAgent>& a) { return a && a->crowd_index_ >= 0; }));
}

void NavigationSystem::SceneUnloading(Game&) {
  for (auto& agent : agents_)
    if (agent) {
      LeaveCrowd(*agent);
      agent->joined_ = false;
    }
  agents_.clear();
  SetMesh(nullptr);
}

void NavigationSystem::SceneLoaded(Game& game) {
  std::string name = game.active_scene();
  if (auto it = scene_files_.find(name); it != scene_files_.end()) name = it->second;
  const std::filesystem::path path = folder / (name + ".nav");
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return SetMesh(nullptr);
  auto mesh = NavMesh::Load(path);
  if (mesh)
    Log("navigation: {} polygons from {}", mesh->polygon_count(), path.filename().string());
  else
    Log("navigation: {} is not a walkable surface", path.string());
  SetMesh(std::move(mesh));
  bool open = true;
  for (NavGate* gate : game.FindObjectsOfType<NavGate>()) open = open && gate->open();
  SetGatesOpen(open);
}

void NavigationSystem::Join(NavMeshAgent& agent) {
  if (agent.joined_) return;
  agent.joined_ = true;
  agents_.emplace_back(&agent);
}

void NavigationSystem::Leave(NavMeshAgent& agent) {
  LeaveCrowd(agent);
  agent.joined_ = false;
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& a) { return !a || a.get() == &agent; });
}

void NavigationSystem::Plan(NavMeshAgent& agent) {
  agent.path_polys_.clear();
  agent.has_path_ = agent.path_found_ = false;
  if (!mesh_) return;
  nav::DetourMesh& d = mesh_->detour();
  Vec3 from = agent.transform().position();
  if (agent.crowd_index_ >= 0) from = FromArray(crowd_->crowd->getAgent(agent.crowd_index_)->npos);
  dtPolyRef start = 0, end = 0;
  Vec3 start_point{0}, end_point{0};
  d.query->findNearestPoly(nav::Ptr(from), nav::kSearchExtents, &d.filter, &start, &start_point.x);
  d.query->findNearestPoly(nav::Ptr(agent.destination_), nav::kSearchExtents, &d.filter, &end, &end_point.x);
  if (!start || !end) return LeaveCrowd(agent);
  dtPolyRef polys[nav::kMaxPathPolys];
  int count = 0;
  if (dtStatusFailed(d.query->findPath(start, end, &start_point.x, &end_point.x, &d.filter, polys, &count,
                                       nav::kMaxPathPolys)) ||
      count == 0)
    return LeaveCrowd(agent);
  agent.path_found_ = true;
  agent.has_path_ = polys[count - 1] == end;
  agent.path_end_ = end_point;
  if (!agent.has_path_)
    d.query->closestPointOnPoly(polys[count - 1], &end_point.x, &agent.path_end_.x, nullptr);
  agent.path_polys_.assign(polys, polys + count);
  if (agent.crowd_index_ >= 0) HandCorridor(agent);
}

void NavigationSystem::HandCorridor(NavMeshAgent& agent) {
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowd_index_);
  std::vector<dtPolyRef> polys(agent.path_polys_.begin(), agent.path_polys_.end());
  // The path starts on the polygon the crowd stands the agent on; if the crowd
  // moved it onto another since, let the crowd's own planner repair the start.
  ag->corridor.reset(polys.front(), ag->npos);
  ag->corridor.setCorridor(&agent.path_end_.x, polys.data(), static_cast<int>(polys.size()));
  ag->boundary.reset();
  ag->partial = !agent.has_path_;
  ag->targetRef = polys.back();
  dtVcopy(ag->targetPos, &agent.path_end_.x);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
}

void NavigationSystem::SteerParameters(NavMeshAgent& agent) {
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  // A stuck agent sees no one, so nobody stops it either: met head on in a
  // way that holds one, two who still pushed each other apart would stand
  // face to face in it for good.
  params.collisionQueryRange = agent.stuck_ ? 0 : agent.radius * kQueryRangeRadii;
  params.pathOptimizationRange = agent.radius * kOptimiseRangeRadii;
  params.updateFlags = agent.stuck_ ? kSteering : kSteering | kAvoiding;
  params.obstacleAvoidanceType = 0;
  params.separationWeight = kSeparationWeight;
  agent.crowd_speed_ = agent.speed;
  if (agent.crowd_index_ >= 0) {
    dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowd_index_);
    // The walls it steers round are gathered within the range: afresh when it
    // starts or stops avoiding, or it would keep the set of the other range.
    if (ag->params.updateFlags != params.updateFlags) ag->boundary.reset();
    crowd_->crowd->updateAgentParameters(agent.crowd_index_, &params);
  } else
    agent.crowd_index_ = crowd_->crowd->addAgent(nav::Ptr(agent.transform().position()), &params);
}

void NavigationSystem::EnterCrowd(NavMeshAgent& agent) {
  if (!crowd_ || agent.crowd_index_ >= 0) return;
  agent.stuck_ = false;
  SteerParameters(agent);
  if (agent.crowd_index_ < 0) {
    // Said once: the rules ask every frame.
    if (!told_full_ && crowd_count() >= kMaxAgents) {
      Log("navigation: the crowd is full; more agents stand still");
      told_full_ = true;
    }
    return;
  }
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(agent.crowd_index_);
  agent.written_position_ = agent.transform().position();
  agent.headway_anchor_ = FromArray(ag->npos);
  agent.no_headway_seconds_ = 0;
  Plan(agent);  // from the polygon the crowd stood it on
}

void NavigationSystem::LeaveCrowd(NavMeshAgent& agent) {
  agent.velocity_ = Vec3{0};
  if (agent.crowd_index_ < 0) return;
  if (crowd_) crowd_->crowd->removeAgent(agent.crowd_index_);
  agent.crowd_index_ = -1;
  agent.stuck_ = false;
}

void NavigationSystem::Animate(Game&, float dt) {
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& a) { return !a; });
  if (!crowd_) return;
  for (auto& ref : agents_) {
    NavMeshAgent& agent = *ref;
    // Whatever moved the object but the crowd (a snap to a seat, a warp) starts it afresh from there.
    if (agent.crowd_index_ >= 0 && Distance(agent.transform().position(), agent.written_position_) > 0.01f)
      LeaveCrowd(agent);
    const bool walking = agent.IsActiveAndEnabled() && agent.has_destination_ && agent.path_found_ &&
                         !agent.arrived_ && agent.speed > 0;
    if (!walking) {
      LeaveCrowd(agent);
      continue;
    }
    if (agent.crowd_index_ < 0)
      EnterCrowd(agent);
    else if (agent.crowd_speed_ != agent.speed)
      SteerParameters(agent);
  }
  crowd_->crowd->update(dt, nullptr);
  for (auto& ref : agents_)
    if (ref->crowd_index_ >= 0) AfterStep(*ref, dt);
}

bool NavigationSystem::SomeoneAhead(const NavMeshAgent& agent) const {
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(agent.crowd_index_);
  const Vec2 way{ag->dvel[0], ag->dvel[2]};
  for (const auto& ref : agents_) {
    if (!ref || ref.get() == &agent || ref->crowd_index_ < 0) continue;
    const float* other = crowd_->crowd->getAgent(ref->crowd_index_)->npos;
    const Vec2 apart{other[0] - ag->npos[0], other[2] - ag->npos[2]};
    if (std::abs(other[1] - ag->npos[1]) < agent.height && glm::length(apart) < kClearDistance &&
        glm::dot(apart, way) > 0)
      return true;
  }
  return false;
}

void NavigationSystem::AfterStep(NavMeshAgent& agent, float dt) {
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(agent.crowd_index_);
  const Vec3 position = FromArray(ag->npos);
  agent.velocity_ = FromArray(ag->vel);
  agent.transform().SetPosition(position);
  agent.written_position_ = agent.transform().position();

  const Vec3 flat{agent.velocity_.x, 0, agent.velocity_.z};
  if (agent.update_rotation && Length(flat) > 0.1f) {
    const Quat now = agent.transform().rotation();
    const Quat want = LookRotation(flat, kUp, now);
    const float angle = Angle(now * kForward, flat);
    const float step = angle > 0 ? std::min(1.f, agent.angular_speed * dt / angle) : 1.f;
    agent.transform().SetRotation(Slerp(now, want, step));
  }

  if (Horizontal(position, agent.path_end_) <= std::max(agent.stopping_distance, kArriveDistance) &&
      std::abs(position.y - agent.path_end_.y) < nav::kSearchExtents[1]) {
    agent.arrived_ = true;
    LeaveCrowd(agent);
    return;
  }
  // No headway for a while: stop steering round others until it is clear of
  // where it stuck. Only a step or two would bring it face to face again with
  // the one it met in a narrow way, and both would stop once more.
  if (Distance(position, agent.headway_anchor_) > kHeadwayDistance) {
    agent.headway_anchor_ = position;
    agent.no_headway_seconds_ = 0;
  } else {
    agent.no_headway_seconds_ += dt;
  }
  // Clear once past whoever it met; or, among others who walk its way, after
  // a few metres, so that it does not go on through all of them.
  const float walked = Distance(position, agent.stuck_at_);
  if (agent.stuck_ && walked > kClearDistance && (walked > kClearDistance * 3 || !SomeoneAhead(agent))) {
    agent.stuck_ = false;
    SteerParameters(agent);
  } else if (!agent.stuck_ && agent.no_headway_seconds_ >= kStuckSeconds) {
    agent.stuck_ = true;
    agent.stuck_at_ = position;
    SteerParameters(agent);
  }
}

}  // namespace engine

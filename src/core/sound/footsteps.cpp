/*
 * Turns reports of a landing foot into sounds. Clip events arrive through OnMessage and ground
 * contacts through FootfallTrigger, and both end in Step, which drops repeats, finds the ground
 * under the foot and plays one clip of that ground. The paved areas are shared by all Footsteps
 * objects and matter only where the ground ray hits terrain.
 */
#include "core/sound/footsteps.h"

#include <algorithm>

#include "engine/physics/layers.h"

#include "core/save/save_data.h"
#include "core/sound/baked_sounds.h"
#include "core/sound/mix.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {

constexpr std::string_view kFootStep = "FootStep";
constexpr std::string_view kGroundTag = "Map";
constexpr float kProbeLift = 0.3f;  // starts the ground ray a little above the sole

// The ground ray skips people and the look volumes: a foot stands on the town.
const engine::LayerMask kGroundMask = ~engine::LayerMask::FromBits(
    (engine::LayerMask::Of(engine::Layers::kPeople) | engine::LayerMask::Of(engine::Layers::kPlayerLook) |
     engine::LayerMask::Of(engine::Layers::kCorpseLook))
        .bits());

const char* FootObjectName(Footsteps::Foot foot) {
  return foot == Footsteps::Foot::Left ? "leftFoot_trigger" : "rightFoot_trigger";
}

}  // namespace

std::vector<Footsteps::Area> Footsteps::paved_;

// The corners may come in any order and their heights are ignored: (5, 0, 2) and (1, 0, 8) store x
// 1 to 5 and z 2 to 8.
void Footsteps::Pave(engine::Vec3 a, engine::Vec3 b) {
  paved_.push_back({std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z)});
}

void Footsteps::ForgetPaving() { paved_.clear(); }

// Edges count as paved, and so does any height above or below the area.
bool Footsteps::IsPaved(engine::Vec3 point) {
  return std::any_of(paved_.begin(), paved_.end(), [point](const Area& area) {
    return point.x >= area.min_x && point.x <= area.max_x && point.z >= area.min_z && point.z <= area.max_z;
  });
}

void Footsteps::OnCreate() {
  if (auto* audio = game().Get<engine::audio::AudioSystem>()) LoadBakedFootsteps(*this, *audio);
}

bool Footsteps::OnMessage(std::string_view name, std::string_view argument) {
  if (name != kFootStep) return false;
  // Any argument other than "right" counts as the left foot.
  Step(argument == "right" ? Foot::Right : Foot::Left);
  return true;
}

engine::Vec3 Footsteps::FootPosition(Foot foot) const {
  if (engine::Object* part = object().FindDeep(FootObjectName(foot))) return part->transform().position();
  return transform().position();
}

Footsteps::Ground Footsteps::GroundAt(engine::Vec3 point) const {
  const auto* physics = game().Get<engine::PhysicsWorld>();
  if (!physics) return Ground::Paving;
  // The ray starts 0.3 above the point and is 1.3 long, so it reaches 1 unit below the foot.
  // Trigger volumes are ignored, so they cannot pass for ground.
  const auto hit = physics->Raycast(point + engine::Vec3{0, kProbeLift, 0}, {0, -1, 0},
                                    kGroundProbe + kProbeLift, kGroundMask, engine::QueryTriggers::Ignore);
  const bool terrain = hit && hit->object && hit->object->layer() == engine::Layers::kTerrain;
  // Paving is looked up where the ray hit. A miss, or a hit on another layer, also gives paving.
  return terrain && !IsPaved(hit->point) ? Ground::Grass : Ground::Paving;
}

const Footsteps::Clip* Footsteps::Pick(const std::vector<Clip>& clips) {
  if (clips.empty()) return nullptr;
  const int count = static_cast<int>(clips.size());
  int pick = game().random().Range(0, count);
  // A repeat moves on to the next clip, wrapping at the end: with three clips, drawing 2 after 2
  // gives 0. A single clip has to repeat. The index is remembered across both grounds.
  if (pick == last_pick_ && count > 1) pick = (pick + 1) % count;
  last_pick_ = pick;
  return &clips[static_cast<size_t>(pick)];
}

void Footsteps::Step(Foot foot) {
  if (SaveData::bSeOffFlag) return;
  double& last = last_step_[foot == Foot::Left ? 0 : 1];
  const double now = game().time().time;
  // Each foot has its own clock, so left and right may follow closely. After a step at 10.00 a
  // report at 10.15 is dropped without moving the clock, and one at 10.25 plays.
  if (now - last < kSameFootSeconds) return;
  last = now;
  const engine::Vec3 at = FootPosition(foot);
  const Clip* clip = Pick(GroundAt(at) == Ground::Grass ? grass : paving);
  auto* audio = game().Get<engine::audio::AudioSystem>();
  // Either the list was empty or the chosen entry holds no clip; the landing has still been
  // counted above.
  if (!clip || !*clip || !audio) return;
  // A little louder or softer each time, so a walk does not tick like a clock.
  const float volume = mix::kFootstepVolume * game().random().Range(0.8f, 1.f);
  audio->PlayAtPoint(*clip, at, volume, mix::kFootstep);
}

void FootfallTrigger::OnTriggerEnter(engine::Collider& other) {
  // Other colliders, such as people or props without the tag, make no step.
  if (!other.object().CompareTag(kGroundTag)) return;
  if (auto* steps = object().GetComponentInParent<Footsteps>()) steps->Step(foot);
}

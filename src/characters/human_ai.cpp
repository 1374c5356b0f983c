#include "characters/human_ai.h"

#include <algorithm>

#include "characters/corpses/doll_obj.h"
#include "characters/people.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

// A corpse's look parts lie within this of its root, however the body fell.
constexpr float kCorpseReach = 2.5f;

engine::PhysicsWorld* Physics(const engine::Transform& t) {
  return t.object().game().Get<engine::PhysicsWorld>();
}

// Whether any corpse lies near enough to `from` that a ray of `length` could
// pass within reach of it: the point of the ray nearest a corpse is no farther
// from `from` than the ray is long. A hand's breadth is spared for rounding.
bool ACorpseWithin(engine::Vec3 from, float length) {
  const float reach = length + kCorpseReach + 0.1f;
  return std::ranges::any_of(DollObj::Lying(), [&](const engine::Ref<DollObj>& corpse) {
    return corpse && engine::Distance(from, corpse->transform().position()) <= reach;
  });
}

// Whether a ray of `length` from `from` passes within reach of any corpse: only
// then can it strike one's look parts.
bool PassesACorpse(engine::Vec3 from, engine::Vec3 direction, float length) {
  return std::ranges::any_of(DollObj::Lying(), [&](const engine::Ref<DollObj>& corpse) {
    if (!corpse) return false;
    const engine::Vec3 root = corpse->transform().position();
    const float along = std::clamp(glm::dot(root - from, direction), 0.0f, length);
    return engine::Distance(from + direction * along, root) <= kCorpseReach;
  });
}

}  // namespace

void HumanAI::Cal(const engine::Transform& trans) {
  if (engine::Object* player = VariableMgr::PlayerObj.get())
    PlayerDistance = engine::Distance(player->transform().position(), trans.position());
}

bool HumanAI::IsLockPlayer(const engine::Transform& headtrans, float EyeDistance) const {
  if (!(PlayerDistance < EyeDistance)) return false;
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::PhysicsWorld* physics = Physics(headtrans);
  if (!player || !physics) return false;
  const engine::Vec3 from = headtrans.position();
  const engine::Vec3 direction = engine::Normalized(player->GetHeadPosition() - from);
  const auto hit = physics->Raycast(from, direction, EyeDistance,
                                    engine::LayerMask::FromBits(VariableMgr::LayerMaskPlayer));
  if (!hit) return false;
  // The angle to the player's head, not to whatever the ray struck.
  const float angle =
      std::acos(std::clamp(glm::dot(direction, headtrans.forward()), -1.0f, 1.0f)) * engine::kRad2Deg;
  if (!(angle < kSightDegrees)) return false;
  return hit->object && hit->object->tag() == "LookPlayer";
}

bool HumanAI::IsLockShitai(const engine::Transform& HeadT, float EyeDistance) {
  if (DeadCount == 0) return false;
  engine::PhysicsWorld* physics = Physics(HeadT);
  const engine::Vec3 from = HeadT.position();
  LookCount += HeadT.object().game().time().delta;
  if (LookCount > kSweepSeconds) {
    LookCount = 0;
    bLookFlag = !bLookFlag;
  }
  // Most of the crowd looks nowhere near a corpse: no ray for them, nor even
  // the way their heads face.
  if (!physics || !ACorpseWithin(from, EyeDistance)) return false;
  // The head's rotation, through all its bones, once for its three axes.
  const engine::Quat head = HeadT.rotation();
  const engine::Vec3 right = head * engine::kRight;
  const engine::Vec3 ahead = head * engine::kForward - kSweepDown * (head * engine::kUp);
  const engine::Vec3 side = bLookFlag ? -right : right;
  const engine::Vec3 direction = engine::Normalized(engine::Lerp(ahead, side, LookCount));
  if (!PassesACorpse(from, direction, EyeDistance)) return false;
  const auto hit = physics->Raycast(from, direction, EyeDistance,
                                    engine::LayerMask::FromBits(VariableMgr::LayerMaskShitai));
  if (!hit || !hit->object || hit->object->tag() != "LookShitai") return false;
  ShitaiPos = hit->point;
  if (auto* corpse = hit->object->GetComponentInParent<DollObj>()) {
    ShitaiObj = &corpse->object();
    ShitaiNo = corpse->GetNo();
  }
  return true;
}

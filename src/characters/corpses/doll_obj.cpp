/*
 * Runs a corpse from placement to disposal. On start it joins the shared list and the dead count
 * and notes how its first body sits under the root; each physics step then uses that to bring the
 * root along. Look parts time how long the corpse has lain undragged and put the whole of it to
 * rest, while a touch or a blow wakes it.
 */
#include "characters/corpses/doll_obj.h"

#include <cmath>

#include "characters/body/npc_model.h"
#include "characters/human_ai.h"
#include "core/registry/variable_mgr.h"
#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {

// The root follows the body only once it has drifted this far: every move of
// the root touches each body under it.
constexpr float kFollowDistance = 0.05f;
// The dot is the cosine of half the angle between the turns, so 0.999 lets the root lag by about 5
// degrees.
constexpr float kFollowTurn = 0.999f;  // |dot| of the two turns

}  // namespace

// False means the corpse must not appear. On true, at and turn keep the caller's values unless a
// saved pose replaces them.
bool DollObj::Placement(int slot, engine::Vec3& at, engine::Quat& turn) {
  const KorvaneSaveData* record = SaveManager::m_data.get();
  if (SaveData::GameMode == 0 || !record || slot < 0 || slot >= kSlots) return true;
  if (static_cast<size_t>(slot) < record->bErasure.size() && record->bErasure[slot]) return false;
  const engine::Vec3 saved = SanitizedStudentPos(*record, slot);
  if (saved == StartSpotPosition(slot)) return true;
  at = saved;
  turn = SanitizedStudentRot(*record, slot);
  return true;
}

void DollObj::OnStart() {
  HumanAI::AddDeadCount();
  counted_ = true;
  lying_.emplace_back(this);
  if (auto* first = object().GetComponentInChildren<engine::RigidBody>();
      first && &first->object() != &object()) {
    body_ = &first->object();
    const engine::Transform& t = first->transform();
    // Kept relative to the root, so that FollowBody can solve for the root from the body alone.
    body_turn_ = glm::inverse(transform().rotation()) * t.rotation();
    body_offset_ = transform().InverseTransformPoint(t.position());
  }
}

void DollObj::OnDestroy() {
  std::erase_if(lying_,
                [this](const engine::Ref<DollObj>& corpse) { return !corpse || corpse.get() == this; });
}

void DollObj::SetDollNo(int n, int meganeno, int hatno, int bodyno, int hairno, int haircolor, int faceno) {
  // Slots run from 0 to 127, so 128 becomes 0.
  No = n >= 0 && n < kSlots ? n : 0;
  if (auto* parts = object().GetComponentInChildren<NpcPartsScript>(true)) {
    parts->SetStyle(meganeno, hatno, bodyno, hairno, haircolor);
    parts->Create(No, GenderNo);
  }
  if (auto* face = object().GetComponentInChildren<NpcFaceTexChange>(true)) face->SetFace(faceno);
}

void DollObj::KillObj() {
  if (killed_) return;
  killed_ = true;
  if (KorvaneSaveData* record = SaveManager::m_data.get())
    if (No >= 0 && No < static_cast<int>(record->bErasure.size())) record->bErasure[No] = true;
  engine::Log("Erasure={}", No);
  // Takes back just what OnStart added: a corpse disposed of before it started was never counted.
  if (counted_) HumanAI::SubDeadCount();
  game().Destroy(object());
}

void DollObj::SetBodiesKinematic(bool kinematic) {
  for (auto* body : object().GetComponentsInChildren<engine::RigidBody>(true)) {
    // Clears the speed before the body is released, so a woken corpse starts from rest.
    if (!kinematic) body->SetVelocity(engine::Vec3(0));
    body->SetKinematic(kinematic);
  }
  for (auto* part : object().GetComponentsInChildren<Shitai>(true)) {
    part->bCollision = !kinematic;
    part->count = 0;
  }
}

bool DollObj::OffCollision() {
  SetBodiesKinematic(true);
  return true;
}

bool DollObj::OnCollision() {
  SetBodiesKinematic(false);
  return true;
}

void DollObj::Blowoff(engine::Vec3 velocity) {
  // A blow lands on a resting corpse too.
  for (auto* part : object().GetComponentsInChildren<Shitai>(true))
    if (!part->bCollision) {
      // One call wakes every part, hence the break. It has to come before the push, because it
      // zeroes the velocities and a kinematic body doesn't answer to forces.
      OnCollision();
      break;
    }
  for (auto* body : object().GetComponentsInChildren<engine::RigidBody>(true))
    body->AddForce(velocity, engine::ForceMode::VelocityChange);
}

void DollObj::OnPhysicsStep(float) { FollowBody(); }

void DollObj::FollowBody() {
  engine::Object* body = body_.get();
  if (!body) return;
  const engine::Transform& b = body->transform();
  const engine::Quat turn = glm::normalize(b.rotation() * glm::inverse(body_turn_));
  // The stored offset is in the root's local units, so the scale is applied again before it is
  // turned and subtracted.
  const engine::Vec3 place = b.position() - turn * (body_offset_ * transform().lossy_scale());
  engine::Transform& root = transform();
  if (engine::Distance(place, root.position()) < kFollowDistance &&
      std::abs(glm::dot(turn, root.rotation())) > kFollowTurn)
    return;
  // The bodies stay where they lie while the root, and the look with it, moves.
  const engine::Vec3 p = b.position();
  // Copied before the root moves, because b refers to the live transform, which moves with its
  // parent.
  const engine::Quat q = b.rotation();
  root.SetPose(place, turn);
  body->transform().SetPose(p, q);
}

void Shitai::OnFrame(float dt) {
  if (!bCollision || !dollobj) return;
  // A drag restarts the wait, so the six seconds run from when the corpse is let go.
  if (dollobj->IsDrag()) count = 0;
  count += dt;
  if (count <= kRestSeconds) return;
  // Near the player the count isn't reset, so a corpse that has waited long enough rests as soon
  // as the player is more than 2 units away.
  const engine::Object* player = VariableMgr::PlayerObj.get();
  if (player && engine::Distance(player->transform().position(), transform().position()) <= kPlayerNear)
    return;
  dollobj->OffCollision();
  bCollision = false;
  count = 0;
}

// Each touch restarts the wait, and a resting corpse is woken as a whole through its root.
void Shitai::OnDollCollsion() {
  count = 0;
  if (!bCollision && dollobj) {
    dollobj->OnCollision();
    bCollision = true;
  }
}

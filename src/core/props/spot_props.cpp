/*
 * Volumes that react to the player, a shovel or a dropped item, told apart by tag. Most act
 * straight from the trigger event. The shower and the pose markers only raise a flag on entry;
 * their frame handlers act on it and lower it when done, so the work happens once a visit.
 */
#include "core/props/spot_props.h"

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/decal.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kShovelTag = "ShovelCollision";
constexpr const char* kPickUpTag = "PickUp";

bool IsPlayer(const engine::Collider& other) { return other.object().CompareTag(kPlayerTag); }

// Takes null, so callers can pass unset references straight through.
void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void Shawer::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) bEnter = true;
}

void Shawer::OnTriggerLeave(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Short visits do not add up: 0.6 seconds, a step out and another 0.6 wash nothing.
  count = 0;
  Show(EffectObj.get(), false);
  bEnter = false;
}

void Shawer::OnFrame(float dt) {
  if (!bEnter) return;
  count += dt;
  if (count <= kWashSeconds) {
    Show(EffectObj.get(), true);
    return;
  }
  // The blood option off, there is no blood to wash: the water only runs.
  if (EditCanvas::Blood) {
    // The flag on the player and the decals painted on the body are separate, so both are cleared.
    if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->bBloodF = false;
    if (engine::Object* body = VariableMgr::PlayerObj.get()) engine::render::DecalPool::Unpaint(*body);
  }
  // Later frames now return at the top until the player leaves and enters again; the water stays
  // on until the player leaves.
  bEnter = false;
  Show(EffectObj.get(), true);
}

void EmbedObj::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(kShovelTag)) return;
  // The shovel's collision object goes first, so the same one does not switch the look again.
  game().Destroy(other.object());
  SwitchDisp();
}

void EmbedObj::SwitchDisp() {
  for (auto& look : ObjList) Show(look.get(), false);
  // From the starting 1 the looks run 2, 0, 1. Reaching 0 plays Umeru, the other two play Horu.
  index = (index + 1) % static_cast<int>(ObjList.size());
  Show(ObjList[static_cast<size_t>(index)].get(), true);
  SoundMgr* sounds = VariableMgr::soundMgr.get();
  if (!sounds) return;
  if (index == 0)
    sounds->Umeru(transform().position());
  else
    sounds->Horu(transform().position());
}

void BasketGoal::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(kPickUpTag)) return;
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->hit(transform().position());
  // Anything tagged as a pick-up that has a body is stopped, not just a ball, and its sideways
  // speed goes too.
  if (auto* body = other.object().GetComponent<engine::RigidBody>()) body->SetVelocity(engine::Vec3{0});
}

void HitOnActive::OnStart() { Show(ObjList.get(), false); }

void HitOnActive::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) Show(ObjList.get(), true);
}

void HitOnActive::OnTriggerLeave(engine::Collider& other) {
  if (IsPlayer(other)) Show(ObjList.get(), false);
}

void PoseMarker::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) flag = true;
}

void PoseMarker::OnTriggerLeave(engine::Collider& other) {
  if (IsPlayer(other)) flag = false;
}

void PoseMarker::OnFrame(float) {
  if (!flag) return;
  // Once the pose has lowered the flag, the player must leave the volume and return to raise it.
  if (const TPSPlayer* player = VariableMgr::PlayerScript.get();
      player && player->GetAnimState().IsName(state_))
    flag = false;
}

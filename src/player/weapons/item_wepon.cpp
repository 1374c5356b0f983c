/*
 * Turns trigger contacts into hits and deaths. The player's attack volume filters what it touches
 * by tag and passes it to the player's own hit handling. The deadly volume goes by component
 * instead: it asks each known kind of character on the object to die, then adds blood and sound
 * for one that did.
 */
#include "player/weapons/item_wepon.h"

#include <string_view>

#include "characters/people.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/student/girl_ai.h"
#include "characters/teacher/sensei_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"
#include "player/weapons/weapon_effects.h"

namespace {

bool TagIn(const engine::Object& o, std::initializer_list<std::string_view> tags) {
  for (std::string_view tag : tags)
    if (o.tag() == tag) return true;
  return false;
}

// Asks one kind of character on the object to die; true when it did.
template <class Character>
bool AskToDie(engine::Object& o) {
  // An object without this component counts as not having died, so one object can be put to all
  // the kinds in turn.
  Character* character = o.GetComponent<Character>();
  return character && character->OnDead(engine::Vec3(0));
}

}  // namespace

void ItemWepon::Delete() { game().Destroy(object()); }

// Only the box is switched, so the object itself stays active between blows.
void PlayerAttack::Switch(bool on) {
  if (auto* box = object().GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

void PlayerAttack::OnTriggerEnter(engine::Collider& other) {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::Object& hit = other.object();
  if (!player || !TagIn(hit, {"Enemy", "Senpai", "VendingMachine"})) return;
  // The volume's own position stands in for the point of impact, since a trigger contact brings
  // none.
  player->AttackHit(&hit, transform().position(), false);
}

void EnemyDeadCollsion::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.object();
  // Copied before anyone is asked to die, because the whole list of answers is worked out before
  // the first effect plays.
  const engine::Vec3 p = o.transform().position();
  // Each kind decides for itself whether it dies; every death bleeds.
  for (bool died : {AskToDie<GirlAI>(o), AskToDie<SenseiAI>(o), AskToDie<KeisatsuAI>(o),
                    AskToDie<SenpaiAI>(o), AskToDie<ClubLeaderAI>(o), AskToDie<NpcAI>(o)})
    if (died) OnBloodEffcet(p);
}

void EnemyDeadCollsion::OnBloodEffcet(engine::Vec3 position) {
  weapon_effects::BloodSlash(position, transform().rotation());
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->hit(position);
}

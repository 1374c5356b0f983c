/*
 * Trigger handlers that remove what enters a prop's volume. Both props send corpse parts through
 * EraseCorpse, which leaves the removal to the part's own Shitai; the fireplace also deletes
 * dropped weapons.
 */
#include "core/props/disposal.h"

#include "characters/people.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/weapons/item_wepon.h"

namespace props {

bool EraseCorpse(engine::Collider& part) {
  // Each look part knows the corpse it belongs to and hands the disposal on.
  auto* look = part.object().GetComponent<Shitai>();
  if (!look || !look->dollobj) return false;
  look->OnKillObj();
  return true;
}

}  // namespace props

void FirePlace::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.CompareTag(props::kCorpseLookTag)) {
    props::EraseCorpse(other);
  } else if (o.CompareTag(props::kPickUpTag)) {
    if (auto* item = o.GetComponent<ItemWepon>()) item->Delete();
  }
}

void ToiletObj::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(props::kCorpseLookTag)) return;
  // The sound depends on the tag alone: it plays before the erase and does not wait for its
  // result.
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->toilet(transform().position());
  props::EraseCorpse(other);
}

/*
 * Turns entering and leaving a volume into flags on the player, the volume's own tag choosing
 * which.
 */
#include "core/props/reach_spot.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

void PropReachSpot::Mark(engine::Collider& other, bool in_reach) {
  if (!other.object().CompareTag("Player")) return;
  auto* player = other.object().GetComponent<TPSPlayer>();
  if (!player) return;
  if (object().CompareTag("Incinerator")) {
    player->IncineratorF = in_reach;
  } else if (object().CompareTag("VendingMachine")) {
    player->VendingMachineF = in_reach;
    // The pointer follows the flag: this machine on entering, null on leaving.
    player->VendingMachineObj = in_reach ? &object() : nullptr;
  }
}

// The props the Y button works while the reach reports them: a vending machine
// drops a drink, the incinerator starts a burn.

#include "core/props/drinks.h"
#include "core/props/incinerator.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

bool TPSPlayer::UseVendingMachine() {
  if (!VendingMachineF || !VendingMachineObj) return false;
  auto* machine = VendingMachineObj->GetComponent<VendingMachine>();
  if (!machine) return false;
  machine->AddJuice();
  return true;
}

bool TPSPlayer::UseIncinerator() { return IncineratorF && incinerator && incinerator->Fire(); }

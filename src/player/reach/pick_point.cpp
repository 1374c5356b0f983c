/*
 * Turns trigger contacts into state on the player's controller, and into grabs through the shared
 * sensor base. Enter and stay both run the same pass, so flags are raised again while a volume is
 * touched, and leaving lowers them. A grab takes two stages: OnPush in the base sets PushFlag once
 * a pushable has been noticed, then a later contact with a pushable takes the body. PickPointEnemy
 * runs the same two stages but writes nothing to a player.
 */
#include "player/reach/pick_point.h"

#include "characters/corpses/doll_obj.h"
#include "core/props/spot_props.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/weather/weather_system.h"
#include "player/reach/reach_tags.h"
#include "player/talk/player_talk.h"
#include "player/tps_player.h"
#include "player/weapons/item_wepon.h"
#include "screens/award/countdown_control.h"

namespace {

// The clock's pace once the player is out of bed again: the day takes its
// usual minutes, the night one.
constexpr float kAwakeDayLength = 45;
constexpr float kAwakeNightLength = 1;
constexpr engine::Vec3 kWaist{0, 0.8f, 0};

}  // namespace

TPSPlayer* PickPoint::Player() const { return object().GetComponentInParent<TPSPlayer>(); }

// PushFlag stays set for the whole hold, so this is what lets pushables and items be noticed
// again. The drop comes first because it needs heldObj and joint to restore the body's
// interpolation and remove the joint.
void PickPoint::OnRelease() {
  if (heldObj) DropPushable();
  PushFlag = HitFlag = false;
  heldObj = nullptr;
  joint = nullptr;
}

void PickPoint::SetPickUpNo(int no) {
  PickUpNo = no;
  PickUpFlag = false;
  ItemObj = nullptr;
}

void PickPoint::DeleteItem() {
  if (!ItemObj) return;
  PickUpFlag = false;
  game().Destroy(*ItemObj);
  ItemObj = nullptr;
}

void PickPoint::Inside(engine::Collider& other) {
  TPSPlayer* player = Player();
  if (!player) return;
  engine::Object& o = other.object();
  const std::string& tag = o.tag();
  if (tag == reach::kLookShitai) {
    player->ShitaiTrans = &o;
    player->ShitaiLookF = true;
    // A resting corpse wakes when it is in reach, so that it can be grabbed.
    if (auto* part = o.GetComponent<Shitai>()) part->OnDollCollsion();
  }
  if (!PushFlag) {
    if (tag == reach::kPushable) {
      HitFlag = true;
    } else if (tag == reach::kPickUp) {
      if (const auto* item = o.GetComponent<ItemWepon>()) {
        // Number and object are stored together, so the item DeleteItem destroys is the one whose
        // number was taken. With two items in reach, the last contact handled wins.
        PickUpNo = item->GetNo();
        ItemObj = &o;
        PickUpFlag = true;
      }
    }
  } else if (tag == reach::kPushable && !heldObj) {
    // A body that can't be held leaves heldObj empty, so the request stands and the next pushable
    // contact tries again. After a joint breaks, heldObj still blocks a new grab until the
    // release.
    GrabPushable(other);
  }
  // A talk partner in reach takes the spots over.
  if (player->playerTalk && player->playerTalk->IsTalk()) return;
  // A talk stops spots from being raised, but not grabs and items above, nor the clearing when a
  // volume is left.
  Spot(*player, other);
}

void PickPoint::Spot(TPSPlayer& player, engine::Collider& other) {
  engine::Object& o = other.object();
  const std::string& tag = o.tag();
  if (tag == reach::kPool) {
    if (player.anim) player.anim->SetBool("bPool", true);
    player.bPoolF = true;
  } else if (tag == reach::kLocation) {
    if (const auto* area = o.GetComponent<Location>()) player.LocationNo = area->GetNo();
  } else if (tag == reach::kVehicle) {
    // Parked side by side, the reach touches the neighbour too: the vehicle
    // boarded is the one whose boarding volume the player stands in.
    if (!other.Contains(player.transform().position() + kWaist)) return;
    player.VehicleObj = &o;
    player.bVehicleF = true;
  } else if (tag == reach::kChair) {
    player.PositionSit = &o;
    player.bSitF = true;
  } else if (tag == reach::kBed) {
    player.PositionBed = &o;
    player.bBedF = true;
  } else if (tag == reach::kDressChange) {
    player.DressChangeF = true;
  } else if (tag == reach::kAwardCollsion) {
    if (Countdowncontrol::Instance) Countdowncontrol::Instance->Awardobj = &o;
    player.AwardCollsionF = true;
  } else if (tag == reach::kHairChange) {
    player.HairChangeF = true;
  } else if (tag == reach::kIncinerator) {
    player.IncineratorF = true;
  } else if (tag == reach::kVendingMachine) {
    player.VendingMachineF = true;
    player.VendingMachineObj = &o;
  }
}

void PickPoint::OnTriggerLeave(engine::Collider& other) {
  TPSPlayer* player = Player();
  engine::Object& o = other.object();
  const std::string& tag = o.tag();
  if (tag == reach::kPushable) {
    // With two pushables in reach, leaving one clears the flag until the other's next contact sets
    // it again. A pending PushFlag and a held body are untouched.
    HitFlag = false;
    return;
  }
  if (tag == reach::kPickUp) {
    PickUpFlag = false;
    // Out of reach is forgotten: a later pick-up must not destroy it from afar.
    if (ItemObj.get() == &o) ItemObj = nullptr;
    return;
  }
  if (!player) return;
  if (tag == reach::kLookShitai) {
    // ShitaiTrans keeps the last corpse, as PositionSit and PositionBed keep theirs, so the flag
    // must be checked before the object is used.
    player->ShitaiLookF = false;
  } else if (tag == reach::kPool) {
    if (player->anim) player->anim->SetBool("bPool", false);
    player->bPoolF = false;
  } else if (tag == reach::kChair) {
    player->bSitF = false;
  } else if (tag == reach::kVehicle) {
    if (player->VehicleObj.get() != &o) return;  // still beside the one to board
    player->VehicleObj = nullptr;
    player->bVehicleF = false;
  } else if (tag == reach::kBed) {
    // Runs on leaving a bed's volume, whether or not the player lay down.
    if (engine::WeatherSystem* weather = VariableMgr::weatherScript.get()) {
      weather->day_length = kAwakeDayLength;
      weather->night_length = kAwakeNightLength;
    }
    player->bBedF = false;
  } else if (tag == reach::kDressChange) {
    player->DressChangeF = false;
  } else if (tag == reach::kAwardCollsion) {
    player->AwardCollsionF = false;
  } else if (tag == reach::kHairChange) {
    player->HairChangeF = false;
  } else if (tag == reach::kIncinerator) {
    player->IncineratorF = false;
  } else if (tag == reach::kVendingMachine) {
    player->VendingMachineF = false;
    player->VendingMachineObj = nullptr;
  } else if (tag == reach::kLocation) {
    // Where areas overlap, the one still touched writes its number back at its next contact.
    player->LocationNo = 0;
  }
}

void PickPointEnemy::OnRelease() {
  if (heldObj) DropPushable();
  PushFlag = false;
  heldObj = nullptr;
  joint = nullptr;
}

void PickPointEnemy::Inside(engine::Collider& other) {
  if (other.object().tag() != reach::kPushable) return;
  if (PushFlag && !heldObj) {
    engine::Log("{}Pushable", other.object().name());
    GrabPushable(other);
  }
  // Set after the grab, which clears it, so here HitFlag stays true while a body is held and
  // touched; in PickPoint it stays false until release.
  HitFlag = true;
}

void PickPointEnemy::OnTriggerLeave(engine::Collider& other) {
  if (other.object().tag() == reach::kPushable) HitFlag = false;
}

/*
 * Builds the weapon clips once, keeps them in a map by name and wires them into the base layer as
 * states. AddWeaponStates walks the same map that WeaponClip searches, so a new clip gets its
 * state and its way back without further code, but it needs a row in kAttacks or a transition of
 * its own to be entered. The movement states named here come from PlayerAnimatorController, which
 * adds them before calling.
 */
#include "player/animation/weapon_clips.h"

#include <map>
#include <string>

#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "player/animation/weapon_clips_detail.h"
#include "player/weapons/weapon_data.h"

namespace {

using engine::Clip;
using namespace weapon_clips;

// Built on the first call and shared from then on. std::less<> lets find take a string_view
// without making a string.
const std::map<std::string, std::shared_ptr<const Clip>, std::less<>>& Clips() {
  static const auto clips = [] {
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> m;
    for (Clip c : {PickUp(), Swing(), Dig(), Magic(), KickBall(), BasketShot(), VolleyServe(), Ride(),
                   PedalDash(), Fire(), PunchKick(), Drink()}) {
      // The name is copied out first because the next line moves the clip away.
      std::string name = c.name();
      m.emplace(std::move(name), std::make_shared<const Clip>(std::move(c)));
    }
    return m;
  }();
  return clips;
}

// Which attack each weapon number plays; the numbers left out (the bag, the
// big box) have none, and every number from 17 on swings.
struct AttackRow {
  int no;
  const char* clip;
};
// `clip` must be a name in Clips(), since only those become states.
constexpr AttackRow kAttacks[] = {
    {weapons::kBambooSword, "swing"},
    {weapons::kShovel, "dig"},
    {weapons::kBat, "swing"},
    {weapons::kMop, "swing"},
    {weapons::kRacket, "swing"},
    {weapons::kFryingPan, "swing"},
    {weapons::kWizardHat, "magic"},
    {weapons::kSoccerBall, "kick_ball"},
    {weapons::kBasketball, "basket_shot"},
    {weapons::kVolleyball, "volley_serve"},
    {weapons::kBicycle, "pedal_dash"},
    {weapons::kGun, "fire"},
    {weapons::kBoxingGloves, "punch_kick"},
    {weapons::kDrink, "drink"},
};
// Attacks with these weapons start from these three states only, so none is wired from a crouch, a
// jump or a fall.
constexpr const char* kFrom[] = {"idle", "walk", "run"};

}  // namespace

std::shared_ptr<const engine::Clip> WeaponClip(std::string_view name) {
  const auto it = Clips().find(name);
  return it == Clips().end() ? nullptr : it->second;
}

void AddWeaponStates(engine::Layer& base) {
  using engine::Test;
  base.AddState("pickup", WeaponClip("pickup"));
  // Empty hands only: the flag stays set while the weapon is held.
  for (const char* from : {"idle", "walk", "run", "crouch"})
    base.AddTransition(from, "pickup").When("bPickUp").When("WeponNo", Test::Equals, 0).Blend(0.15f);
  base.AddTransition("pickup", "idle").ExitTime(0.95f).Blend(0.2f);

  // The pick-up has its state and its exit above, so both loops pass over it.
  for (const auto& [name, clip] : Clips())
    if (name != "pickup") base.AddState(name, clip);
  // Riding gets no timed exit, as it lasts while the bicycle is held. The dash returns to it
  // directly, without a moment in the standing idle pose.
  for (const auto& [name, clip] : Clips())
    if (name != "pickup" && name != "ride")
      base.AddTransition(name, name == "pedal_dash" ? "ride" : "idle").ExitTime(0.95f).Blend(0.2f);
  // On the bicycle every way of moving is riding; the dash stands up on the pedals.
  const float bicycle = static_cast<float>(weapons::kBicycle);
  for (const char* from : {"idle", "walk", "run", "crouch", "jump", "fall"})
    base.AddTransition(from, "ride").When("WeponNo", Test::Equals, bicycle).Blend(0.25f);
  // No weapon test is needed here: the state is entered with the bicycle and left when the number
  // changes.
  base.AddTransition("ride", "pedal_dash").When("SlashTrigger").Blend(0.15f);
  base.AddTransition("ride", "idle").When("WeponNo", Test::NotEqual, bicycle).Blend(0.25f);
  // Trigger and number must both match; 14 rows from 3 states make 42 transitions.
  for (const AttackRow& row : kAttacks)
    for (const char* from : kFrom)
      base.AddTransition(from, row.clip)
          .When("SlashTrigger")
          .When("WeponNo", Test::Equals, static_cast<float>(row.no))
          .Blend(0.1f);
  // The comparison is strict, so kDrink itself keeps its own row and only higher numbers swing.
  for (const char* from : kFrom)
    base.AddTransition(from, "swing")
        .When("SlashTrigger")
        .When("WeponNo", Test::Greater, static_cast<float>(weapons::kDrink))
        .Blend(0.1f);
}

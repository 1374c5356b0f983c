#include "player/animation/weapon_clips.h"

#include <map>
#include <string>

#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "player/weapons/weapon_data.h"

namespace {

using engine::Bone;
using engine::Clip;
using engine::Loop;
using engine::Vec3;

// Arms at rest beside the body, as the standing clip holds them, so that a
// clip begins and ends where the blend takes it from.
Clip& RestArms(Clip& c, float t) {
  return c.Key(t, {{Bone::UpperArmL, {4, 4, -11}},
                   {Bone::LowerArmL, {-16, 0, 0}},
                   {Bone::UpperArmR, {4, -4, 11}},
                   {Bone::LowerArmR, {-16, 0, 0}},
                   {Bone::Chest, {0, 0, 0}},
                   {Bone::Spine, {0, 0, 0}},
                   {Bone::Head, {0, 0, 0}}});
}

Clip PickUp() {
  // Down on one knee's worth, the right hand to the ground, and up again.
  Clip c("pickup", 1.0f, Loop::No);
  RestArms(c, 0);
  c.Key(0.0f,
        {{Bone::UpperLegL, {0, 0, 0}},
         {Bone::LowerLegL, {0, 0, 0}},
         {Bone::UpperLegR, {0, 0, 0}},
         {Bone::LowerLegR, {0, 0, 0}}},
        Vec3{0})
      .Key(0.4f,
           {{Bone::Spine, {30, 0, 0}},
            {Bone::Chest, {15, 0, 0}},
            {Bone::Head, {10, 0, 0}},
            {Bone::UpperArmR, {-55, 0, 12}},
            {Bone::LowerArmR, {-10, 0, 0}},
            {Bone::UpperLegL, {-70, 0, 0}},
            {Bone::LowerLegL, {95, 0, 0}},
            {Bone::FootL, {-20, 0, 0}},
            {Bone::UpperLegR, {-40, 0, 0}},
            {Bone::LowerLegR, {100, 0, 0}},
            {Bone::FootR, {-30, 0, 0}}},
           Vec3{0, -0.2f, 0})
      .Key(0.55f, {{Bone::UpperArmR, {-40, 0, 10}}, {Bone::LowerArmR, {-60, 0, 0}}})
      .Key(1.0f,
           {{Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {0, 0, 0}},
            {Bone::FootL, {0, 0, 0}},
            {Bone::UpperLegR, {0, 0, 0}},
            {Bone::LowerLegR, {0, 0, 0}},
            {Bone::FootR, {0, 0, 0}}},
           Vec3{0});
  RestArms(c, 1.0f);
  c.Event(0.05f, "AnimPickUp", "start").Event(0.6f, "AnimPickUp", "end");
  return c;
}

Clip Swing() {
  // Raised high behind the shoulder, a twist of the chest into a downward
  // stroke, and a follow-through across the body. The hit volume is on for
  // the stroke alone.
  Clip c("swing", 0.9f, Loop::No);
  RestArms(c, 0);
  c.Key(0.25f, {{Bone::UpperArmR, {-150, -20, 30}},
                {Bone::LowerArmR, {-70, 0, 0}},
                {Bone::HandR, {-20, 0, 0}},
                {Bone::Chest, {-6, 25, 0}},
                {Bone::Spine, {-4, 10, 0}},
                {Bone::UpperArmL, {-30, 0, -25}},
                {Bone::LowerArmL, {-40, 0, 0}}})
      .Key(0.42f, {{Bone::UpperArmR, {-60, 20, 10}},
                   {Bone::LowerArmR, {-10, 0, 0}},
                   {Bone::HandR, {20, 0, 0}},
                   {Bone::Chest, {12, -25, 0}},
                   {Bone::Spine, {8, -10, 0}}})
      .Key(0.6f, {{Bone::UpperArmR, {-20, 40, 20}},
                  {Bone::LowerArmR, {-25, 0, 0}},
                  {Bone::Chest, {8, -30, 0}},
                  {Bone::UpperArmL, {-10, 0, -15}}});
  RestArms(c, 0.9f);
  c.Key(0.0f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}})
      .Key(0.4f, {{Bone::UpperLegR, {-25, 0, 0}}, {Bone::LowerLegR, {20, 0, 0}}})
      .Key(0.9f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}});
  c.Event(0.3f, "AttackAnimation", "start").Event(0.55f, "AttackAnimation", "end");
  return c;
}

Clip Dig() {
  // Both hands on the handle: the blade driven down ahead, a foot on it, and
  // the earth levered up.
  Clip c("dig", 1.2f, Loop::No);
  RestArms(c, 0);
  c.Key(0.3f, {{Bone::UpperArmR, {-60, 0, 10}},
               {Bone::LowerArmR, {-50, 0, 0}},
               {Bone::UpperArmL, {-40, 0, -5}},
               {Bone::LowerArmL, {-70, 0, 0}},
               {Bone::Chest, {-5, 0, 0}}})
      .Key(0.55f, {{Bone::UpperArmR, {-30, 0, 10}},
                   {Bone::LowerArmR, {-20, 0, 0}},
                   {Bone::UpperArmL, {-35, 0, -5}},
                   {Bone::LowerArmL, {-35, 0, 0}},
                   {Bone::Spine, {25, 0, 0}},
                   {Bone::Chest, {15, 0, 0}}})
      .Key(0.85f, {{Bone::UpperArmR, {-70, 0, 10}},
                   {Bone::LowerArmR, {-60, 0, 0}},
                   {Bone::UpperArmL, {-20, 0, -5}},
                   {Bone::LowerArmL, {-20, 0, 0}},
                   {Bone::Spine, {5, 0, 0}},
                   {Bone::Chest, {-8, 0, 0}}});
  RestArms(c, 1.2f);
  c.Key(0.0f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}})
      .Key(0.45f, {{Bone::UpperLegR, {-45, 0, 0}}, {Bone::LowerLegR, {50, 0, 0}}})
      .Key(0.7f, {{Bone::UpperLegR, {-10, 0, 0}}, {Bone::LowerLegR, {10, 0, 0}}})
      .Key(1.2f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}});
  c.Event(0.55f, "ShovelAnimation");
  return c;
}

Clip Magic() {
  // The right hand circles up over the hat and flings the spell ahead.
  Clip c("magic", 1.1f, Loop::No);
  RestArms(c, 0);
  c.Key(0.35f, {{Bone::UpperArmR, {-170, 0, 10}},
                {Bone::LowerArmR, {-20, 0, 0}},
                {Bone::Chest, {-10, 10, 0}},
                {Bone::Head, {-10, 0, 0}},
                {Bone::UpperArmL, {-20, 0, -40}}})
      .Key(0.55f, {{Bone::UpperArmR, {-85, 0, 0}},
                   {Bone::LowerArmR, {0, 0, 0}},
                   {Bone::HandR, {-30, 0, 0}},
                   {Bone::Chest, {8, -5, 0}},
                   {Bone::Head, {0, 0, 0}}})
      .Key(0.8f, {{Bone::UpperArmR, {-80, 0, 0}}, {Bone::LowerArmR, {-5, 0, 0}}});
  RestArms(c, 1.1f);
  c.Event(0.55f, "AnimMagic", "fire");
  return c;
}

Clip KickBall() {
  // The kicking leg drawn back, the arms out for balance, and a full swing through.
  Clip c("kick_ball", 0.9f, Loop::No);
  RestArms(c, 0);
  c.Key(0.0f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}, {Bone::FootR, {0, 0, 0}}})
      .Key(0.25f, {{Bone::UpperLegR, {35, 0, 0}},
                   {Bone::LowerLegR, {80, 0, 0}},
                   {Bone::FootR, {20, 0, 0}},
                   {Bone::UpperArmL, {-40, 0, -40}},
                   {Bone::UpperArmR, {20, 0, 40}},
                   {Bone::Chest, {-8, 0, 0}}})
      .Key(0.42f, {{Bone::UpperLegR, {-75, 0, 0}},
                   {Bone::LowerLegR, {5, 0, 0}},
                   {Bone::FootR, {30, 0, 0}},
                   {Bone::Chest, {10, 0, 0}}})
      .Key(0.6f, {{Bone::UpperLegR, {-55, 0, 0}}, {Bone::LowerLegR, {20, 0, 0}}})
      .Key(0.9f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}, {Bone::FootR, {0, 0, 0}}});
  RestArms(c, 0.9f);
  c.Event(0.4f, "SoccerAnimation");
  return c;
}

Clip BasketShot() {
  // Down into the knees with the ball at the chest, then up, arms stretched
  // and a flick of the wrists.
  Clip c("basket_shot", 1.0f, Loop::No);
  RestArms(c, 0);
  c.Key(0.0f,
        {{Bone::UpperLegL, {0, 0, 0}},
         {Bone::LowerLegL, {0, 0, 0}},
         {Bone::UpperLegR, {0, 0, 0}},
         {Bone::LowerLegR, {0, 0, 0}}},
        Vec3{0})
      .Key(0.3f,
           {{Bone::UpperArmR, {-80, 0, 20}},
            {Bone::LowerArmR, {-110, 0, 0}},
            {Bone::UpperArmL, {-80, 0, -20}},
            {Bone::LowerArmL, {-110, 0, 0}},
            {Bone::UpperLegL, {-35, 0, 0}},
            {Bone::LowerLegL, {60, 0, 0}},
            {Bone::FootL, {-25, 0, 0}},
            {Bone::UpperLegR, {-35, 0, 0}},
            {Bone::LowerLegR, {60, 0, 0}},
            {Bone::FootR, {-25, 0, 0}}},
           Vec3{0, -0.06f, 0})
      .Key(0.55f,
           {{Bone::UpperArmR, {-165, 0, 8}},
            {Bone::LowerArmR, {-10, 0, 0}},
            {Bone::HandR, {-40, 0, 0}},
            {Bone::UpperArmL, {-160, 0, -8}},
            {Bone::LowerArmL, {-15, 0, 0}},
            {Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {0, 0, 0}},
            {Bone::FootL, {20, 0, 0}},
            {Bone::UpperLegR, {0, 0, 0}},
            {Bone::LowerLegR, {0, 0, 0}},
            {Bone::FootR, {20, 0, 0}},
            {Bone::Head, {-15, 0, 0}}},
           Vec3{0, 0.03f, 0})
      .Key(1.0f,
           {{Bone::UpperLegL, {0, 0, 0}},
            {Bone::LowerLegL, {0, 0, 0}},
            {Bone::FootL, {0, 0, 0}},
            {Bone::UpperLegR, {0, 0, 0}},
            {Bone::LowerLegR, {0, 0, 0}},
            {Bone::FootR, {0, 0, 0}}},
           Vec3{0});
  RestArms(c, 1.0f);
  c.Event(0.55f, "BasketThrowAnimation");
  return c;
}

Clip VolleyServe() {
  // The ball tossed with the left hand, the right arm cocked behind the head
  // and struck through overhead.
  Clip c("volley_serve", 1.0f, Loop::No);
  RestArms(c, 0);
  c.Key(0.25f, {{Bone::UpperArmL, {-150, 0, -10}},
                {Bone::LowerArmL, {-5, 0, 0}},
                {Bone::UpperArmR, {-150, 0, 40}},
                {Bone::LowerArmR, {-110, 0, 0}},
                {Bone::Chest, {-10, 20, 0}},
                {Bone::Head, {-20, 0, 0}}})
      .Key(0.45f, {{Bone::UpperArmR, {-150, 0, 5}},
                   {Bone::LowerArmR, {-5, 0, 0}},
                   {Bone::Chest, {5, -15, 0}},
                   {Bone::UpperArmL, {-40, 0, -20}},
                   {Bone::LowerArmL, {-40, 0, 0}}})
      .Key(0.65f, {{Bone::UpperArmR, {-50, 0, 5}},
                   {Bone::LowerArmR, {-10, 0, 0}},
                   {Bone::Chest, {10, -10, 0}},
                   {Bone::Head, {0, 0, 0}}});
  RestArms(c, 1.0f);
  c.Event(0.45f, "ThrowAnimation");
  return c;
}

Clip Ride() {
  // On the saddle, leaning to the bars, hands forward on the grips; the feet
  // are on the pedals by IK, so the legs are left to it.
  Clip c("ride", 2.4f, Loop::Yes);
  c.Key(0.0f,
        {{Bone::Spine, {14, 0, 0}},
         {Bone::Chest, {4, 0, 1}},
         {Bone::Head, {-14, 0, 0}},
         {Bone::UpperArmL, {-58, 0, -14}},
         {Bone::LowerArmL, {-22, 0, 0}},
         {Bone::UpperArmR, {-58, 0, 14}},
         {Bone::LowerArmR, {-22, 0, 0}},
         {Bone::UpperLegL, {-45, 0, 0}},
         {Bone::UpperLegR, {-45, 0, 0}}},
        Vec3{0, 0.015f, 0})
      .Key(1.2f, {{Bone::Chest, {5, 0, -1}}, {Bone::Head, {-12, 4, 0}}}, Vec3{0, 0.02f, 0});
  return c;
}

Clip PedalDash() {
  // Up off the saddle, leaning over the bars for a burst of speed.
  Clip c("pedal_dash", 1.6f, Loop::No);
  const auto grips = [&c](float t, float reach) {
    c.Key(t, {{Bone::UpperArmL, {-reach, 0, -14}},
              {Bone::LowerArmL, {-22, 0, 0}},
              {Bone::UpperArmR, {-reach, 0, 14}},
              {Bone::LowerArmR, {-22, 0, 0}},
              {Bone::UpperLegL, {-45, 0, 0}},
              {Bone::UpperLegR, {-45, 0, 0}}});
  };
  grips(0, 58);
  grips(0.25f, 75);
  grips(1.3f, 75);
  grips(1.6f, 58);
  c.Key(0.0f, {{Bone::Spine, {14, 0, 0}}, {Bone::Chest, {4, 0, 0}}, {Bone::Head, {-14, 0, 0}}})
      .Key(0.25f, {{Bone::Spine, {32, 0, 0}}, {Bone::Chest, {10, 0, 0}}, {Bone::Head, {-30, 0, 0}}})
      .Key(0.8f, {{Bone::Spine, {30, 0, 5}}, {Bone::Chest, {10, 0, -5}}}, Vec3{0.01f, 0.04f, 0})
      .Key(1.3f, {{Bone::Spine, {32, 0, -5}}, {Bone::Chest, {10, 0, 5}}}, Vec3{-0.01f, 0.04f, 0})
      .Key(1.6f, {{Bone::Spine, {14, 0, 0}}, {Bone::Chest, {4, 0, 0}}, {Bone::Head, {-14, 0, 0}}});
  c.Event(0.1f, "AnimDash", "start").Event(1.5f, "AnimDash", "end");
  return c;
}

Clip Fire() {
  // The hands stay on the grip by IK; the shot shows in the chest and head
  // kicking back and settling.
  Clip c("fire", 0.6f, Loop::No);
  c.Key(0.0f, {{Bone::Chest, {0, 0, 0}}, {Bone::Head, {0, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(0.08f, {{Bone::Chest, {-10, 0, 0}}, {Bone::Head, {-8, 0, 0}}, {Bone::Spine, {-4, 0, 0}}})
      .Key(0.35f, {{Bone::Chest, {-2, 0, 0}}, {Bone::Head, {-1, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(0.6f, {{Bone::Chest, {0, 0, 0}}, {Bone::Head, {0, 0, 0}}, {Bone::Spine, {0, 0, 0}}});
  c.Event(0.05f, "GunAnimation", "start").Event(0.3f, "GunAnimation", "end");
  return c;
}

Clip PunchKick() {
  // Guard up; a right jab, a left cross, and a right front kick.
  Clip c("punch_kick", 1.5f, Loop::No);
  RestArms(c, 0);
  const auto guard = [&c](float t) {
    c.Key(t, {{Bone::UpperArmR, {-50, 0, 25}},
              {Bone::LowerArmR, {-120, 0, 0}},
              {Bone::UpperArmL, {-50, 0, -25}},
              {Bone::LowerArmL, {-120, 0, 0}},
              {Bone::Chest, {0, 0, 0}}});
  };
  guard(0.12f);
  c.Key(0.25f, {{Bone::UpperArmR, {-88, 0, 5}}, {Bone::LowerArmR, {-5, 0, 0}}, {Bone::Chest, {0, -20, 0}}});
  guard(0.4f);
  c.Key(0.55f, {{Bone::UpperArmL, {-88, 0, -5}}, {Bone::LowerArmL, {-5, 0, 0}}, {Bone::Chest, {0, 25, 0}}});
  guard(0.72f);
  guard(1.3f);
  c.Key(0.0f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}})
      .Key(0.75f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}})
      .Key(0.88f, {{Bone::UpperLegR, {-70, 0, 0}}, {Bone::LowerLegR, {90, 0, 0}}})
      .Key(1.0f, {{Bone::UpperLegR, {-85, 0, 0}}, {Bone::LowerLegR, {5, 0, 0}}, {Bone::Spine, {-10, 0, 0}}})
      .Key(1.15f, {{Bone::UpperLegR, {-50, 0, 0}}, {Bone::LowerLegR, {80, 0, 0}}, {Bone::Spine, {0, 0, 0}}})
      .Key(1.5f, {{Bone::UpperLegR, {0, 0, 0}}, {Bone::LowerLegR, {0, 0, 0}}});
  RestArms(c, 1.5f);
  c.Event(0.25f, "AnimationAttackPK", "righthand")
      .Event(0.55f, "AnimationAttackPK", "lefthand")
      .Event(1.0f, "AnimationAttackPK", "rightfoot");
  return c;
}

Clip Drink() {
  // The can to the lips, head back for a long swallow, and down again.
  Clip c("drink", 1.6f, Loop::No);
  RestArms(c, 0);
  c.Key(0.45f, {{Bone::UpperArmR, {-55, 0, 25}}, {Bone::LowerArmR, {-135, 0, 0}}, {Bone::HandR, {0, 0, -20}}})
      .Key(0.7f, {{Bone::UpperArmR, {-75, 0, 20}},
                  {Bone::LowerArmR, {-140, 0, 0}},
                  {Bone::Head, {-25, 0, 0}},
                  {Bone::Chest, {-6, 0, 0}}})
      .Key(1.2f,
           {{Bone::UpperArmR, {-75, 0, 20}}, {Bone::LowerArmR, {-140, 0, 0}}, {Bone::Head, {-25, 0, 0}}});
  RestArms(c, 1.6f);
  c.Event(0.7f, "AnimDrink", "start").Event(1.3f, "AnimDrink", "end");
  return c;
}

const std::map<std::string, std::shared_ptr<const Clip>, std::less<>>& Clips() {
  static const auto clips = [] {
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> m;
    for (Clip c : {PickUp(), Swing(), Dig(), Magic(), KickBall(), BasketShot(), VolleyServe(), Ride(),
                   PedalDash(), Fire(), PunchKick(), Drink()}) {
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

  for (const auto& [name, clip] : Clips())
    if (name != "pickup") base.AddState(name, clip);
  for (const auto& [name, clip] : Clips())
    if (name != "pickup" && name != "ride")
      base.AddTransition(name, name == "pedal_dash" ? "ride" : "idle").ExitTime(0.95f).Blend(0.2f);
  // On the bicycle every way of moving is riding; the dash stands up on the pedals.
  const float bicycle = static_cast<float>(weapons::kBicycle);
  for (const char* from : {"idle", "walk", "run", "crouch", "jump", "fall"})
    base.AddTransition(from, "ride").When("WeponNo", Test::Equals, bicycle).Blend(0.25f);
  base.AddTransition("ride", "pedal_dash").When("SlashTrigger").Blend(0.15f);
  base.AddTransition("ride", "idle").When("WeponNo", Test::NotEqual, bicycle).Blend(0.25f);
  for (const AttackRow& row : kAttacks)
    for (const char* from : kFrom)
      base.AddTransition(from, row.clip)
          .When("SlashTrigger")
          .When("WeponNo", Test::Equals, static_cast<float>(row.no))
          .Blend(0.1f);
  for (const char* from : kFrom)
    base.AddTransition(from, "swing")
        .When("SlashTrigger")
        .When("WeponNo", Test::Greater, static_cast<float>(weapons::kDrink))
        .Blend(0.1f);
}

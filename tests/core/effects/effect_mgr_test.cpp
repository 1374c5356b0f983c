/*
 * Spawns effects through the manager and checks what comes out of its pools: how many copies are
 * in use, how large a pool has grown and how a hit volume is set up. The blood option is a shared
 * switch read when an effect is spawned, so it is set before the calls. The last test covers head
 * markers, which are made from a list and attached to a head.
 */
#include "core/effects/effect_mgr.h"

#include <gtest/gtest.h>

#include "core/effects/effects_world.h"

namespace {

using Spawner = void (EffectMgr::*)(engine::Vec3, engine::Quat);

TEST(EffectMgr, TheBloodOptionStopsOnlyTheBlood) {
  const struct {
    const char* name;
    Spawner spawn;
    bool blood;
  } effects[] = {
      {"BloodDead", &EffectMgr::OnBloodDead, true},   {"BloodPool", &EffectMgr::OnBloodPool, true},
      {"BloodSlash", &EffectMgr::OnBloodSlash, true}, {"BloodFire", &EffectMgr::OnBloodFire, true},
      {"MagmaShot", &EffectMgr::OnMagmaShot, false},  {"IceStrike", &EffectMgr::OnIceStrike, false},
  };
  for (bool option : {true, false}) {
    // A new world for each setting makes the counts start from zero.
    EffectsWorld world;
    EffectMgr& mgr = world.Effects();
    engine::Object& limb = world.game.Create("Hand");
    limb.transform().SetPosition({5, 0, 0});
    EditCanvas::Blood = option;
    for (const auto& e : effects) {
      (mgr.*e.spawn)({1, 2, 3}, engine::kIdentity);
      // With the option off, BloodDead is expected 0 times and IceStrike once; with it on, both
      // once.
      const int expected = option || !e.blood ? 1 : 0;
      EXPECT_EQ(world.InUse(mgr, EffectsWorld::Plain(e.name)), expected)
          << e.name << " blood option " << option;
    }
    mgr.OnBlowCollision("Teacher", limb.transform(), 1);
    EXPECT_EQ(world.InUse(mgr, mgr.BlowCollision), 1) << "hit volumes appear whatever the option";
  }
}

TEST(EffectMgr, EachPoolStartsAtItsSizeAndGrowsRatherThanTakeBackACopyInUse) {
  EffectsWorld world;
  EffectMgr& mgr = world.Effects();
  EXPECT_EQ(mgr.PoolSize(mgr.BloodSlash), 8);
  EXPECT_EQ(mgr.PoolSize(mgr.MagmaShot), 16);
  EXPECT_EQ(mgr.PoolSize(mgr.BlowCollision), 8);

  std::vector<engine::Object*> shots;
  // Two more than the 16 the pool starts with, so it has to grow to 18; taking back the oldest
  // copies would leave 16 in use.
  for (int i = 0; i < 18; ++i) {
    mgr.OnMagmaShot({static_cast<float>(i), 0, 0}, engine::kIdentity);
    world.Run(1 / 60.f);
  }
  EXPECT_EQ(mgr.PoolSize(mgr.MagmaShot), 18);
  EXPECT_EQ(world.InUse(mgr, mgr.MagmaShot), 18) << "every shot still flies where it was fired";

  // Once copies rest again they are reused, and the pool stays at its size.
  for (engine::Object* c : mgr.object().children())
    if (c->name() == "MagmaShot") mgr.object().GetComponent<engine::ObjectPool>()->Return(*c);
  for (int i = 0; i < 18; ++i) mgr.OnMagmaShot({0, 0, 0}, engine::kIdentity);
  EXPECT_EQ(mgr.PoolSize(mgr.MagmaShot), 18);
}

TEST(EffectMgr, AHitVolumeComesAtTheLimbsPoseArmedWithItsMakerAndPower) {
  EffectsWorld world;
  EffectMgr& mgr = world.Effects();
  engine::Object& hand = world.game.Create("RightHand");
  hand.transform().SetPose({3, 1, 2}, engine::FromEuler(0, 90, 0));
  mgr.OnBlowCollision("Sensei", hand.transform(), 5);
  BlowCollision* volume = nullptr;
  // No frame has run since the blow, so the volume must be placed and armed within the call
  // itself.
  for (auto* v : mgr.object().GetComponentsInChildren<BlowCollision>())
    if (v->object().active_self()) volume = v;
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->m_name, "Sensei");
  EXPECT_EQ(volume->pow, 5);
  EXPECT_EQ(volume->trans.get(), &hand);
  EXPECT_NEAR(engine::Distance(volume->transform().position(), {3, 1, 2}), 0, 1e-4f);
  // A yaw of 90 degrees turns forward from +Z to +X, so the volume has taken the hand's rotation
  // as well as its position.
  EXPECT_NEAR(engine::Angle(volume->transform().forward(), engine::kRight), 0, 0.01f);
}

TEST(EffectMgr, AVolumeTemplateWithoutItsComponentIsSpawnedButNotArmed) {
  EffectsWorld world;
  EffectMgr& mgr =
      world.Effects([](EffectMgr& m) { m.BlowCollision = EffectsWorld::Plain("BlowCollision"); });
  engine::Object& hand = world.game.Create("RightHand");
  mgr.OnBlowCollision("Sensei", hand.transform(), 1);
  EXPECT_EQ(world.InUse(mgr, mgr.BlowCollision), 1);
}

TEST(MakerMgr, AMarkerRidesHalfAUnitAboveTheHeadAndOnlyKnownNumbersMakeOne) {
  EffectsWorld world;
  auto& makers = world.game.Create("MakerMgr").AddComponent<MakerMgr>();
  makers.MakerList = {EffectsWorld::Plain("Exclamation")};
  engine::Object& head = world.game.Create("Head");
  head.transform().SetPose({1, 1.5f, 0},
                           engine::FromEuler(0, 0, 40));  // a tilted head: the rise is still straight up
  engine::Object* marker = makers.Add(MakerMgr::kExclamation, head.transform(), 0.5f);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->parent(), &head);
  // The rise is measured in the world: 1.5 + 0.5 = 2. Along the tilted head's own up it would end
  // near (0.68, 1.88).
  EXPECT_NEAR(engine::Distance(marker->transform().position(), {1, 2, 0}), 0, 1e-4f);
  head.transform().SetPosition({4, 1.5f, 0});
  EXPECT_NEAR(engine::Distance(marker->transform().position(), {4, 2, 0}), 0, 1e-4f);
  // The list has one entry, so 1 lies past its end and -1 before its start; both give null rather
  // than a marker.
  EXPECT_EQ(makers.Add(1, head.transform(), 0.5f), nullptr);
  EXPECT_EQ(makers.Add(-1, head.transform(), 0.5f), nullptr);
}

}  // namespace

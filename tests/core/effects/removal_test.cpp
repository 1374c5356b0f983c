/*
 * Checks when short-lived effect objects end, and whether they are destroyed or go back to their
 * pool. Most tests spawn a copy through Pooled or build a loose object, step an EffectsWorld to
 * just before the limit, then step past it. A Ref tells a destroyed object from one that merely
 * rests inactive. The last test covers emitters that are switched off by distance rather than
 * removed.
 */
#include "core/effects/auto_removal.h"

#include <gtest/gtest.h>

#include "core/effects/effects_world.h"
#include "engine/particles/particle_emitter.h"

namespace {

// Destroyed means the object is gone and a Ref to it is empty; Pooled means it still exists but is
// inactive, ready for another spawn.
enum class End { Destroyed, Pooled };

// A copy of `t` from a pool of one, spawned at the origin.
engine::Object& Pooled(EffectsWorld& world, const engine::Template& t) {
  // The pool sits on an object of its own, and the template must be added before Spawn can find it
  // by name.
  auto& pool = world.game.Create("Pool").AddComponent<engine::ObjectPool>();
  pool.AddPool(t, 1);
  return *pool.Spawn(t.name, {0, 0, 0}, engine::kIdentity);
}

// Wraps one component type in a template, so a table row can name the component under test. The
// name is also the key the pool spawns by.
template <class C>
engine::Template With(const char* name) {
  return {name, {}, engine::kIdentity, [](engine::Object& o) { o.AddComponent<C>(); }};
}

TEST(TimedRemoval, EachEndsItsObjectJustAfterItsLimit) {
  const struct {
    const char* name;
    engine::Template t;
    float limit;
    End end;
  } cases[] = {
      {"AutoDelete", With<AutoDelete>("a"), 3, End::Destroyed},
      {"AutoDespawn", With<AutoDespawn>("b"), 3, End::Pooled},
      {"AutoDestroy", With<AutoDestroy>("c"), 0.5f, End::Destroyed},
      {"TimeDelete", With<TimeDelete>("d"), 10, End::Destroyed},
  };
  for (const auto& c : cases) {
    EffectsWorld world;
    engine::Object& copy = Pooled(world, c.t);
    // The plain reference must not be read once the object is destroyed, so the Ref is tested
    // first wherever destruction is possible.
    engine::Ref<engine::Object> ref = &copy;
    // Stops one frame of 0.05 s short of the limit; the next run of two frames ends one frame past
    // it. For a limit of 3 the checks fall at 2.95 and 3.05.
    world.Run(c.limit - 0.05f, 0.05f);
    EXPECT_TRUE(ref && copy.active_self()) << c.name << " too early";
    world.Run(0.1f, 0.05f);
    if (c.end == End::Destroyed) {
      EXPECT_FALSE(ref) << c.name << " destroys even a pooled copy";
    } else {
      ASSERT_TRUE(ref) << c.name;
      EXPECT_FALSE(copy.active_self()) << c.name << " rests in its pool";
    }
  }
}

TEST(TimedRemoval, ASpawnGivesAutoDeleteAndAutoDespawnAFullLifeAgain) {
  EffectsWorld world;
  engine::Object& a = Pooled(world, With<AutoDelete>("a"));
  engine::Object& b = Pooled(world, With<AutoDespawn>("b"));
  engine::Ref<engine::Object> ref = &a;
  world.Run(2.5f, 0.05f);
  // Sent by hand, as if the pool had spawned the copies again. After the next 2.5 s they are 5 s
  // old but only 2.5 s into the new life; the further 0.6 s brings that to 3.1, past the limit of
  // 3.
  a.SendMessage("OnSpawn");
  b.SendMessage("OnSpawn");
  world.Run(2.5f, 0.05f);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(b.active_self());
  world.Run(0.6f, 0.05f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(b.active_self());
}

TEST(TimedRemoval, AnObjectFromNoPoolIsDestroyedWhereItWouldHaveGoneBack) {
  EffectsWorld world;
  engine::Ref<engine::Object> loose = &world.game.Create("Loose");
  // The same component that rests a pooled copy in the test above has no pool to return this one
  // to, so it destroys it.
  loose->AddComponent<AutoDespawn>();
  world.Run(3.1f, 0.05f);
  EXPECT_FALSE(loose);
}

TEST(ParticleRemoval, ParticleAutoDeleteWaitsForItsEmitterToBeSetAndSpent) {
  EffectsWorld world;
  engine::Ref<engine::Object> unset = &world.game.Create("Unset");
  unset->AddComponent<ParticleAutoDelete>();
  engine::Ref<engine::Object> spark = &world.game.Create("Spark");
  auto& emitter = spark->AddComponent<engine::ParticleEmitter>();
  // Equal bounds give each particle a life of exactly 0.5 s, so the ten are alive at 0.4 s and
  // spent by 0.7 s.
  emitter.life_seconds = {0.5f, 0.5f};
  emitter.Emit(10);
  spark->AddComponent<ParticleAutoDelete>().myParticleSystem = &emitter;
  world.Run(0.4f);
  EXPECT_TRUE(spark);
  world.Run(0.3f);
  EXPECT_FALSE(spark);
  EXPECT_TRUE(unset) << "with no emitter set it does nothing";
}

TEST(ParticleRemoval, APoolCopyGoesBackOnceItsParticlesAndThoseBelowItAreSpent) {
  EffectsWorld world;
  const engine::Template burst{"Burst", {}, engine::kIdentity, [](engine::Object& o) {
                                 // The emitter sits on a child, so the copy would go back at the
                                 // first check if only its own object were searched. A life of 1.2
                                 // s falls between the checks at 1 s and 1.5 s.
                                 engine::Object& child = o.game().Create("Specks", &o);
                                 child.AddComponent<engine::ParticleEmitter>().life_seconds = {1.2f, 1.2f};
                                 o.AddComponent<PartilePoolAutoDelete>();
                               }};
  engine::Object& copy = Pooled(world, burst);
  copy.GetComponentInChildren<engine::ParticleEmitter>()->Emit(5);
  world.Run(1.05f);
  EXPECT_TRUE(copy.active_self()) << "alive at the checks of 0.5 s and 1 s";
  world.Run(0.5f);
  EXPECT_FALSE(copy.active_self()) << "spent by the check at 1.5 s";
}

TEST(ParticlePause, FarEmittersHoldStillAndThoseWithinThirtyUnitsPlay) {
  EffectsWorld world;
  engine::Object& o = world.game.Create("Embers");
  auto& emitter = o.AddComponent<engine::ParticleEmitter>();
  o.AddComponent<ParticlePause>();
  const struct {
    float distance;
    // The limit of 30 itself still plays. The last step comes back from 60 to 10, which shows that
    // a paused emitter starts again.
    bool playing;
  } steps[] = {{29, true}, {30, true}, {30.5f, false}, {60, false}, {10, true}};
  for (const auto& s : steps) {
    o.transform().SetPosition({0, 0, s.distance});
    // Two frames let the component see the new position before its effect on the emitter is read.
    world.Run(2 / 60.f);
    EXPECT_EQ(emitter.enabled(), s.playing) << s.distance;
  }
}

}  // namespace

/*
 * Checks how blood moves, is painted and is wiped away, by placing one actor in a small effects
 * world and letting time run. Marks live in decal pools that are told apart by title, so the pools
 * here carry the titles the mop and the spray look for. The tests read the results from a pool's
 * active decals, which include those still fading out.
 */
#include "core/effects/blood_paint.h"

#include <gtest/gtest.h>

#include "core/effects/effects_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/decal.h"

namespace {

using engine::render::DecalPool;

// The title is what ties a pool to its users; the object's name merely repeats it. It is set
// before any frame runs.
DecalPool& Decals(EffectsWorld& world, const char* title) {
  auto& pool = world.game.Create(title).AddComponent<DecalPool>();
  pool.title = title;
  pool.capacity = 4;
  return pool;
}

TEST(BloodCollision, AFlyingDropHeadsForThePlayerAndUpAndLastsTwoSeconds) {
  EffectsWorld world;
  engine::Object& drop = world.game.Create("Drop");
  drop.transform().SetPosition({0, 0, 5});
  auto& body = drop.AddComponent<engine::RigidBody>();
  // Without gravity, the velocity after the first frame is just what the drop was given.
  body.use_gravity = false;
  drop.AddComponent<engine::SphereCollider>().is_trigger = true;
  drop.AddComponent<BloodCollision>();
  // The reference turns empty once the object is destroyed, so it can be tested after the drop has
  // gone.
  engine::Ref<engine::Object> ref = &drop;
  world.game.Frame(1 / 60.f);
  const engine::Vec3 toward =
      engine::Normalized(world.player_object.transform().position() - engine::Vec3{0, 0, 5});
  // Speed 2 toward the player plus 3 upward: for a player at the origin this would be (0, 3, -2).
  const engine::Vec3 expected = toward * 2.f + engine::kUp * 3.f;
  EXPECT_NEAR(engine::Distance(body.velocity(), expected), 0, 1e-3f);
  // About 1.92 s have passed after this run and 2.07 s after the next, one on each side of the
  // two-second life.
  world.Run(1.9f);
  EXPECT_TRUE(ref);
  world.Run(0.15f);
  EXPECT_FALSE(ref);
}

TEST(MopCollision, WipesOnlyTheFloorMarksItStandsIn) {
  EffectsWorld world;
  DecalPool& blood = Decals(world, MopCollision::kBloodDecals);
  DecalPool& other = Decals(world, "Leaves");
  // The mark looks straight down, so the world's up would be parallel to its view and cannot serve
  // as its up direction; forward is used instead.
  const engine::Quat down = engine::LookRotation(-engine::kUp, engine::kForward);
  blood.Place({0, 0, 3}, down, 1, engine::Vec4{1});
  blood.Place({4, 0, 3}, down, 1, engine::Vec4{1});
  other.Place({0, 0, 3}, down, 1, engine::Vec4{1});
  engine::Object& mop = world.game.Create("Mop");
  mop.transform().SetPosition({0.3f, 0.2f, 3});
  mop.AddComponent<MopCollision>();
  world.Run(0.15f);
  // The wiped mark still counts as active while it fades, hence two here and one after the next
  // run.
  ASSERT_EQ(blood.active_decals().size(), 2u);
  EXPECT_TRUE(blood.active_decals()[0]->fading());
  EXPECT_LT(blood.active_decals()[0]->opacity(), 1);
  world.Run(0.2f);
  EXPECT_EQ(blood.active_decals().size(), 1u) << "the wiped mark is gone in a quarter second";
  EXPECT_EQ(other.active_decals().size(), 1u) << "only the blood marks are the mop's";
}

TEST(BloodAdd, PaintsWhatItPointsAtOnceHoweverLongItPoints) {
  EffectsWorld world;
  DecalPool& paint = Decals(world, DecalPool::kPaintTitle.data());
  paint.merge_share = 0.25f;
  engine::Object& target = world.Thing("Student", "Enemy", {0, 1, 5});
  target.SetLayer(engine::Layers::kPeople);
  engine::Object& ray = world.game.Create("Spray");
  ray.transform().SetPosition({0, 1, 2});
  auto& add = ray.AddComponent<BloodAdd>();
  add.mask = engine::LayerMask::Of(engine::Layers::kPeople);
  world.Run(0.5f);
  ASSERT_EQ(paint.active_decals().size(), 1u);
  engine::render::Decal& mark = *paint.active_decals()[0];
  EXPECT_EQ(mark.object().parent(), &target) << "the mark rides on what it was painted on";
  EXPECT_NEAR(mark.transform().position().z, 4.8f, 0.02f) << "on the near face";

  // The mask changes before the target moves, so the spray cannot paint the body again. The old
  // mark is its child and keeps 0.2 in front of its centre: 8 - 0.2 = 7.8.
  add.mask = engine::LayerMask::Of(engine::Layers::kTerrain);
  target.transform().SetPosition({0, 1, 8});
  world.Run(0.1f);
  EXPECT_NEAR(mark.transform().position().z, 7.8f, 0.02f);
  EXPECT_EQ(paint.active_decals().size(), 1u) << "the mask leaves the body unpainted";
}

}  // namespace

/*
 * Lays marks on an imagined floor and checks their reach, their reuse and their lifetime without
 * drawing anything. A pool hands out marks up to its capacity, then takes back the oldest; marks
 * also return to it when they have faded or when the body they ride on is destroyed. Several tests
 * compare addresses, since getting the same Decal back is the proof that it was reused.
 */
#include "engine/render/decal.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/game.h"

namespace engine::render {
namespace {

struct Floor {
  Game game;
  DecalPool& pool = game.Create("Blood").AddComponent<DecalPool>();
  // Looking straight down: the mark lies flat on the floor.
  const Quat down = LookRotation(-kUp, kForward);

  Floor() {
    pool.title = "Blood";
    pool.capacity = 3;
  }
  void Run(float seconds) {
    // Steps of a sixtieth, with slack against rounding: 0.1 seconds gives six frames and not a
    // seventh.
    for (float t = 0; t < seconds - 1e-4f; t += 1 / 60.f) game.Frame(1 / 60.f);
  }
};

TEST(Decal, TouchesPointsWithinItsSquareAndReachOnly) {
  Floor floor;
  // A size of 2 reaches 1 to each side of the middle, so 0.9 along x touches and 1.1 does not. Off
  // the surface, 0.4 still touches and 0.6 is too far.
  Decal& d = floor.pool.Place({2, 0, 2}, floor.down, 2, Vec4{1});
  const struct {
    Vec3 point;
    bool touches;
  } points[] = {{{2, 0, 2}, true},     {{2.9f, 0.3f, 2}, true}, {{2, -0.4f, 1.2f}, true},
                {{3.1f, 0, 2}, false}, {{2, 0.6f, 2}, false},   {{2, 0, 0.9f}, false}};
  for (const auto& p : points)
    EXPECT_EQ(d.HitTest(p.point) > 0, p.touches) << p.point.x << "," << p.point.y << "," << p.point.z;
  EXPECT_GT(d.HitTest({2, 0, 2}), d.HitTest({2.8f, 0, 2})) << "strongest at the middle";
}

TEST(DecalPool, BeyondItsCapacityTheOldestMarkIsLaidAgainAndNothingNewIsMade) {
  Floor floor;
  std::vector<Decal*> laid;
  for (int i = 0; i < 3; ++i) laid.push_back(&floor.pool.Place({i * 3.f, 0, 0}, floor.down, 1, Vec4{1}));
  // Taken with the pool full, so that a mark made new instead of reused would raise the count.
  const size_t objects = floor.game.object_count();
  Decal& fourth = floor.pool.Place({20, 0, 0}, floor.down, 1, Vec4{1});
  EXPECT_EQ(&fourth, laid[0]);
  EXPECT_EQ(floor.game.object_count(), objects);
  ASSERT_EQ(floor.pool.active_decals().size(), 3u);
  // The reused mark moves to the back of the list, which runs from oldest to newest; otherwise it
  // would be the next one taken again.
  EXPECT_EQ(floor.pool.active_decals().back(), &fourth);
  EXPECT_NEAR(fourth.transform().position().x, 20, 1e-4f);
}

TEST(DecalPool, PaintHeldOnOneSpotRefreshesItsMarkInsteadOfPilingUp) {
  Floor floor;
  floor.pool.Place({0, 0, 0}, floor.down, 1, Vec4{1});
  floor.pool.Place({0.1f, 0, 0}, floor.down, 1, Vec4{1});
  EXPECT_EQ(floor.pool.active_decals().size(), 2u) << "a pool that does not merge lays every mark";
  // With marks of size 1 this merges within about a quarter: 0.15 lies 0.05 from the mark at 0.1
  // and refreshes it, while 0.8 lies 0.7 away and gets its own.
  floor.pool.merge_share = 0.25f;
  floor.pool.Place({0.15f, 0, 0}, floor.down, 1, Vec4{1});
  EXPECT_EQ(floor.pool.active_decals().size(), 2u);
  floor.pool.Place({0.8f, 0, 0}, floor.down, 1, Vec4{1});
  EXPECT_EQ(floor.pool.active_decals().size(), 3u);
}

TEST(DecalPool, AFadedMarkGoesBackToBeLaidAgain) {
  Floor floor;
  Decal& d = floor.pool.Place({0, 0, 0}, floor.down, 1, Vec4{1});
  // Fading in lasts until 0.2, holding until 0.5 and fading out until 1.0. The looks below fall at
  // 0.1 (half in), 0.4 (full), 0.75 (half out) and 1.05 (gone).
  d.FadeInDelayFadeOut(0.2f, 0.3f, 0.5f);
  floor.Run(0.1f);
  EXPECT_NEAR(d.opacity(), 0.5f, 0.1f) << "fading in";
  floor.Run(0.3f);
  EXPECT_EQ(d.opacity(), 1) << "holding";
  floor.Run(0.35f);
  EXPECT_NEAR(d.opacity(), 0.5f, 0.1f) << "fading out";
  floor.Run(0.3f);
  EXPECT_TRUE(floor.pool.active_decals().empty());
  EXPECT_FALSE(d.object().active_self());
  EXPECT_EQ(&floor.pool.Place({5, 0, 0}, floor.down, 1, Vec4{1}), &d);
}

TEST(DecalPool, AMarkRidesOnItsBodyAndIsForgottenWhenTheBodyGoes) {
  Floor floor;
  auto& paint = floor.game.Create("Paint").AddComponent<DecalPool>();
  paint.title = std::string(DecalPool::kPaintTitle);
  Object& body = floor.game.Create("Body");
  body.transform().SetLocalScale(Vec3{2});
  // The body is scaled by 2, so a mark of size 1 needs a local scale of 0.5 to keep its size in
  // the world.
  Decal* mark = DecalPool::Paint(body, {0, 1, -0.5f}, kIdentity, nullptr, Vec4{1, 0, 0, 1}, 1);
  ASSERT_NE(mark, nullptr);
  EXPECT_NEAR(mark->transform().lossy_scale().x, 1, 1e-4f) << "its size in metres, whatever the body's scale";
  body.transform().SetPosition({4, 0, 0});
  EXPECT_NEAR(mark->transform().position().x, 4, 1e-3f);
  floor.game.Destroy(body);
  // The pool is looked at after a further frame, not straight after Destroy.
  floor.Run(1 / 60.f);
  EXPECT_TRUE(paint.active_decals().empty());
  EXPECT_EQ(DecalPool::Find(floor.game, "Blood"), &floor.pool);
  EXPECT_EQ(DecalPool::Find(floor.game, "Leaves"), nullptr);
}

TEST(DecalPool, AGameTornDownWholeLeavesNoPoolToBeFound) {
  // The next game takes the same place in memory, so a pool left behind would
  // look as if it were that game's.
  std::optional<Game> game;
  game.emplace();
  game->Create("Blood").AddComponent<DecalPool>().title = "Blood";
  game->Frame(1 / 60.f);
  const Game* first = &*game;
  game.reset();
  game.emplace();
  // The lookup below proves something only if the second game really has the address of the first.
  ASSERT_EQ(&*game, first);
  EXPECT_EQ(DecalPool::Find(*game, "Blood"), nullptr);
}

}  // namespace
}  // namespace engine::render

/*
 * Runs the exclamation mark through its life and checks the tile arithmetic of the sheet
 * animation. One mark test spawns through MakerMgr and samples the scale after each frame; the
 * other puts the component on a bare object and reads its fields. The sheet test passes times
 * straight to TileAt and steps no game.
 */
#include "core/effects/markers.h"

#include <gtest/gtest.h>

#include "core/effects/effects_world.h"

namespace {

TEST(ExclamationScript, SpringsUpNeverBelowAHundredthAndIsGoneAfterFourAndAHalfSeconds) {
  EffectsWorld world;
  auto& makers = world.game.Create("MakerMgr").AddComponent<MakerMgr>();
  makers.MakerList = {
      {"Exclamation", {}, engine::kIdentity, [](engine::Object& o) { o.AddComponent<ExclamationScript>(); }}};
  engine::Object& head = world.game.Create("Head");
  engine::Ref<engine::Object> marker = makers.Add(MakerMgr::kExclamation, head.transform(), 0.5f);
  const float frame = 1 / 60.f;
  float smallest = 1, largest = 0, age = 0;
  // The Ref turns false once the mark is destroyed, which ends the loop. The cap of 5 seconds
  // keeps a mark that never goes from hanging the test; the age check then fails instead.
  while (marker && age < 5) {
    world.game.Frame(frame);
    age += frame;
    // The frame just run may have destroyed the mark, so it is tested again before its transform
    // is read.
    if (!marker) break;
    const float s = marker->transform().local_scale().x;
    smallest = std::min(smallest, s), largest = std::max(largest, s);
  }
  EXPECT_GE(smallest, 0.01f - 1e-6f);
  EXPECT_GT(largest, 1) << "the spring overshoots before it settles";
  EXPECT_NEAR(age, 4.5f, 2 * frame);
}

TEST(ExclamationScript, SettlesAtFullSizeWhileItHolds) {
  EffectsWorld world;
  engine::Object& o = world.game.Create("Mark");
  auto& mark = o.AddComponent<ExclamationScript>();
  world.Run(3.5f);
  EXPECT_NEAR(mark.m_Scale, 1, 0.05f);
  EXPECT_EQ(mark.TaskIndex, 0);
  // Task 1 is the shrinking one: a quarter second from about 1 leaves about 0.75, under the limit
  // of 0.8.
  mark.SetTask(1);
  world.Run(0.25f);
  EXPECT_LT(mark.m_Scale, 0.8f) << "shrinking by one a second";
}

TEST(AnimatedTextureUVs, StepsThroughTheSheetRowByRowAndWrapsAround) {
  // The frame is the whole part of t times fps, wrapped by the tile count. Rows run from the top
  // while v runs upward: in the 4 by 2 sheet frame 2 lies in the top row at v 0.5, and frame 5 in
  // the bottom row at v 0.
  const struct {
    int x, y;
    float fps, t;
    engine::Vec2 offset, size;
  } cases[] = {
      {24, 1, 10, 0, {0, 0}, {1.f / 24, 1}},      {24, 1, 10, 0.25f, {2.f / 24, 0}, {1.f / 24, 1}},
      {24, 1, 10, 2.45f, {0, 0}, {1.f / 24, 1}},   // frame 24 is frame 0 again
      {4, 2, 1, 5.5f, {0.25f, 0}, {0.25f, 0.5f}},  // frame 5: second column of the second row
      {4, 2, 1, 2, {0.5f, 0.5f}, {0.25f, 0.5f}},
  };
  for (const auto& c : cases) {
    AnimatedTextureUVs sheet;
    sheet.uvAnimationTileX = c.x, sheet.uvAnimationTileY = c.y, sheet.framesPerSecond = c.fps;
    engine::Vec2 offset, size;
    sheet.TileAt(c.t, offset, size);
    EXPECT_NEAR(glm::length(offset - c.offset), 0, 1e-5f) << c.x << "x" << c.y << " at " << c.t;
    EXPECT_NEAR(glm::length(size - c.size), 0, 1e-5f);
  }
}

}  // namespace

#include "nav_fixture.h"

namespace engine::test {
namespace {

// The back of a classroom: a row of desks 1.2 from the wall, so that the
// surface behind them is a strip narrower than two people. Two who meet in
// it head on, at a slow walk and a low frame rate, stop avoiding each other
// and keep it off until both are past: avoiding again a step later would
// stand them face to face once more.
TEST(NarrowStrip, TwoMeetingHeadOnBehindTheDesksBothGetThrough) {
  Yard yard;
  NavBakeInput input;
  input.solids.push_back(Floor({0, 0, 0}, {12, 12}));
  input.solids.push_back(Wall({-6, 0, -6}, {6, 0, -6}));
  constexpr float kDeskZ = -5.85f + 1.2f + 0.45f;
  for (float x : {-3.0f, -1.55f, -0.1f, 1.35f, 2.8f})
    input.solids.push_back({{x, 0.375f, kDeskZ}, kIdentity, {0.3f, 0.375f, 0.45f}});
  yard.Bake(input);
  NavMeshAgent& east = yard.Agent({-3.6f, 0, -5.4f}, 1);
  NavMeshAgent& west = yard.Agent({3.4f, 0, -5.4f}, 1);

  constexpr float kFrame = 1 / 15.f;
  for (float t = 0; t < 20 && !(east.arrived() && west.arrived()); t += kFrame) {
    east.SetDestination({2.0f, 0, -5.3f});
    west.SetDestination({-2.35f, 0, -5.3f});
    yard.game.Frame(kFrame);
  }
  EXPECT_TRUE(east.arrived()) << "at x " << east.transform().position().x;
  EXPECT_TRUE(west.arrived()) << "at x " << west.transform().position().x;
}

}  // namespace
}  // namespace engine::test

#include <ostream>
#include <string>

#include "nav_fixture.h"

namespace engine::test {
namespace {

// Two people walk head on, each to where the other stood, along the school's
// ways: a corridor, a corridor that a row of desks or a half-open door
// narrows, and a doorway between rooms. Both stand on the same line, so each
// sees the other exactly ahead and nothing but the crowd chooses a side.
struct HeadOn {
  std::string where;
  float width;  // between the walls
  float door;   // a doorway this wide across the middle; 0 for none
  float speed;  // a walk to class, or a run to a club
  float frame;
};
void PrintTo(const HeadOn& c, std::ostream* out) { *out << c.where; }

class HeadOnMeeting : public testing::TestWithParam<HeadOn> {};

TEST_P(HeadOnMeeting, BothGetPast) {
  const HeadOn& c = GetParam();
  Yard yard;
  NavBakeInput input;
  input.solids.push_back(Floor({0, 0, 0}, {c.width + 2, 34}));
  input.solids.push_back(Wall({-c.width / 2 - 0.15f, 0, -16}, {-c.width / 2 - 0.15f, 0, 16}));
  input.solids.push_back(Wall({c.width / 2 + 0.15f, 0, -16}, {c.width / 2 + 0.15f, 0, 16}));
  if (c.door > 0) WallWithDoors(input, 0, -c.width / 2, c.width / 2, {0}, c.door);
  yard.Bake(input);
  NavMeshAgent& north = yard.Agent({0, 0, -10}, c.speed);
  NavMeshAgent& south = yard.Agent({0, 0, 10}, c.speed);

  float t = 0;
  for (; t < 60 && !(north.arrived() && south.arrived()); t += c.frame) {
    north.SetDestination({0, 0, 10});
    south.SetDestination({0, 0, -10});
    yard.game.Frame(c.frame);
  }
  EXPECT_TRUE(north.arrived()) << "north stands at z " << north.transform().position().z;
  EXPECT_TRUE(south.arrived()) << "south stands at z " << south.transform().position().z;
  // The walk is 20 m: a meeting may cost them a few seconds, never minutes.
  EXPECT_LT(t, 20 / c.speed + 15);
}

INSTANTIATE_TEST_SUITE_P(Crowd, HeadOnMeeting,
                         testing::Values(HeadOn{"Corridor", 4, 0, 1, 1 / 60.f},
                                         HeadOn{"CorridorRunning", 4, 0, 4, 1 / 60.f},
                                         HeadOn{"CorridorSlowFrames", 4, 0, 1, 1 / 15.f},
                                         HeadOn{"NarrowedCorridor", 2, 0, 1, 1 / 60.f},
                                         HeadOn{"Doorway", 4, 1.2f, 1, 1 / 60.f},
                                         HeadOn{"DoorwayRunning", 4, 1.2f, 4, 1 / 60.f}),
                         [](const testing::TestParamInfo<HeadOn>& param) { return param.param.where; });

}  // namespace
}  // namespace engine::test

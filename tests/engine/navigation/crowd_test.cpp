#include <algorithm>

#include "nav_fixture.h"

namespace engine::test {
namespace {

// Homes to the south, seats to the north, and a wall between them with two
// doorways 1.6 wide: the bell sends everyone off at once, and the rules set
// each destination again every frame.
TEST(Crowd, AHundredAndSevenPeopleReachTheirSeatsThroughNarrowDoors) {
  Yard yard;
  NavBakeInput input;
  input.solids.push_back(Floor({0, 0, 0}, {44, 44}));
  WallWithDoors(input, 0, -21, 21, {-6, 6}, 1.6f);
  yard.Bake(input);

  constexpr int kPeople = 107;
  std::vector<NavMeshAgent*> agents;
  std::vector<Vec3> seats;
  for (int i = 0; i < kPeople; ++i) {
    agents.push_back(&yard.Agent({-16 + (i % 18) * 1.8f, 0, -19 + (i / 18) * 2.0f}));
    seats.emplace_back(-16 + (i % 15) * 2.2f, 0, 6 + (i / 15) * 2.0f);
  }
  std::reverse(seats.begin(), seats.end());  // everyone crosses the others' way

  auto seated = [&](int i) {
    return Distance(agents[static_cast<size_t>(i)]->transform().position(), seats[static_cast<size_t>(i)]) <
           0.5f;
  };
  constexpr float kFrame = 1 / 30.f;
  for (float t = 0; t < 180; t += kFrame) {
    int arrived = 0;
    for (int i = 0; i < kPeople; ++i) {
      agents[static_cast<size_t>(i)]->SetDestination(seats[static_cast<size_t>(i)]);
      arrived += seated(i);
    }
    if (arrived == kPeople) break;
    yard.game.Frame(kFrame);
  }
  int arrived = 0;
  for (int i = 0; i < kPeople; ++i) arrived += seated(i);
  EXPECT_EQ(arrived, kPeople);
  yard.Run(2);  // the last ones settle on their seats
  EXPECT_EQ(yard.navigation.crowd_count(), 0) << "whoever arrives leaves the crowd";
}

// Two people meet head on in a passage that holds one: each makes no headway,
// stops avoiding the other, and both get through.
TEST(Crowd, AStuckAgentStopsAvoidingUntilItMovesAgain) {
  Yard yard;
  NavBakeInput input;
  input.solids.push_back(Floor({0, 0, 0}, {4, 30}));
  input.solids.push_back(Wall({-1.2f, 0, -8}, {-1.2f, 0, 8}));
  input.solids.push_back(Wall({1.2f, 0, -8}, {1.2f, 0, 8}));
  yard.Bake(input);
  NavMeshAgent& north = yard.Agent({0, 0, -12});
  NavMeshAgent& south = yard.Agent({0, 0, 12});
  // The passage's surface is 1.5 wide: two of them cannot pass without overlapping.
  north.radius = south.radius = 0.8f;

  bool ever_stopped_avoiding = false;
  for (float t = 0; t < 40 && !(north.arrived() && south.arrived()); t += 1 / 30.f) {
    north.SetDestination({0, 0, 12});
    south.SetDestination({0, 0, -12});
    yard.game.Frame(1 / 30.f);
    ever_stopped_avoiding |= !north.avoiding() || !south.avoiding();
  }
  EXPECT_TRUE(north.arrived());
  EXPECT_TRUE(south.arrived());
  EXPECT_TRUE(ever_stopped_avoiding);
}

// An agent at speed 0 stands in the doorway: it still knows it has a path,
// is neither pushed aside nor in the way of one walking through it.
TEST(Crowd, AStandingAgentIsNeitherPushedNorInTheWay) {
  Yard yard;
  NavBakeInput input;
  input.solids.push_back(Floor({0, 0, 0}, {20, 20}));
  yard.Bake(input);
  NavMeshAgent& standing = yard.Agent({0, 0, 0}, 0);
  NavMeshAgent& walker = yard.Agent({0, 0, -6});

  EXPECT_TRUE(standing.SetDestination({0, 0, 8}));
  EXPECT_TRUE(standing.HasPath());
  for (float t = 0; t < 10 && !walker.arrived(); t += 1 / 30.f) {
    walker.SetDestination({0, 0, 6});
    yard.game.Frame(1 / 30.f);
  }
  EXPECT_TRUE(walker.arrived());
  EXPECT_LT(walker.remaining_distance(), 0.5f);
  EXPECT_EQ(standing.transform().position(), Vec3(0, 0, 0));
  EXPECT_FALSE(standing.in_crowd());
}

}  // namespace
}  // namespace engine::test

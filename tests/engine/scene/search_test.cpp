// Searches by type and activity are remembered between changes; these check
// that every kind of change is seen by the next search.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/game.h"

namespace engine {
namespace {

class Lamp final : public Component {};
class Bell final : public Component {};

TEST(Search, FindsByTypeAfterEveryKindOfChange) {
  Game game;
  Object& hall = game.Create("Hall");
  Object& room = game.Create("Room", &hall);
  Lamp& first = room.AddComponent<Lamp>();
  ASSERT_EQ(game.FindObjectsOfType<Lamp>(), std::vector<Lamp*>{&first});
  EXPECT_TRUE(game.FindObjectsOfType<Bell>().empty());

  // A new component, on an old object and on a new one, in object order.
  Lamp& second = hall.AddComponent<Lamp>();
  Lamp& third = game.Create("Porch").AddComponent<Lamp>();
  EXPECT_EQ(game.FindObjectsOfType<Lamp>(), (std::vector<Lamp*>{&second, &first, &third}));

  // Switched off, or under a parent switched off: only an inactive search finds it.
  first.SetEnabled(false);
  hall.SetActive(false);
  EXPECT_EQ(game.FindObjectsOfType<Lamp>(), std::vector<Lamp*>{&third});
  EXPECT_EQ(game.FindObjectsOfType<Lamp>(true).size(), 3u);
  hall.SetActive(true);
  first.SetEnabled(true);
  EXPECT_EQ(game.FindObjectsOfType<Lamp>().size(), 3u);

  // Destroyed: missed at once, and gone for good after the frame.
  game.Destroy(third.object());
  game.Destroy(first);
  EXPECT_EQ(game.FindObjectsOfType<Lamp>().size(), 2u);  // the component goes at the frame's end
  game.Frame(1 / 60.f);
  EXPECT_EQ(game.FindObjectsOfType<Lamp>(), std::vector<Lamp*>{&second});
  EXPECT_EQ(game.FindObjectsOfType<Lamp>(true), std::vector<Lamp*>{&second});
}

TEST(Search, ActivityFollowsSwitchesAndNewParents) {
  Game game;
  Object& school = game.Create("School");
  Object& floor = game.Create("Floor", &school);
  Object& desk = game.Create("Desk", &floor);
  Object& shed = game.Create("Shed");
  ASSERT_TRUE(desk.active_in_hierarchy());

  school.SetActive(false);
  EXPECT_FALSE(desk.active_in_hierarchy());
  EXPECT_FALSE(game.Find("Desk"));

  // Moved out from under the switched-off school, by the object or by its transform.
  desk.SetParent(&shed);
  EXPECT_TRUE(desk.active_in_hierarchy());
  desk.transform().SetParent(&floor.transform());
  EXPECT_FALSE(desk.active_in_hierarchy());
  shed.SetActive(false);
  floor.transform().SetParent(&shed.transform());
  EXPECT_FALSE(desk.active_in_hierarchy());
  shed.SetActive(true);
  EXPECT_TRUE(desk.active_in_hierarchy());
  EXPECT_EQ(game.Find("Desk"), &desk);
}

// The activity every object keeps must always be the one its switch and its
// parents' switches give, whatever order they were flipped and moved in.
bool WalkedActivity(const Object& o) {
  for (const Object* up = &o; up; up = up->parent())
    if (!up->active_self()) return false;
  return true;
}

TEST(Search, KeptActivityMatchesTheWalkUpTheParents) {
  // Each step: "-X" switches X off, "+X" on, "XY" puts X under Y, "X." makes X a root,
  // "X:Y" puts X under Y by its transform alone. Objects: A > B > C > D, and E.
  const std::vector<std::vector<std::string>> cases = {
      {"-B", "+B", "-A", "-B", "+A", "+B"},
      {"-B", "CE", "-E", "+B", "+E", "C."},
      {"-A", "EC", "+A", "-D", "DE", "+D"},
      {"-E", "BE", "-C", "+E", "B.", "CA", "+C"},
      {"-C", "D.", "DC", "+C", "-A", "D:E", "C:E", "+A"},
      {"-D", "-C", "-B", "-A", "+D", "+C", "+B", "+A", "AE", "-E", "D:E", "+E"},
  };
  for (const auto& steps : cases) {
    Game game;
    std::map<char, Object*> by;
    by['A'] = &game.Create("A");
    by['B'] = &game.Create("B", by['A']);
    by['C'] = &game.Create("C", by['B']);
    by['D'] = &game.Create("D", by['C']);
    by['E'] = &game.Create("E");
    std::string done;
    for (const std::string& step : steps) {
      done += step + " ";
      if (step[0] == '-' || step[0] == '+') {
        by[step[1]]->SetActive(step[0] == '+');
      } else if (step[1] == '.') {
        by[step[0]]->SetParent(nullptr);
      } else if (step[1] == ':') {
        by[step[0]]->transform().SetParent(&by[step[2]]->transform());
      } else {
        by[step[0]]->SetParent(by[step[1]]);
      }
      for (const auto& [name, o] : by)
        EXPECT_EQ(o->active_in_hierarchy(), WalkedActivity(*o)) << name << " after " << done;
    }
  }
}

}  // namespace
}  // namespace engine

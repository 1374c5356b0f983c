// Searches by type and activity are remembered between changes; these check
// that every kind of change is seen by the next search.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine

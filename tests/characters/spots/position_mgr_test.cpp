// The spot lists' getters: clamped lists log and give their last spot, homes
// and morning rows wrap.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/position_mgr.h"
#include "characters/spots/student_chair.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"

namespace {

// The manager is a reference made from the game, so the game has to stay declared before it.
struct Spots {
  engine::Game game;
  PositionMgr& mgr = game.Create("PositionMgr").AddComponent<PositionMgr>();

  void Fill(PositionMgr::List& list, int count, const std::string& name) {
    // The number in the name is the index in a list that was empty, so a name shows which entry a
    // getter chose.
    for (int i = 0; i < count; ++i) list.push_back(&game.Create(name + std::to_string(i)));
  }
};

bool Logged(const std::string& line) {
  const auto& lines = engine::RecentLogLines();
  // Matches whole lines only, not parts of them.
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(PositionMgr, ClampedListsGiveTheLastSpotPastTheirEnd) {
  engine::SetLogEcho(false);
  Spots s;
  s.Fill(s.mgr.SeatObjList, 10, "Seat");
  // Cleared so that a line logged earlier cannot pass for one from the calls below.
  engine::ClearRecentLogLines();
  EXPECT_EQ(s.mgr.GetSeatObj(9)->name(), "Seat9");
  EXPECT_FALSE(Logged("index error"));
  EXPECT_EQ(s.mgr.GetSeatObj(10)->name(), "Seat9");
  EXPECT_TRUE(Logged("index error"));
  s.Fill(s.mgr.KendoClubPositionList, 3, "Kendo");
  EXPECT_EQ(s.mgr.ClubKendoObj(7)->name(), "Kendo2");
  EXPECT_EQ(s.mgr.ClubList(9), &s.mgr.KendoClubPositionList) << "club 9 is kendo";
  // An unknown club gives null; only positions within a list are clamped.
  EXPECT_EQ(s.mgr.ClubList(12), nullptr);
}

TEST(PositionMgr, HomesAndMorningRowsWrap) {
  Spots s;
  s.Fill(s.mgr.AppearObjList, 100, "Home");
  // 105 wraps over 100 homes to 5.
  EXPECT_EQ(s.mgr.AppearObj(105)->name(), "Home5");
  s.Fill(s.mgr.MorningPosClass3List, 10, "Row");
  // Class index 2 reads the third class's list, and row 14 wraps over its 10 to 4. The class
  // itself does not wrap: 6 and -1 give null.
  EXPECT_EQ(s.mgr.MorningPosObj(2, 14)->name(), "Row4");
  EXPECT_EQ(s.mgr.MorningPosObj(6, 0), nullptr);
  EXPECT_EQ(s.mgr.MorningPosObj(-1, 0), nullptr);
}

TEST(StudentChair, ShowsAndHidesItsBag) {
  engine::Game game;
  engine::Object& bag = game.Create("Bag");
  auto& chair = game.Create("Seat").AddComponent<StudentChair>();
  chair.BagObj = &bag;
  chair.OnBagDisp();
  EXPECT_TRUE(chair.IsBagDisp());
  EXPECT_TRUE(bag.active_self());
  chair.OffBagDisp();
  // The chair's own answer and the bag's active flag must change together.
  EXPECT_FALSE(chair.IsBagDisp());
  EXPECT_FALSE(bag.active_self());
}

}  // namespace

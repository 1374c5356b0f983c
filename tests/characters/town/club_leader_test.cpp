/*
 * Tries club leaders, name tables and a cat in a bare scene, without building the town. TownScene
 * installs a fresh save and resets the static look numbers, so a look that differs afterwards was
 * changed by the club. Leader creates a club leader, gives it its number and runs a moment before
 * the test calls Start_Club.
 */
#include <gtest/gtest.h>

#include "../../core/gameplay_scene.h"
#include "characters/town/cat_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "core/save/korvane_save_data.h"

namespace {

struct TownScene : testing_scene::GameplayScene {
  TownScene() {
    SaveManager::m_data = std::make_unique<KorvaneSaveData>();
    // The starting looks 2, 0 and 8 are also what the table expects where a club changes nothing:
    // club 3 ends at 2, 7, 8, so only the glasses moved.
    SaveData::CostumeNo_Female = SaveData::CostumeNo_Male = 2;
    SaveData::MeganeNo_Female = SaveData::MeganeNo_Male = 0;
    SaveData::HatNo_Female = SaveData::HatNo_Male = 8;
  }
  ClubLeaderAI& Leader(int club) {
    auto& leader = game.Create("Leader").AddComponent<ClubLeaderAI>();
    leader.ClubNo = club;
    Run(0.05f);
    return leader;
  }
};

}  // namespace

// Joining dresses the player in the looks of the player's own gender, which the
// look editor and the save then see; every club starts club time and is stored.
TEST(ClubLeader, JoiningDressesThePlayerForTheClub) {
  const struct {
    int club, gender;
    int costume, glasses, hat;  // what the gender's looks read afterwards
  } cases[] = {
      {0, 0, 11, 0, 8},  {0, 1, 8, 0, 8}, {1, 1, 4, 0, 8},  {5, 0, 6, 0, 8},  {3, 0, 2, 7, 8},
      {8, 1, 2, 2, 8},   {9, 1, 2, 3, 8}, {9, 0, 12, 3, 8}, {6, 0, 2, 0, 14}, {10, 1, 2, 0, 17},
      {11, 0, 2, 0, 13}, {2, 0, 2, 0, 8}, {4, 1, 2, 0, 8},  {7, 0, 2, 0, 8},  {12, 0, 2, 0, 8},
  };
  for (const auto& c : cases) {
    // A new scene for each row, or the looks of one club would carry over into the next.
    TownScene scene;
    SaveData::GenderNo = c.gender;
    ClubLeaderAI& leader = scene.Leader(c.club);
    // Nine o'clock is well away from 14, so the hour read below can only come from joining.
    scene.weather().SetClock(9, 0);
    leader.Start_Club();
    const bool boy = c.gender != 0;
    EXPECT_EQ(boy ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female, c.costume) << "club " << c.club;
    EXPECT_EQ(boy ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female, c.glasses) << "club " << c.club;
    EXPECT_EQ(boy ? SaveData::HatNo_Male : SaveData::HatNo_Female, c.hat) << "club " << c.club;
    EXPECT_EQ(SaveManager::m_data->ClubNo, c.club);
    scene.Run(0.1f);
    EXPECT_EQ(scene.weather().hour(), 14) << "club time, club " << c.club;
  }
  // The gender is static and TownScene does not reset it, so it is put back for later tests.
  SaveData::GenderNo = 0;
}

TEST(TownNames, FollowTheLanguageAndAreEmptyPastTheTable) {
  EXPECT_EQ(ClubLeaderAI::ClubName(0, true), "Swimming");
  EXPECT_EQ(ClubLeaderAI::ClubName(11, false), "花园");
  // 11 is the last club with a name, so 12 and -1 try both sides of the table; roles end at 9 in
  // the same way.
  EXPECT_EQ(ClubLeaderAI::ClubName(12, true), "");
  EXPECT_EQ(ClubLeaderAI::ClubName(-1, false), "");
  EXPECT_EQ(NpcAI::RoleName(4, true), "Drag Clerk");
  EXPECT_EQ(NpcAI::RoleName(9, false), "歹徒");
  EXPECT_EQ(NpcAI::RoleName(10, true), "");
}

TEST(Cat, EachAnswerRefusesOnlyItsOwnState) {
  TownScene scene;
  auto& cat = scene.game.Create("Neko").AddComponent<CatAI>();
  scene.Run(0.05f);
  cat.State_FollowMe();
  // The repeated request finds the cat already following and must leave the state as it is.
  cat.State_FollowMe();
  EXPECT_EQ(cat.state, CatAI::StateTypeCat::FollowMe);
  cat.State_Stop();
  EXPECT_EQ(cat.state, CatAI::StateTypeCat::Stop);
  cat.State_ByeBye();
  EXPECT_EQ(cat.state, CatAI::StateTypeCat::ByeBye);
  cat.State_Talk();
  cat.State_ToOhayou();
  EXPECT_EQ(cat.state, CatAI::StateTypeCat::Hello);
}

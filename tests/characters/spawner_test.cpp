/*
 * Tests the pace at which slots are filled, the hold during an alert, and what is created from
 * each kind of record. The first two tests let the spawner walk through its own index while the
 * scene runs; the others ask for a single slot with Bring. Records and home or kill flags are
 * written before Bring, because they decide what it creates and where.
 */
#include "people_fixture.h"

namespace people_test {
namespace {

TEST(StudentMgr, OneSlotEveryTwentyFourthOfASecondAndAWholeSecondForOneAtHome) {
  PeopleScene scene;
  SaveManager::m_data->bStudentHomeFlag[3] = true;
  scene.spawner.InitFlag();
  scene.Run(0.2f, 0.01f);  // slots 0 to 3 at 1/24 s each: under 0.17 s
  EXPECT_EQ(scene.spawner.index, 3) << "slot 3 waits its whole second";
  // At 1.18 s in all, slot 3 has had its second and the pass has moved on by just one. A
  // noticeably longer run would read a later index.
  scene.Run(0.98f, 0.01f);
  EXPECT_EQ(scene.spawner.index, 4);
  EXPECT_TRUE(VariableMgr::StudentCreateFlag[3]);
}

TEST(StudentMgr, AnAlertHoldsThePassAndHourSevenStartsItOver) {
  PeopleScene scene;
  scene.spawner.index = 40;
  scene.Run(1 / 60.f);  // the dispatcher's start clears the alert
  PoliceMgr::DiscoveryTime = 30;
  PoliceMgr::PoliceCount = 1;  // an officer out keeps the alert running
  // Hour 7 would restart the pass, so an index still at 40 proves that the alert comes first.
  scene.weather().SetClock(7, 30);
  scene.Run(0.5f);
  EXPECT_EQ(scene.spawner.index, 40) << "no slot, no restart during an alert";
  PoliceMgr::DiscoveryTime = 0;
  PoliceMgr::PoliceCount = 0;
  scene.Run(0.5f);
  // Half a second is time for twelve slots at the usual pace, so an index of 0 shows that the pass
  // is held at its start, not merely restarted.
  EXPECT_EQ(scene.spawner.index, 0);
  EXPECT_EQ(scene.game.FindAllWithTag("Enemy").size(), 0u) << "hour 7 creates nobody";
}

TEST(StudentMgr, TemplatesByGenderAndNothingForAnUnknownOneOrAKilledSlot) {
  PeopleScene scene;
  VariableMgr::StudentDataList[10].GenderNo = 0;
  VariableMgr::StudentDataList[11].GenderNo = 1;
  VariableMgr::StudentDataList[12].GenderNo = 2;
  VariableMgr::StudentDataList[13].GenderNo = 3;
  // Slot 14 has a valid gender, so only the kill flag can be what stops it.
  VariableMgr::StudentDataList[14].GenderNo = 0;
  SaveManager::m_data->bKill[14] = true;
  EXPECT_TRUE(scene.Bring(10)->GetComponent<GirlAI>());
  EXPECT_TRUE(scene.Bring(11)->GetComponent<GirlAI>());
  EXPECT_TRUE(scene.Bring(12)->GetComponent<SenseiAI>());
  EXPECT_EQ(scene.Bring(13), nullptr);
  EXPECT_EQ(scene.Bring(14), nullptr) << "free play brings no killed slot back";
  EXPECT_EQ(scene.Bring(10), scene.Bring(10)) << "a slot already in the scene is not made twice";
  // Slots 10, 11 and 12 make three; the repeated calls for slot 10 must add none.
  EXPECT_EQ(scene.game.FindAllWithTag("Enemy").size(), 3u);
}

TEST(StudentMgr, FreePlayStudentsCarryTheBagAndStartInTheYardGridOrOnTheirSeat) {
  PeopleScene scene;
  for (int slot : {20, 21}) {
    VariableMgr::StudentDataList[slot].GenderNo = 0;
    VariableMgr::StudentDataList[slot].StudentNo = slot;
  }
  engine::Object* twenty = scene.Bring(20);
  ASSERT_TRUE(twenty);
  // Slot 20 starts in the yard turned to 180, while slot 21 starts on its own seat turned to 90.
  EXPECT_EQ(twenty->transform().position(), Vec3(-47, 0.68f, 16.4f));
  EXPECT_NEAR(twenty->transform().euler().y, 180, 0.01f);
  EXPECT_EQ(twenty->GetComponent<GirlAI>()->GetWeaponNo(), StudentMgr::kFreeItem);
  engine::Object* twenty_one = scene.Bring(21);
  EXPECT_EQ(twenty_one->transform().position(), scene.spots.GetSeatObj(21)->transform().position());
  EXPECT_NEAR(twenty_one->transform().euler().y, 90, 0.01f);
}

TEST(StudentMgr, AStudentWhoWentHomeComesBackThereAndInStoryPlayLosesTheHomeFlag) {
  for (int mode : {0, 1}) {
    PeopleScene scene;
    SaveData::GameMode = mode;
    VariableMgr::StudentDataList[7].GenderNo = 1;
    SaveManager::m_data->bStudentHomeFlag[7] = true;
    engine::Object* student = scene.Bring(7);
    ASSERT_TRUE(student);
    EXPECT_EQ(student->transform().position(), scene.spots.AppearObj(7)->transform().position());
    // Mode 0 is free play, where the flag stays set; mode 1 is story play, where bringing the
    // student back clears it.
    EXPECT_EQ(SaveManager::m_data->bStudentHomeFlag[7], mode == 0) << mode;
  }
}

}  // namespace
}  // namespace people_test

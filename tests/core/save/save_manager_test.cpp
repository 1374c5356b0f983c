/*
 * Saves, loads and damages numbered slots in a temporary folder, then checks the functions that
 * replace bad record values. The fixture starts each test in story mode with a new record in the
 * static SaveManager::m_data. PutSlot fills other slots without disturbing that record, and
 * MoneyIn reads a file without loading it, so Money serves as the mark that tells whose record a
 * slot holds.
 */
#include "core/save/save_manager.h"

#include <cmath>
#include <regex>

#include "core/save/save_data.h"
#include "core/save/slot_file.h"
#include "engine/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileStep;

class Slots : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    // The mode comes before Init, which chooses the home flags by it.
    SaveData::GameMode = 1;
    SaveManager::Init();
  }
  void TearDown() override {
    SaveData::GameMode = 0;
    SaveManager::m_data.reset();
    TempDataFolder::TearDown();
  }
  // Writes a record with `money` as slot `no`, leaving m_data as it was.
  static void PutSlot(int no, int money) {
    // Saving changes the record's number and time, so the test's own record is set aside and a new
    // one is written in its place.
    auto kept = std::move(SaveManager::m_data);
    SaveManager::Init();
    SaveManager::m_data->Money = money;  // NOLINT(clang-analyzer-cplusplus.Move): Init made a new one
    ASSERT_TRUE(SaveManager::Save(no));
    SaveManager::m_data = std::move(kept);
  }
  static int MoneyIn(int no) {
    // Load would replace m_data and move an unreadable file aside; reading the file directly does
    // neither. A slot without a readable record gives -1.
    const auto read = slot_file::Read(SaveManager::SlotPath(no), "data");
    return read.record ? read.record->Money : -1;
  }
};

TEST_F(Slots, StoryAndFreePlayNewGamesDifferOnlyInWhoIsAtHome) {
  KorvaneSaveData story = *SaveManager::m_data;
  SaveData::GameMode = 0;
  SaveManager::Init();
  KorvaneSaveData free_play = *SaveManager::m_data;
  EXPECT_TRUE(engine::LoggedSince("Init SaveManager"));

  EXPECT_TRUE(std::all_of(story.bStudentHomeFlag.begin(), story.bStudentHomeFlag.end(), std::identity()));
  EXPECT_TRUE(
      std::none_of(free_play.bStudentHomeFlag.begin(), free_play.bStudentHomeFlag.end(), std::identity()));
  // With the home flags and the time made equal, comparing the built blocks covers every stored
  // field at once, including those added to the block later.
  story.bStudentHomeFlag = free_play.bStudentHomeFlag;
  story.SaveDataTime = free_play.SaveDataTime;
  EXPECT_TRUE(slot_file::BuildBlock("data", story) == slot_file::BuildBlock("data", free_play));
}

TEST_F(Slots, CharactersStartAtTheirRowOfTheStartSpots) {
  const struct {
    int slot;
    engine::Vec3 position;
    float heading;
  } cases[] = {{0, {40.6f, 0.6800004f, -183.38f}, 0},      {15, {40.6f, 0.6800004f, -183.38f}, 0},
               {2, {-16.66f, 6.21f, 108.76f}, 180},        {3, {51.6f, 6.28f, 89.3f}, -90},
               {127, {-143.47f, 0.6800004f, -182.79f}, 0}, {14, {-134.75f, 0.6800004f, 91.82f}, 90}};
  const auto& d = *SaveManager::m_data;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(d.StudentPos[c.slot], c.position);
    // A turn by h about the up axis is (0, sin(h/2), 0, cos(h/2)): 180 degrees gives y = 1 and w =
    // 0, and -90 gives y = -0.707 and w = 0.707.
    const float half = c.heading / 2 * engine::kDeg2Rad;
    EXPECT_NEAR(d.StudentRot[c.slot].y, std::sin(half), 1e-6);
    EXPECT_NEAR(d.StudentRot[c.slot].w, std::cos(half), 1e-6);
    EXPECT_EQ(d.StudentRot[c.slot].x, 0);
    EXPECT_EQ(d.StudentWeapon[c.slot], 1);
  }
}

TEST_F(Slots, SavingUnderAnotherNumberMovesTheRecordThere) {
  PutSlot(5, 50);
  ASSERT_TRUE(SaveManager::Load(5));
  SaveManager::m_data->Money = 33;
  ASSERT_TRUE(SaveManager::Save(3));
  // Saving by number also renumbers the record in memory, which is why the next OnGameSave goes to
  // slot 3 and slot 5 keeps its 50.
  EXPECT_EQ(SaveManager::m_data->FileNo, 3);
  SaveManager::m_data->Money = 34;
  ASSERT_TRUE(SaveManager::OnGameSave());
  EXPECT_EQ(MoneyIn(3), 34);
  EXPECT_EQ(MoneyIn(5), 50);
}

TEST_F(Slots, ACopiedSlotFileSavesBackToTheSlotItWasLoadedFrom) {
  PutSlot(5, 50);
  // The copy still holds number 5 inside. Load must put 7 in its place, or the save below would
  // write 77 over slot 5.
  fs::copy_file(SaveManager::SlotPath(5), SaveManager::SlotPath(7));
  ASSERT_TRUE(SaveManager::Load(7));
  EXPECT_EQ(SaveManager::m_data->FileNo, 7);
  SaveManager::m_data->Money = 77;
  ASSERT_TRUE(SaveManager::OnGameSave());
  EXPECT_EQ(MoneyIn(7), 77);
  EXPECT_EQ(MoneyIn(5), 50);
}

TEST_F(Slots, ARecordSavedByNoNumberTakesSlotZeroOrTheLowestFreeOne) {
  const struct {
    std::vector<int> used;
    int expected;  // -1: no slot is free
  } cases[] = {{{}, 0}, {{0}, 1}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // All rows share one folder, so it is emptied before each.
    for (int no = 0; no < SaveManager::kSlots; ++no) SaveManager::RemoveGameFile(no);
    for (int no : c.used) PutSlot(no, 1000 + no);
    // A new record has FileNo 0 although it was never saved. The row with slot 0 in use shows that
    // this number alone does not let it write there.
    SaveManager::Init();
    SaveManager::m_data->Money = 1;

    EXPECT_EQ(SaveManager::OnGameSave(), c.expected >= 0);
    for (int no : c.used) EXPECT_EQ(MoneyIn(no), 1000 + no) << "slot " << no << " was overwritten";
    if (c.expected >= 0) {
      EXPECT_EQ(SaveManager::m_data->FileNo, c.expected);
      EXPECT_EQ(MoneyIn(c.expected), 1);
    }
  }
}

TEST_F(Slots, AnUnreadableSlotIsMovedAsideAndTheRecordKept) {
  SaveManager::m_data->Money = 42;
  // The second round finds the first aside name taken and must pick another, so both damaged files
  // are kept.
  for (const char* aside : {"data2.sav.bad", "data2.sav.bad2"}) {
    ASSERT_TRUE(engine::WriteFileReplacing(SaveManager::SlotPath(2), "random bytes"));
    // Counting from here keeps the first round's log line from satisfying the second.
    const size_t from = engine::RecentLogLines().size();
    EXPECT_FALSE(SaveManager::Load(2));
    EXPECT_TRUE(engine::LoggedSince("error Remove File", from));
    EXPECT_FALSE(SaveManager::IsGameFile(2));
    EXPECT_EQ(TextOf(engine::ReadFile(engine::DataPath(aside))), "random bytes");
    EXPECT_EQ(SaveManager::m_data->Money, 42);
  }
}

TEST_F(Slots, LoadingAMissingSlotLogsAndTouchesNothing) {
  PutSlot(1, 10);
  EXPECT_FALSE(SaveManager::Load(4));
  EXPECT_TRUE(engine::LoggedSince("error Remove File"));
  // Slot 1's file is still the only entry, so the failed load left no aside file behind. The
  // numbers -1 and 10 lie just outside the slots 0 to 9.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  EXPECT_FALSE(SaveManager::Load(-1));
  EXPECT_FALSE(SaveManager::Load(10));
}

TEST_F(Slots, ADamagedSlotThatCannotBeMovedIsNeitherShownNorOverwritten) {
  ASSERT_TRUE(engine::WriteFileReplacing(SaveManager::SlotPath(0), "damaged"));
  {
    // Limited to this block, so the saves below run without the fault and slot 0 is refused on its
    // own account.
    engine::ScopedFileFault fault(FileStep::MoveAside);
    EXPECT_FALSE(SaveManager::Load(0));
  }
  EXPECT_FALSE(SaveManager::IsGameFile(0));
  EXPECT_FALSE(SaveManager::Save(0));
  // A new record looking for a free slot passes it by.
  SaveManager::Init();
  ASSERT_TRUE(SaveManager::OnGameSave());
  EXPECT_EQ(SaveManager::m_data->FileNo, 1);
  EXPECT_EQ(TextOf(engine::ReadFile(SaveManager::SlotPath(0))), "damaged");
}

TEST_F(Slots, AFailedWriteLeavesTheOldSlotAndReportsIt) {
  PutSlot(6, 60);
  ASSERT_TRUE(SaveManager::Load(6));
  SaveManager::m_data->Money = 61;
  // Each step fails in turn, the rename included, and the file with 60 has to survive them all.
  for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
    engine::ScopedFileFault fault(step);
    EXPECT_FALSE(SaveManager::OnGameSave());
  }
  EXPECT_EQ(MoneyIn(6), 60);
  EXPECT_TRUE(SaveManager::IsGameFile(6));
}

TEST_F(Slots, EveryWriteMarksTheRecordSavedAndStampsTheTime) {
  // The order matters: Save(8) gives the record its number, and OnGameSave then writes to 8 again.
  // Run first, OnGameSave would take slot 0.
  for (bool by_number : {true, false}) {
    SaveManager::m_data->bSaveData = false;
    SaveManager::m_data->SaveDataTime = "old";
    ASSERT_TRUE(by_number ? SaveManager::Save(8) : SaveManager::OnGameSave());
    const auto read = slot_file::Read(SaveManager::SlotPath(8), "data");
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.record->bSaveData);
    EXPECT_TRUE(std::regex_match(read.record->SaveDataTime,
                                 std::regex(R"(\d{4}/[1-9]\d?/[1-9]\d?  \d{1,2}:\d{1,2})")))
        << read.record->SaveDataTime;
  }
  EXPECT_EQ(SaveManager::TimeText(2019, 5, 3, 9, 7), "2019/5/3  9:7");
  EXPECT_EQ(SaveManager::TimeText(2024, 12, 31, 0, 59), "2024/12/31  0:59");
}

TEST_F(Slots, DeletingASlotFreesIt) {
  PutSlot(9, 90);
  EXPECT_TRUE(SaveManager::IsGameFile(9));
  EXPECT_TRUE(SaveManager::RemoveGameFile(9));
  EXPECT_FALSE(SaveManager::IsGameFile(9));
}

TEST(SanitizedSlotNumbers, OutOfRangeOrNonFiniteValuesFallBackToTheNewGame) {
  const float nan = std::nanf("");
  KorvaneSaveData d;
  // Most of these lie just past their range: hours end at 23, and with 12 weapons the numbers end
  // at 11. The values at the end of the test sit on those limits and are kept.
  d.DayHour = 24, d.DayMinute = -1, d.LoverNo = 129, d.WeaponNo = 12;
  d.OtherStudentsUniform_Female = 0, d.OtherStudentsUniform_Male = 4;
  // One bad coordinate replaces the whole position; the good ones are not kept.
  d.Position = {nan, 0, 0};
  d.Rotation = {0, 0, 0, 0};
  d.StudentPos[20] = {0, INFINITY, 0};
  d.StudentRot[21] = {1, 0, 0, 0};
  d.Female_CostumeNo = 19, d.Female_HairNo = 31, d.Female_AccHeadNo = 24, d.Female_HairColor = 3;
  EXPECT_EQ(SanitizedDayHour(d), 7);
  EXPECT_EQ(SanitizedDayMinute(d), 0);
  EXPECT_EQ(SanitizedLoverNo(d), 128);
  EXPECT_EQ(SanitizedWeaponNo(d, 12), 0);
  EXPECT_EQ(SanitizedOtherStudentsUniform_Female(d), 1);
  EXPECT_EQ(SanitizedOtherStudentsUniform_Male(d), 4);
  EXPECT_EQ(SanitizedPosition(d), engine::Vec3(-42, 1.4f, 46));
  EXPECT_EQ(SanitizedRotation(d), engine::Quat(0, 0, 1, 0));
  EXPECT_EQ(SanitizedStudentPos(d, 20), StartSpotPosition(5));
  EXPECT_EQ(SanitizedStudentRot(d, 21), engine::Quat(1, 0, 0, 0)) << "a valid rotation is kept";
  // Index 200 is past the record's 128 entries, so the start spot must be returned without reading
  // the array.
  EXPECT_EQ(SanitizedStudentPos(d, 200), StartSpotPosition(200));
  // Each look is judged by itself: hair 31 stays while the costume beside it falls back to 0.
  // Colour 3 is out of range because three colours are numbered 0 to 2.
  const auto looks = SanitizedFemaleLooks(d, /*hair_colors=*/3, /*faces=*/4);
  EXPECT_EQ(looks.CostumeNo, 0);
  EXPECT_EQ(looks.HairNo, 31);
  EXPECT_EQ(looks.AccHeadNo, 0);
  EXPECT_EQ(looks.HairColor, 0);

  d.DayHour = 23;
  d.WeaponNo = 11;
  EXPECT_EQ(SanitizedDayHour(d), 23);
  EXPECT_EQ(SanitizedWeaponNo(d, 12), 11);
}

}  // namespace

/*
 * Checks the slot screen through its SaveDisplay: what it shows for used, empty and damaged slots,
 * and what its clicks do to the current looks, the record and the files. PutSlot writes files
 * beforehand, Open loads the scene on a slot and runs one frame, and Run(0.5f) outlasts the delay
 * after which a used slot's preview dresses the characters. Looks are first set to numbers the
 * slots do not hold, so that a preview which did or did not arrive can be told apart.
 */
#include <functional>

#include "engine/platform/files.h"
#include "slot_screen.h"

namespace {

using engine::FileStep;
using engine::ScopedFileFault;

TEST_F(SlotScreen, APreviewDueAfterSteppingOnNeverDressesTheEmptySlot) {
  PutSlot(0, "Hanako");
  // The slot was written with hair 5, so a late preview would turn this 2 into 5.
  SaveData::HairNo_Female = 2;
  Open(0);
  screen->Next();  // well within the preview's delay
  Run(0.5f);
  EXPECT_FALSE(Shown(screen->FemaleObj));
  EXPECT_FALSE(Shown(screen->MaleObj));
  EXPECT_EQ(SaveData::HairNo_Female, 2) << "the earlier slot's looks arrived";
  EXPECT_EQ(TextOf(screen->SaveTimeText), "NO DATA");
  EXPECT_TRUE(Shown(screen->CreateButton));
}

TEST_F(SlotScreen, AnUnreadableSaveIsSaidToBeSetAsideOnceAndTheSlotOffered) {
  // Four bytes are no record, so the slot has a file that cannot be loaded.
  ASSERT_TRUE(engine::WriteFileReplacing(SaveManager::SlotPath(1), "torn"));
  Open(1);
  EXPECT_EQ(TextOf(screen->SaveTimeText), "Damaged save set aside");
  EXPECT_TRUE(Shown(screen->CreateButton));
  EXPECT_FALSE(Shown(screen->StartButton));
  const auto aside = engine::ReadFile(engine::DataPath("data1.sav.bad"));
  ASSERT_TRUE(aside);
  EXPECT_EQ(std::string(aside->begin(), aside->end()), "torn");
  // Stepping away and back reads slot 1 afresh. Its file has moved to the .bad name, so the damage
  // is not reported again.
  screen->Prev();
  screen->Next();
  EXPECT_EQ(TextOf(screen->SaveTimeText), "NO DATA") << "the slot is empty now";
}

TEST_F(SlotScreen, StartEditAndGenderSwitchFirstTakeTheWaitingPreview) {
  const struct {
    const char* what;
    std::function<void(SaveDisplay&)> act;
    int gender_after;  // the slot is the boy's: 1, unless switched
  } cases[] = {
      {"start", [](SaveDisplay& s) { s.OnClickStart(); }, 1},
      {"edit", [](SaveDisplay& s) { s.OnClickFemaleEdit(); }, 1},
      {"gender switch", [](SaveDisplay& s) { s.OnClickGenderChange(); }, 0},
  };
  PutSlot(0, "Hanako", /*female=*/false, /*hair=*/5);
  // The gender switch has to come last: it rewrites slot 0 as female, while the other two cases
  // expect the boy's 1.
  for (const auto& c : cases) {
    // Set back for each case, so that hair going from 2 to 5 proves the preview was taken. For the
    // switch, gender goes from 0 to the slot's 1 and then to 0 again.
    SaveData::HairNo_Female = 2;
    SaveData::GenderNo = 0;
    // Open runs a single frame, so the preview is still waiting when the click comes.
    Open(0);
    c.act(*screen);
    EXPECT_EQ(SaveData::HairNo_Female, 5) << c.what;
    EXPECT_EQ(SaveData::GenderNo, c.gender_after) << c.what;
    EXPECT_TRUE(Shown(screen->FemaleObj)) << c.what;
    Run(0.5f);  // the delayed call finds nothing left to do
    EXPECT_EQ(SaveData::GenderNo, c.gender_after) << c.what;
  }
  // Loads from disk, so the check sees what the switch wrote and not what memory holds.
  ASSERT_TRUE(SaveManager::Load(0));
  EXPECT_TRUE(SaveManager::m_data->bFemale) << "the switch was not written";
}

TEST_F(SlotScreen, AFailedWriteKeepsTheScreenSaysSoOnceAndLeavesTheOldFile) {
  const struct {
    const char* what;
    int slot;
    const char* stays_on;
    std::function<void()> act;
  } cases[] = {
      {"names confirmed", 1, "savemain",
       [this] {
         // Slot 1 has no file. Creating, choosing uniforms and confirming names are the steps of a
         // new game, and the file must not exist after the last one fails.
         screen->CreateFile(true);
         screen->OnClickUniform();
         screen->InputNameOK();
       }},
      {"gender switched", 0, "savemain", [this] { screen->OnClickGenderChange(); }},
      {"edit screen left", 0, "createboy",
       [this] {
         screen->OnClickMaleEdit();
         // The scene changes with a frame, not inside the click.
         Run(kFrame);
         // A failed ASSERT leaves just this lambda; the loop's own checks still run.
         ASSERT_EQ(game.active_scene(), "createboy");
         // The fixture registers "createboy" as an empty scene, so the edit component is made by
         // hand.
         auto& edit = game.Create("MaleSelect").AddComponent<MaleSelect>();
         edit.SaveFailedText = &game.Create("SaveFailedText");
         Run(kFrame);
         SaveData::HatNo_Male = 3;
         edit.GotoHome();
         EXPECT_TRUE(edit.SaveFailedText->active_self());
       }},
  };
  PutSlot(0, "Hanako", false);
  const std::string old_file = FileOf(0);
  for (const auto& c : cases) {
    SaveData::GenderNo = 0;
    Open(c.slot);
    // Lets the preview arrive first, so the gender noted next is the slot's own and a later
    // difference can only come from the failed action.
    Run(0.5f);
    const int gender = SaveData::GenderNo;
    {
      // The fault lasts for the action alone; the frame and the file reads below run without it.
      ScopedFileFault full_disk(FileStep::Write);
      c.act();
    }
    Run(kFrame);
    EXPECT_EQ(game.active_scene(), c.stays_on) << c.what;
    EXPECT_EQ(FileOf(0), old_file) << c.what;
    EXPECT_FALSE(SaveManager::IsGameFile(1)) << c.what;
    EXPECT_EQ(SaveData::GenderNo, gender) << c.what << ": the record no longer matches its file";
    // In "createboy" the slot screen's scene has been replaced, so `screen` may not be used. That
    // case checked its own message above.
    if (game.active_scene() != "savemain") continue;
    EXPECT_TRUE(screen->SaveFailedText->object().active_self()) << c.what;
    const std::string line = screen->SaveFailedText->text;
    EXPECT_FALSE(line.empty()) << c.what;
    EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
  }
}

TEST_F(SlotScreen, BackRestoresTheTitlesLooksAndLeavesNoSlotAsTheRecord) {
  PutSlot(0, "Hanako", true, 5);
  PutSlot(1, "Kiko", true, 7);
  // Title 2, slot 0 with 5 and slot 1 with 7: three different numbers show whose looks are worn at
  // each point.
  SaveData::HairNo_Female = 2;
  Open(0);
  Run(0.5f);
  screen->Next();
  Run(0.5f);
  ASSERT_EQ(SaveData::HairNo_Female, 7);
  screen->OnClickBack();
  EXPECT_EQ(SaveData::HairNo_Female, 2);
  // The looks and the record are separate state, so going back has to undo both.
  EXPECT_NE(SaveManager::m_data->FemaleName, "Kiko") << "the last slot viewed is still the record";
  EXPECT_FALSE(SaveManager::m_data->bSaveData);
  Run(kFrame);
  EXPECT_EQ(game.active_scene(), "title");
}

TEST_F(SlotScreen, TheStepButtonsStopAtTheFirstAndLastSlot) {
  // Slots run from 0 to 9. From 8 a step on gives 9, where Next disappears; another step stays at
  // 9. From 0 a step back stays at 0, where Prev is hidden.
  const struct {
    int from, step, to;
    bool prev, next;
  } cases[] = {{0, 0, 0, false, true},  {1, -1, 0, false, true}, {9, 0, 9, true, false},
               {8, +1, 9, true, false}, {9, +1, 9, true, false}, {0, -1, 0, false, true}};
  for (const auto& c : cases) {
    Open(c.from);
    if (c.step > 0) screen->Next();
    if (c.step < 0) screen->Prev();
    EXPECT_EQ(SaveDisplay::m_Index, c.to) << c.from << " + " << c.step;
    EXPECT_EQ(Shown(screen->PrevButton), c.prev) << c.from << " + " << c.step;
    EXPECT_EQ(Shown(screen->NextButton), c.next) << c.from << " + " << c.step;
    EXPECT_EQ(TextOf(screen->FileText), "FILE: " + std::to_string(c.to));
  }
}

TEST_F(SlotScreen, UniformsWrapAroundAndConfirmingDressesEveryStudent) {
  // Uniforms run from 1 to 4 and wrap both ways: 4 + 1 gives 1, and 1 - 1 gives 4.
  const struct {
    int from;
    bool add;
    int to;
  } cases[] = {{4, true, 1}, {1, false, 4}, {2, true, 3}, {3, false, 2}};
  // Slot 1 has no file in the fresh folder, so a new one can be created there.
  Open(1);
  screen->CreateFile(false);
  EXPECT_FALSE(SaveManager::m_data->bFemale);
  for (const auto& c : cases) {
    SaveManager::m_data->OtherStudentsUniform_Female = c.from;
    SaveManager::m_data->OtherStudentsUniform_Male = c.from;
    screen->OnClickFemaleUniformMove(c.add);
    screen->OnClickMaleUniformMove(c.add);
    EXPECT_EQ(SaveManager::m_data->OtherStudentsUniform_Female, c.to) << c.from << (c.add ? " + 1" : " - 1");
    EXPECT_EQ(SaveManager::m_data->OtherStudentsUniform_Male, c.to) << c.from << (c.add ? " + 1" : " - 1");
  }
  screen->OnClickMaleUniformMove(true);  // 2 to 3; the girls keep 2
  screen->OnClickUniform();
  // ASSERT stops at the first wrong student, where EXPECT would report each of them.
  for (int u : SaveManager::m_data->StudentCostumeFemale) ASSERT_EQ(u, 2);
  for (int u : SaveManager::m_data->StudentCostumeMale) ASSERT_EQ(u, 3);
  // Confirming the uniforms leads on to the names, where a default is already filled in.
  EXPECT_EQ(screen->inputField_Female->text(), "Yamada Hanako");
}

TEST_F(SlotScreen, NamesOfAnyLengthOrBytesNeitherBreakTheScreenNorItsFile) {
  std::string huge(10'000, 'x');
  huge[17] = '\xff';    // never in UTF-8
  huge[5000] = '\xe4';  // a cut-off character
  // A lead byte without its continuation, then a continuation byte without a lead.
  huge.replace(9000, 3, "\xc3\x28\x80");
  PutSlot(0, huge);
  Open(0);
  Run(0.5f);
  // The first bad byte is at index 17, so seventeen x come before its replacement. The ones near
  // 5000 and 9000 lie far beyond the cut.
  EXPECT_EQ(TextOf(screen->FemaleText), "Female = " + std::string(17, 'x') + "\xef\xbf\xbd" + "xxxx…")
      << "the line holds a cut of the name, its bad byte replaced";
  ui->SetScreenSize(1280, 720);
  // Lays out and draws the texts, the step where broken UTF-8 or sheer length would do harm.
  ui->BuildDrawList();
  EXPECT_FALSE(ui->VisibleTexts().empty());

  // Typed into the fields of a new slot: the names reach the file as they are.
  screen->Next();
  screen->CreateFile(true);
  screen->OnClickUniform();
  screen->inputField_Female->SetText(huge);
  screen->inputField_Male->SetText(std::string("\x80\x80\xfe", 3));
  screen->InputNameOK();
  // Replaces the record in memory with the one read from the file.
  ASSERT_TRUE(SaveManager::Load(1));
  EXPECT_FALSE(SaveManager::m_data->FemaleName.empty());
  EXPECT_FALSE(SaveManager::m_data->MaleName.empty());
  Open(1);
  ui->BuildDrawList();
  EXPECT_TRUE(Shown(screen->StartButton));
}

// A line has 24 columns: a Latin letter takes one, a Chinese character two and the ellipsis one.
// Thirteen wide characters need 26, so eleven stay (22) and the ellipsis makes 23; a twelfth would
// leave it no room. With an "a" in front, 1 + 22 + 1 fills all 24.
TEST(SlotNames, ALineShowsTheNameOrItsCutWithinItsColumns) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"Hanako", "Hanako"},
      {std::string(24, 'a'), std::string(24, 'a')},  // just fits
      {std::string(25, 'a'), std::string(23, 'a') + "…"},
      {"小红小红小红小红小红小红", "小红小红小红小红小红小红"},  // twelve wide characters fill the line
      {"小红小红小红小红小红小红小", "小红小红小红小红小红小…"},
      {"a小红小红小红小红小红小红", "a小红小红小红小红小红小…"},
      {"Two\nlines", "Two lines"},
      {std::string("\xff\xe4", 2), "\xef\xbf\xbd\xef\xbf\xbd"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveDisplay::ShownName(c.name), c.shown) << c.name;
}

TEST_F(SlotScreen, ChineseNamesNoSlotNumberAndFillsEmptyNamesInItsOwnLanguage) {
  // Set before Open, which fills the labels. SetUp goes back to English for the fixture's next
  // test.
  LanguageManager::mLanguage = Language::Chinese;
  Open(3);
  EXPECT_EQ(TextOf(screen->FileText), "文件");
  EXPECT_EQ(TextOf(screen->SaveTimeText), "无数据");
  screen->CreateFile(true);
  screen->OnClickUniform();
  screen->inputField_Female->SetText("");
  screen->inputField_Male->SetText("");
  screen->InputNameOK();
  EXPECT_EQ(SaveManager::m_data->FemaleName, "小红同学");
  EXPECT_EQ(SaveManager::m_data->MaleName, "小明同学");
  // The Chinese line is the bare label even though the record has a name by now, unlike the
  // English "Female = " line.
  EXPECT_EQ(TextOf(screen->FemaleText), "女生");
  EXPECT_EQ(TextOf(screen->MaleText), "男生");
}

}  // namespace

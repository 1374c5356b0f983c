/*
 * Puts the character select screens on an otherwise nearly empty game, steps it frame by frame and
 * checks flags, scenes and save slots. The dialogs, the reward, the entry mode and the save data
 * pass between screens as statics, so they outlive the game a test builds. A test therefore sets
 * the statics it depends on before the frame that reads them, and puts back the ones that could
 * steer a later test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game.h"
#include "screens/ads/admob_controller.h"
#include "screens/edit/canvas_video.h"
#include "screens/edit/character_select.h"

namespace {

// A reward that arrived before the screen opened is taken on its first frame,
// for whatever item the last dialog named, even with no dialog open.
TEST(EditScreens, ARewardWaitingWhenTheScreenOpensUnlocksOnItsFirstFrame) {
  const struct {
    // Picks the screen class, and so whose locks and flags the row is about.
    bool female;
    int index, mode;
    SaveData::Flags* unlocked;
    // Defaults to true, so the last row alone has to spell it out.
    bool unlocks = true;
  } cases[] = {{true, 0, 0, &SaveData::bUnlockFemaleHair},  // no dialog since the program started
               {false, 4, 1, &SaveData::bUnlockMaleMegane},
               {true, 6, 2, &SaveData::bUnlockFemaleUniform},
               {true, 9, 0, &SaveData::bUnlockFemaleHair, false}};  // beyond the screen's locks
  for (const auto& c : cases) {
    engine::Game game;
    engine::Object& screen = game.Create("Screen");
    // Both branches are cast to the shared base because the conditional operator needs one common
    // type.
    CharacterSelect& edit = c.female ? static_cast<CharacterSelect&>(screen.AddComponent<FemaleSelect>())
                                     : static_cast<CharacterSelect&>(screen.AddComponent<MaleSelect>());
    engine::Object& marker = game.Create("Lock");
    std::vector<engine::Ref<engine::Object>>& locks = c.mode == 0   ? edit.LockListHair
                                                      : c.mode == 1 ? edit.LockListMegane
                                                                    : edit.LockListUniform;
    // Eight empty entries, so indexes 0 to 7 exist and the last row's index 9 falls past the end.
    locks.resize(8);
    // The marker goes in just for rows that unlock; with index 9 this write would itself run past
    // the eight entries.
    if (c.unlocks) locks[static_cast<size_t>(c.index)] = &marker;
    *c.unlocked = {};
    CanvasVideo::Index = c.index;
    CanvasVideo::Mode = c.mode;
    // Set before the first frame, so the reward is already waiting when the screen starts.
    AdmobController::bRewardEnd = true;

    game.Frame(1.0f / 60);
    EXPECT_EQ((*c.unlocked)[static_cast<size_t>(c.index)], c.unlocks) << c.index;
    // An unlock hides the lock's marker. In the last row the marker was never put in a list, so it
    // has to stay visible.
    EXPECT_EQ(marker.active_self(), !c.unlocks) << c.index;
    // Checked for the out-of-range row too: a reward with nothing to unlock is still used up, so
    // it can't be paid out later.
    EXPECT_FALSE(AdmobController::bRewardEnd) << "the reward was not taken";
    *c.unlocked = {};
  }
  // Both are statics, and a leftover index or mode would name an item for the next reward.
  CanvasVideo::Index = CanvasVideo::Mode = 0;
}

// The three ways through the screens: where each leads, and whether it writes
// the slot with the looks it was given.
TEST(EditScreens, LeavingGoesWhereTheEntryAsksAndWritesOnlyTheStorysSlot) {
  const struct {
    const char* way;
    // create_mode goes into MaleSelect's static for both screens. It makes her screen lead on to
    // his, and his to the slot screen, whatever prev_scene says.
    bool female, create_mode;
    const char* prev_scene;
    const char* next;
    bool writes_slot;
  } cases[] = {{"from the title", true, false, "title", "title", false},
               {"from the options", false, false, "option", "option", false},
               {"from the slot screen", true, false, "savemain", "savemain", true},
               {"creating, her screen", true, true, "title", "createboy", false},
               {"creating, his screen", false, true, "title", "savemain", true}};
  for (const auto& c : cases) {
    // Made anew for each row: the third row writes slot 3, and the fourth must then find no file
    // there.
    ScopedDataFolder folder;
    engine::Game game;
    // The scenes are empty because the test looks just at which one becomes active.
    for (const char* name : {"title", "option", "savemain", "createboy"})
      game.RegisterScene(name, [](engine::Game&) {});
    CharacterSelect& edit = c.female
                                ? static_cast<CharacterSelect&>(game.Create("S").AddComponent<FemaleSelect>())
                                : static_cast<CharacterSelect&>(game.Create("S").AddComponent<MaleSelect>());
    MaleSelect::bCreateMode = c.create_mode;
    MaleSelect::PrevSceneName = c.prev_scene;
    // Init comes before the next lines, which write through m_data.
    SaveManager::Init();
    SaveManager::m_data->FileNo = 3;
    SaveManager::m_data->SavedByNumber = true;
    game.Frame(1.0f / 60);
    // The value looked for in the slot file afterwards, under the hair number of the screen in
    // use.
    edit.SetHair(4);
    edit.GotoHome();
    // The new scene is looked for after one more frame, not straight after GotoHome.
    game.Frame(1.0f / 60);
    EXPECT_EQ(game.active_scene(), c.next) << c.way;
    // An assertion rather than an expectation, because the load below makes sense only if the file
    // is as expected.
    ASSERT_EQ(SaveManager::IsGameFile(3), c.writes_slot) << c.way;
    if (c.writes_slot) {
      // Loading the slot again makes the hair number come from the file, not from what SetHair
      // left in memory.
      ASSERT_TRUE(SaveManager::Load(3));
      EXPECT_EQ(c.female ? SaveManager::m_data->Female_HairNo : SaveManager::m_data->Male_HairNo, 4) << c.way;
    }
  }
  // The save data and the entry mode are statics, so they are cleared by hand once the last row's
  // game is gone.
  SaveManager::m_data.reset();
  MaleSelect::bCreateMode = false;
  MaleSelect::PrevSceneName = "title";
}

TEST(EditScreens, HerHair27BringsColourOneAndOneDialogAtATime) {
  engine::Game game;
  engine::Object& screen = game.Create("Screen");
  auto& edit = screen.AddComponent<FemaleSelect>();
  // The dialogs start hidden, since one already showing would count as open and block the request
  // made below.
  for (auto* dialog : {&edit.VideoCanvas, &edit.VideoCanvasMegane, &edit.VideoCanvasCostume}) {
    *dialog = &game.Create("Dialog");
    (*dialog)->SetActive(false);
  }
  game.Frame(1.0f / 60);
  // Five differs from both the 1 that hair 27 brings and the 3 chosen later, so each check sees a
  // real change.
  SaveData::HairColorNo_Female = 5;
  edit.SetHair(27);
  EXPECT_EQ(SaveData::HairColorNo_Female, 1);
  edit.SetColor(3);
  EXPECT_EQ(SaveData::HairColorNo_Female, 3) << "a colour chosen after it holds";

  edit.SelectLockHair(4);
  // Refused as a whole while the hair dialog is up: Index stays 4 instead of 2, and Mode stays 0,
  // so a reward would still go to the hair item.
  edit.SelectLockMegane(2);
  EXPECT_TRUE(edit.VideoCanvas->active_self());
  EXPECT_FALSE(edit.VideoCanvasMegane->active_self()) << "a second dialog opened over the first";
  EXPECT_EQ(CanvasVideo::Index, 4);
  EXPECT_EQ(CanvasVideo::Mode, 0);
  edit.ExitVideoCanvas();
  EXPECT_FALSE(edit.VideoCanvas->active_self());
  CanvasVideo::Index = CanvasVideo::Mode = 0;
}

}  // namespace

#include <gtest/gtest.h>

#include "core/save/save_data.h"
#include "engine/scene/game.h"
#include "screens/ads/admob_controller.h"
#include "screens/edit/canvas_video.h"
#include "screens/edit/character_select.h"

namespace {

// A reward that arrived before the screen opened is taken on its first frame,
// for whatever item the last dialog named, even with no dialog open.
TEST(EditScreens, ARewardWaitingWhenTheScreenOpensUnlocksOnItsFirstFrame) {
  const struct {
    bool female;
    int index, mode;
    SaveData::Flags* unlocked;
  } cases[] = {{true, 0, 0, &SaveData::bUnlockFemaleHair},  // no dialog since the program started
               {false, 4, 1, &SaveData::bUnlockMaleMegane},
               {true, 6, 2, &SaveData::bUnlockFemaleUniform}};
  for (const auto& c : cases) {
    engine::Game game;
    engine::Object& screen = game.Create("Screen");
    CharacterSelect& edit = c.female ? static_cast<CharacterSelect&>(screen.AddComponent<FemaleSelect>())
                                     : static_cast<CharacterSelect&>(screen.AddComponent<MaleSelect>());
    engine::Object& marker = game.Create("Lock");
    std::vector<engine::Ref<engine::Object>>& locks = c.mode == 0   ? edit.LockListHair
                                                      : c.mode == 1 ? edit.LockListMegane
                                                                    : edit.LockListUniform;
    locks.resize(8);
    locks[static_cast<size_t>(c.index)] = &marker;
    *c.unlocked = {};
    CanvasVideo::Index = c.index;
    CanvasVideo::Mode = c.mode;
    AdmobController::bRewardEnd = true;

    game.Frame(1.0f / 60);
    EXPECT_TRUE((*c.unlocked)[static_cast<size_t>(c.index)]) << c.index;
    EXPECT_FALSE(marker.active_self()) << c.index;
    EXPECT_FALSE(AdmobController::bRewardEnd) << "the reward was not taken";
    *c.unlocked = {};
  }
  CanvasVideo::Index = CanvasVideo::Mode = 0;
}

}  // namespace

/*
 * Tests the in-game menu: saving with its notices, the banner's timing, pausing, view quality, the
 * look buttons and the weather button. The menu scene supplies the game, camera, menu and notice,
 * and file faults are forced for a limited scope to make saves fail. A notice goes through drop,
 * hold, return and idle, and a plain request gives way to the one on show, while an urgent one
 * replaces it. Quality and look numbers come from static functions and are tested without a scene.
 */
#include <algorithm>
#include <functional>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/weather/weather_system.h"
#include "menu_scene.h"
#include "screens/menu/scroll_button.h"

namespace {

using engine::FileStep;
using engine::ScopedFileFault;

// ---- saving from the menu and from the phone

TEST_F(MenuScene, TheSaveNoticeFollowsOnlyASaveThatSucceededAndAFailureReplacesIt) {
  engine::Object& phone_canvas = game.Create("PhoneCanvas");
  auto& phone = phone_canvas.AddComponent<ScrollButton>();
  phone.Canvas = &phone_canvas;
  Run(kFrame);
  // The menu and the phone save through different handlers, and both must meet the same checks.
  const struct {
    const char* caller;
    std::function<void()> save;
  } callers[] = {
      {"menu", [this] { menu->OnClickSaveButton(); }},
      {"phone", [&phone] { phone.OnClickSave(); }},
  };
  for (const auto& c : callers) {
    Run(3);  // any notice from before has gone
    ASSERT_FALSE(notice->IsActive()) << c.caller;

    c.save();
    // The notice is chosen within the save call, before any frame runs.
    EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaved) << c.caller;
    EXPECT_TRUE(engine::Exists(SaveManager::SlotPath(SaveManager::m_data->FileNo))) << c.caller;
    // Leaves the success notice on show, so the failure that follows has something to replace.
    Run(0.5f);
    ASSERT_TRUE(notice->IsActive()) << c.caller;

    {
      // The fault lasts until the closing brace, so it hits this save alone and the next caller
      // starts with working files.
      ScopedFileFault full_disk(FileStep::Write);
      c.save();
    }
    EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaveFailed) << c.caller << ": the failure was hidden";
    // Back at the first step straight away: the failure did not wait for the success notice to
    // finish.
    EXPECT_EQ(notice->TaskIndex, NoticeUI::Task::DropIn) << c.caller;
    Run(0.5f);
    EXPECT_EQ(game.active_scene(), "world") << c.caller;
    EXPECT_EQ(game.time().scale, 1) << c.caller << ": play stopped";
    EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaveFailed) << c.caller;
    // The replaced notice's object must be gone, not left showing under the new one.
    EXPECT_EQ(notice->object().children().size(), 1u) << c.caller << ": two notices on show";
  }
}

TEST_F(MenuScene, AFailedFirstSaveNeverShowsTheSaveNotice) {
  {
    // Fails on opening the file, an earlier step than the write fault used above.
    ScopedFileFault cannot_open(FileStep::Open);
    EXPECT_FALSE(EditCanvas::SaveWithNotice(game, notice));
  }
  EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaveFailed);
  Run(kFrame);
  SaveData::GameMode = 0;  // free play has nothing to save
  // Long enough for the failure notice to finish, so no notice on show could hold back a new one.
  Run(3);
  EXPECT_FALSE(EditCanvas::SaveWithNotice(game, notice));
  // The old index is still there, which shows that free play put up no notice, neither saved nor
  // failed.
  EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaveFailed);
}

// ---- the notice banner

TEST_F(MenuScene, ANoticeDropsInHoldsTwoSecondsAndGoesBackWhileASecondIsDropped) {
  notice->OnDispUI(EditCanvas::kNoticeSaved);
  auto* rect = notice->rt.get();
  ASSERT_NE(rect, nullptr);
  EXPECT_FLOAT_EQ(rect->anchored_position.y, 400) << "starts hidden above the top";
  // The drop from 400 to 250 is over within 0.3 s, and the hold has begun.
  Run(0.3f);
  EXPECT_EQ(notice->TaskIndex, NoticeUI::Task::Hold);
  EXPECT_FLOAT_EQ(rect->anchored_position.y, 250);
  notice->OnDispUI(EditCanvas::kNoticeSaveFailed);  // a plain second notice waits for nobody
  EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaved);
  // 2.1 s in, still holding. The next two steps reach 2.4 s, on its way back, and 2.7 s, finished.
  Run(1.8f);
  EXPECT_EQ(notice->TaskIndex, NoticeUI::Task::Hold) << "held for two seconds";
  Run(0.3f);
  EXPECT_EQ(notice->TaskIndex, NoticeUI::Task::GoBack);
  Run(0.3f);
  EXPECT_EQ(notice->TaskIndex, NoticeUI::Task::Idle);
  EXPECT_FALSE(notice->IsActive());
  // The banner's object is removed at the end, so notices don't pile up under their parent.
  EXPECT_TRUE(notice->object().children().empty());
}

TEST_F(MenuScene, AnUrgentNoticeReplacesTheOneOnShowFromTheTop) {
  notice->OnDispUI(EditCanvas::kNoticeSaved);
  // One second in, the first notice is in its hold at 250, so a height of 400 below proves a fresh
  // start.
  Run(1);
  notice->OnDispUrgent(EditCanvas::kNoticeSaveFailed);
  EXPECT_EQ(notice->UIIndex, EditCanvas::kNoticeSaveFailed);
  EXPECT_EQ(notice->TaskIndex, NoticeUI::Task::DropIn);
  EXPECT_FLOAT_EQ(notice->rt->anchored_position.y, 400);
  Run(kFrame);
  ASSERT_EQ(notice->object().children().size(), 1u);
  EXPECT_EQ(notice->object().children().front()->name(), "SaveFailedNotice(Clone)");
  // Counted from the replacement, the 2.7 s a whole notice needs. Had it taken over the old
  // timing, it would have ended sooner.
  Run(2.7f);
  EXPECT_FALSE(notice->IsActive()) << "the replacement runs its own full course";
}

// ---- pause

TEST_F(MenuScene, EscapeHeldForManyFramesPausesOnce) {
  // Old lines are dropped, so the count below covers this key press alone.
  engine::ClearRecentLogLines();
  // One press with no release: the key stays down for the half second that follows, about thirty
  // frames.
  input->HandleEvent(engine::input::KeyEvent{engine::input::Key::Escape, true});
  Run(0.5f);
  EXPECT_TRUE(menu->PauseCanvas->active_self());
  EXPECT_EQ(game.time().scale, 0);
  const auto& lines = engine::RecentLogLines();
  // Pausing logs one line, so counting it reveals repeated pauses that the canvas and time scale
  // alone would not show.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("游戏中暂停") != std::string::npos; }),
            1);
  // Escape is released first, so the held key plays no part in the resume that follows.
  input->HandleEvent(engine::input::KeyEvent{engine::input::Key::Escape, false});
  Run(kFrame);
  input->SetButton("win_A", true);  // the pad's A resumes
  Run(2 * kFrame);
  EXPECT_FALSE(menu->PauseCanvas->active_self());
  EXPECT_EQ(game.time().scale, 1);
}

// ---- settings

TEST(CullDistances, GraphicsLevelsScaleTheNearViewAndTheFarViewReplacesThem) {
  // Level 1 is the base, and an unknown level such as 7 is treated like it. Level 0 multiplies
  // most distances by 0.8, so 48 becomes 38.4, and level 2 doubles them to 96. Layer 29 has its
  // own values of 8, 16 and 24. The far view gives the same distances at any level tried.
  const struct {
    bool far_view;
    int level;
    float layer0, layer14, layer22, layer29;
    int shadows, bones;
  } cases[] = {
      {false, 1, 48, 240, 24, 16, static_cast<int>(engine::ShadowQuality::Medium), 2},
      {false, 7, 48, 240, 24, 16, static_cast<int>(engine::ShadowQuality::Medium), 2},
      {false, 0, 38.4f, 192, 19.2f, 8, static_cast<int>(engine::ShadowQuality::Low), 2},
      {false, 2, 96, 480, 48, 24, static_cast<int>(engine::ShadowQuality::High), 4},
      {true, 0, 240, 240, 64, 48, 0, 0},
      {true, 2, 240, 240, 64, 48, 0, 0},
  };
  for (const auto& c : cases) {
    const RenderQuality q = EditCanvas::QualityFor(c.far_view, c.level);
    const auto where = testing::Message() << "far " << c.far_view << " level " << c.level;
    EXPECT_FLOAT_EQ(q.cull_distances[0], c.layer0) << where;
    EXPECT_FLOAT_EQ(q.cull_distances[14], c.layer14) << where;
    EXPECT_FLOAT_EQ(q.cull_distances[22], c.layer22) << where;
    EXPECT_FLOAT_EQ(q.cull_distances[29], c.layer29) << where;
    EXPECT_EQ(q.shadow_resolution, c.shadows) << where << " (0 keeps the last near view's)";
    EXPECT_EQ(q.bones_per_vertex, c.bones) << where;
  }
  const RenderQuality near = EditCanvas::QualityFor(false, 1);
  // The whole base table, one distance for each layer, so a change to a layer the rows above don't
  // sample is caught as well.
  const float table[] = {48, 48,  48, 48, 48, 48, 48, 48, 96, 96, 48, 48, 80, 80, 240, 64,
                         32, 240, 32, 48, 18, 32, 24, 64, 48, 12, 24, 24, 18, 16, 16,  240};
  for (int layer = 0; layer < RenderQuality::kLayers; ++layer)
    EXPECT_FLOAT_EQ(near.cull_distances[static_cast<size_t>(layer)], table[layer]) << "layer " << layer;
}

TEST_F(MenuScene, TheFarViewToggleReachesTheCameraAndKeepsTheNearViewsSkinWeights) {
  SaveData::GraphicsNo = 2;
  menu->SetCullDistance(false);
  // Layer 14 at level 2 is twice the base 240.
  EXPECT_FLOAT_EQ(camera->layer_cull_distances[14], 480);
  EXPECT_EQ(EditCanvas::BonesPerVertex, 4);
  menu->SetCullDistance(true);
  EXPECT_FLOAT_EQ(camera->layer_cull_distances[14], 240);
  EXPECT_FLOAT_EQ(camera->layer_cull_distances[25], 12);
  EXPECT_FLOAT_EQ(EditCanvas::LodBias, 2);
  // The far view reports 0 bones, meaning no change, so the 4 set by the near view stays in force.
  EXPECT_EQ(EditCanvas::BonesPerVertex, 4);
  SaveData::GraphicsNo = 1;
  menu->SetCullDistance(false);
  // Going back to the near view at level 1 does write the value again.
  EXPECT_EQ(EditCanvas::BonesPerVertex, 2);
}

// Hats cycle through 8 to 20, body accessories through 21 to 23 and glasses through 0 to 7. A hat
// or body number below its range just steps up by one.
TEST(LookButtons, EachNumberCyclesWithinItsRange) {
  const struct {
    const char* what;
    std::function<int(int)> next;
    // As many steps as the range has numbers must end where it began: 13 for hats, 3 for body
    // accessories and 8 for glasses.
    int from, steps, expect;
  } cases[] = {
      {"hat after the last", EditCanvas::NextHat, 20, 1, 8},
      {"hat round the range", EditCanvas::NextHat, 8, 13, 8},
      {"hat below the range steps up", EditCanvas::NextHat, 0, 1, 1},
      {"body after the last", EditCanvas::NextBodyAccessory, 23, 1, 21},
      {"body round the range", EditCanvas::NextBodyAccessory, 21, 3, 21},
      {"body below the range steps up", EditCanvas::NextBodyAccessory, 0, 1, 1},
      {"glasses after the last", EditCanvas::NextGlasses, 7, 1, 0},
      {"glasses round the range", EditCanvas::NextGlasses, 0, 8, 0},
      {"female hair", [](int h) { return EditCanvas::NextHair(h, 0); }, 31, 1, 0},
      {"female hair keeps going", [](int h) { return EditCanvas::NextHair(h, 0); }, 6, 1, 7},
      {"male hair", [](int h) { return EditCanvas::NextHair(h, 1); }, 6, 1, 0},
  };
  for (const auto& c : cases) {
    int n = c.from;
    for (int i = 0; i < c.steps; ++i) n = c.next(n);
    EXPECT_EQ(n, c.expect) << c.what;
  }
}

TEST_F(MenuScene, TheWeatherButtonStepsThroughFiveForecasts) {
  engine::Object& sky = game.Create("WeatherSystem");
  auto& weather = sky.AddComponent<engine::WeatherSystem>();
  // The button reaches the weather through this static pointer, not through the scene.
  VariableMgr::weatherScript = &weather;
  Run(kFrame);
  EditCanvas::weatherNo = 0;
  // Five codes and then the first again: the sixth press wraps round.
  const int codes[] = {8, 11, 12, 1, 3, 8};
  for (int code : codes) {
    menu->OnWeather();
    EXPECT_EQ(weather.forecast(), code) << "weather number " << EditCanvas::weatherNo;
  }
  // The weather object goes away with this test's game, so the static must not keep pointing at
  // it.
  VariableMgr::weatherScript = nullptr;
}

}  // namespace

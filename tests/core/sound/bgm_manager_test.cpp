/*
 * Plays tunes through the music player in simulated frames and reads the volume and playing state
 * of its two sources, which take turns so that one fades out while the other fades in. The fixture
 * loads a first scene that places the player, and the tests keep a pointer to it, even across a
 * scene change. Most expected volumes follow from a linear fade of two seconds, sampled part of
 * the way through. The music and effects switches are global SaveData flags, set directly by the
 * tests.
 */
#include "core/sound/bgm_manager.h"

#include "core/sound/baked_sounds.h"
#include "engine/scene/object.h"
#include "sound_scene.h"

namespace {

using engine::audio::AudioSource;

constexpr const char* kBreak = "CR_Afternoon-Tea-Short_Loop";
constexpr const char* kLesson = "CR_Afternoon Tea - FULL_Loop";
constexpr const char* kLunch = "CR2_First_Date_FULL_Loop";
constexpr float kFrame = 0.1f;

// A first scene places the music player; a second one carries another copy.
class MusicPlayer : public SoundScene {
 protected:
  MusicPlayer() {
    game.RegisterScene("title", [this](engine::Game& g) { AddMusicPlayer(g.Create("BgmManager"), audio); });
    // The same object is built here again, so loading this scene creates the duplicate that must
    // give way to the surviving player.
    game.RegisterScene("school", [this](engine::Game& g) { AddMusicPlayer(g.Create("BgmManager"), audio); });
    game.LoadSceneNow("title");
    player = game.Find("BgmManager")->GetComponent<BgmManager>();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) game.Frame(kFrame);
  }
  AudioSource& Music(int i) const { return *player->AudioSources.at(i); }

  BgmManager* player;
};

TEST_F(MusicPlayer, IsMadeWithTwoSilentLoopingSourcesEveryTuneAndEars) {
  ASSERT_EQ(player->AudioSources.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Music(i).volume, 0);
    EXPECT_TRUE(Music(i).loop);
    EXPECT_FALSE(Music(i).is_playing());
  }
  EXPECT_EQ(player->AudioClipDict.size(), 7u);
  EXPECT_TRUE(player->AudioClipDict.contains(kLesson));
  EXPECT_TRUE(player->AudioClipDict.contains("ToTS_Dance with Death_Full"));
  EXPECT_NE(player->object().GetComponent<engine::audio::AudioListener>(), nullptr);
  EXPECT_EQ(BgmManager::Instance(game), player);
}

TEST_F(MusicPlayer, CrossFadesFromTheOldClipToTheNewOverTheFadeTime) {
  player->Play(kBreak);
  EXPECT_TRUE(Logged(std::string("Play=") + kBreak));
  Run(1);
  EXPECT_NEAR(Music(0).volume, 0.5f, 0.03f);
  // With the second already run this makes 2.2 s, past the 2 s fade, so the volume must be exactly
  // 1.
  Run(1.2f);
  EXPECT_EQ(Music(0).volume, 1);

  player->Play(kLesson);
  Run(1);
  EXPECT_NEAR(Music(0).volume, 0.5f, 0.03f);
  EXPECT_NEAR(Music(1).volume, 0.5f, 0.03f);
  Run(1.2f);
  EXPECT_EQ(Music(0).volume, 0);
  EXPECT_FALSE(Music(0).is_playing());
  EXPECT_EQ(Music(1).volume, 1);
  EXPECT_EQ(player->current_clip(), kLesson);
}

TEST_F(MusicPlayer, WithNoOverlapTheNewClipWaitsForTheOldToFade) {
  // A ratio of 0 puts the whole fade-out before the fade-in instead of running both together.
  player->CrossFadeRatio = 0;
  player->Play(kBreak);
  Run(2.2f);
  player->Play(kLesson);
  Run(1);
  EXPECT_FALSE(Music(1).is_playing());
  EXPECT_EQ(Music(1).volume, 0);
  // Three seconds after Play, 2 s went on the old clip and 1 s on the new, hence about 0.5. The
  // wider tolerance allows for frame steps at the handover.
  Run(2);
  EXPECT_TRUE(Music(1).is_playing());
  EXPECT_NEAR(Music(1).volume, 0.5f, 0.06f);
}

TEST_F(MusicPlayer, ASecondPlayWithinTheFadeTurnsBackFromThePartialVolume) {
  player->Play(kBreak);
  Run(1);
  player->Play(kLesson);
  // A fade-out takes the full 2 s from whatever volume it starts at: a quarter of the way down
  // from 0.5 is 0.375, while the new clip has risen to 0.25.
  Run(0.5f);
  // The first clip fades out from 0.5 and no longer rises; the second comes in from 0.
  EXPECT_NEAR(Music(0).volume, 0.375f, 0.03f);
  EXPECT_NEAR(Music(1).volume, 0.25f, 0.03f);
  player->Play(kLunch);  // back on the first source, from where it now is
  EXPECT_EQ(player->current_clip(), kLunch);
  const float start = Music(0).volume;
  Run(1);
  // Half the fade covers half the remaining distance: from 0.375 that is 0.375 + 0.625 / 2, about
  // 0.69.
  EXPECT_NEAR(Music(0).volume, start + (1 - start) / 2, 0.03f);
}

TEST_F(MusicPlayer, PlayingTheCurrentClipAgainChangesNothingEvenAfterStop) {
  player->Play(kBreak);
  Run(2.2f);
  player->Play(kBreak);
  EXPECT_TRUE(Logged(std::string("No Play") + kBreak));
  EXPECT_EQ(Music(0).volume, 1);

  player->Stop();
  Run(1);
  // Without this the "No Play" line logged earlier would satisfy the next check.
  engine::ClearRecentLogLines();
  player->Play(kBreak);
  EXPECT_TRUE(Logged(std::string("No Play") + kBreak));
  // The refused Play must not interrupt the fade-out, which ends 2 s after Stop.
  Run(1.2f);
  EXPECT_EQ(Music(0).volume, 0);
  EXPECT_FALSE(Music(0).is_playing());
  EXPECT_EQ(player->current_clip(), kBreak);  // still current, though silent
}

TEST_F(MusicPlayer, AnUnknownClipOrMusicSwitchedOffLeavesTheMusicAlone) {
  player->Play("Elevator");
  EXPECT_TRUE(Logged("BGM名[Elevator]が見つかりません。"));
  SaveData::bBgmOffFlag = true;
  player->Play(kBreak);
  EXPECT_TRUE(player->current_clip().empty());
  EXPECT_FALSE(Music(0).is_playing());
}

TEST_F(MusicPlayer, StopImmediatelyEndsBothFadesAndForgetsTheCurrentSource) {
  player->Play(kBreak);
  Run(2.2f);
  player->Play(kLesson);
  Run(0.5f);
  SaveData::bBgmOffFlag = true;  // stopping still works with music off
  player->StopImmediately();
  // Stopping leaves the volumes where the fades had brought them. If either fade were still
  // running, its volume would differ a second later.
  const float left[] = {Music(0).volume, Music(1).volume};
  Run(1);
  EXPECT_FALSE(Music(0).is_playing());
  EXPECT_FALSE(Music(1).is_playing());
  EXPECT_EQ(Music(0).volume, left[0]);
  EXPECT_EQ(Music(1).volume, left[1]);
  EXPECT_EQ(player->CurrentAudioSource, nullptr);
}

TEST_F(MusicPlayer, FadesStandStillWhileTimeIsStopped) {
  player->Play(kBreak);
  Run(1);
  // Frames still run at scale 0, so a held volume shows that fades follow scaled game time.
  game.time().scale = 0;
  const float held = Music(0).volume;
  Run(1);
  EXPECT_EQ(Music(0).volume, held);
}

TEST_F(MusicPlayer, SurvivesSceneLoadsAndALaterCopyRemovesItself) {
  player->Play(kBreak);
  Run(2.2f);
  game.LoadScene("school");
  Run(0.5f);
  // The count shows the school's copy is gone, and the next check that the one left is the
  // original, not the newcomer.
  ASSERT_EQ(game.FindObjectsOfType<BgmManager>().size(), 1u);
  EXPECT_EQ(game.FindObjectOfType<BgmManager>(), player);
  EXPECT_TRUE(Music(0).is_playing());
  EXPECT_EQ(Music(0).volume, 1);
}

TEST_F(MusicPlayer, InterfaceSoundsPlayUnlessEffectsAreOff) {
  player->Se(1);
  SaveData::bSeOffFlag = true;
  player->Se(2);
  SaveData::bSeOffFlag = false;
  // Effects are on again here, so the silence comes from the number 9 having no sound.
  player->Se(9);
  EXPECT_EQ(Playing(), std::vector<std::string>{"ui1_confirm"});
}

TEST_F(MusicPlayer, DebugPanelListsEveryClipAndItsButtonsWork) {
  player->Play(kLunch);
  auto items = player->DebugPanel();
  // Four heading items, a button and a label for each of the 7 tunes, then two stop buttons: 20 in
  // all.
  ASSERT_EQ(items.size(), 4u + 2 * 7 + 2);
  EXPECT_EQ(items[0].rect, (BgmDebugItem::Rect{10, 10, 200, 150 + 25 * 7}));
  EXPECT_EQ(items[0].text, "BGM Manager(Debug Mode)");
  EXPECT_EQ(items[1].text, "Target Volume : 1.00");
  EXPECT_EQ(items[2].text, "Time to Fade : 2.00");
  EXPECT_EQ(items[3].text, "Crossfade Ratio : 1.00");
  // The map is ordered by name: the lunch tune is the second row.
  EXPECT_EQ(items[5].text, "[_] CR2_Beautiful_Day_FULL_Loop");
  EXPECT_EQ(items[7].text, std::string("[X] ") + kLunch);
  // Rows are 25 apart starting at 100, so the second row sits at 125.
  EXPECT_EQ(items[6].rect, (BgmDebugItem::Rect{20, 125, 40, 20}));
  EXPECT_EQ(items[7].rect, (BgmDebugItem::Rect{70, 125, 1000, 20}));
  // This refers into items, so it must be used before items is assigned again below.
  const auto& stop_now = items.back();
  EXPECT_EQ(stop_now.text, "Stop Immediately");
  EXPECT_EQ(stop_now.rect, (BgmDebugItem::Rect{20, 100 + 25 * 7 + 25, 180, 20}));

  items[4].on_press();  // Play on the first row
  EXPECT_EQ(player->current_clip(), "CR2_Beautiful_Day_FULL_Loop");
  stop_now.on_press();
  EXPECT_TRUE(player->current_clip().empty());

  player->AudioClipDict.clear();
  items = player->DebugPanel();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].text, "Audio clips not found.");
  player->DebugMode = false;
  EXPECT_TRUE(player->DebugPanel().empty());
}

// A plain test, because the fixture would already have placed a player.
TEST(BgmManagerInstance, SaysSoWhenThereIsNone) {
  engine::SetLogEcho(false);
  engine::Game game;
  engine::ClearRecentLogLines();
  EXPECT_EQ(BgmManager::Instance(game), nullptr);
  EXPECT_EQ(engine::RecentLogLines().back(), "BgmManageris nothing");
}

}  // namespace

/*
 * Asks the audio system for its voices after each call to learn which clip started, where and how
 * loud, instead of listening to output. The fixture names its clips after their use, so the choice
 * made can be read from the clip name of a voice. Gender, language and the effects switch are
 * statics of SaveData, which a test sets before the call and the base fixture puts back
 * afterwards.
 */
#include "core/sound/sound_mgr.h"

#include "core/sound/bgm_manager.h"
#include "core/sound/global_sound.h"
#include "engine/scene/object.h"
#include "sound_scene.h"

namespace {

class SoundMgrTest : public SoundScene {
 protected:
  SoundMgrTest() : sounds(game.Create("SoundMgr").AddComponent<SoundMgr>()) {
    sounds.Clip_chaimu = Clip("chaimu");
    sounds.Clip_door = Clip("door");
    // The order matters: the goodbye is read from entry 1 and the stop from entry 2.
    sounds.Clip_CatVoice = {Clip("cat follow"), Clip("cat bye"), Clip("cat stop")};
    sounds.Clip_go = Line("go female");
    sounds.Clip_go_boy = Line("go male");
    sounds.Clip_bye = Line("bye female");
    sounds.Clip_bye_boy = Line("bye male");
  }
  // Each name ends in its entry number, 0 to 4, so language 4 must give the last clip and "go male
  // 4" shows both the gender and the language that were used.
  static SoundMgr::VoiceLine Line(const std::string& name) {
    SoundMgr::VoiceLine line;
    for (int entry = 0; entry < 5; ++entry) line.push_back(Clip(name + " " + std::to_string(entry)));
    return line;
  }
  SoundMgr& sounds;
};

TEST_F(SoundMgrTest, EachSoundPlaysItsClipOnceWhereItHappens) {
  sounds.chaimu({5, 2, 9});
  sounds.CatVoiceByebye({0, 0, 0});
  const auto voices = audio->Voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].clip, "chaimu");
  EXPECT_EQ(voices[0].position, engine::Vec3(5, 2, 9));
  EXPECT_TRUE(voices[0].one_shot);
  EXPECT_EQ(voices[1].clip, "cat bye");
}

// The listener stands at the origin; one sound at a time is heard from further off.
TEST_F(SoundMgrTest, TheBellCarriesOverTheSchoolGroundsWhileADoorFadesWithin30) {
  game.Create("Ears").AddComponent<engine::audio::AudioListener>();
  const struct {
    void (SoundMgr::*play)(engine::Vec3);
    float distance;
    bool heard;
  } cases[] = {
      {&SoundMgr::chaimu, 140, true}, {&SoundMgr::chaimu, 160, false}, {&SoundMgr::door, 20, true},
      {&SoundMgr::door, 35, false},   {&SoundMgr::door, 1, true},
  };
  for (const auto& c : cases) {
    (sounds.*c.play)({0, 0, c.distance});
    // The gain is read after an update of zero seconds, so the tenth-of-a-second clip cannot run
    // out before it is looked at.
    audio->Update(game, 0);
    const auto voices = audio->Voices();
    // A sound out of reach passes either way, with no voice at all or with a voice of zero gain.
    const float gain = voices.empty() ? 0 : voices.back().gain;
    EXPECT_EQ(gain > 0, c.heard) << c.distance;
    // Without this a voice from one distance could be taken for the next case's.
    for (const auto& v : voices) audio->StopVoice(v.id);
  }
}

TEST_F(SoundMgrTest, VoiceLinesFollowGenderAndLanguageAndTheSeniorSpeaksInTheOtherVoice) {
  const struct {
    int gender, language;
    void (SoundMgr::*line)(engine::Vec3);
    const char* clip;
  } cases[] = {
      {0, 1, &SoundMgr::go, "go female 1"},    {1, 4, &SoundMgr::go, "go male 4"},
      {1, 1, &SoundMgr::go, "go male 1"},      {0, 4, &SoundMgr::go, "go female 4"},
      {0, 1, &SoundMgr::bye2, "bye male 1"},   {1, 1, &SoundMgr::bye2, "bye female 1"},
      {1, 4, &SoundMgr::bye2, "bye female 4"}, {0, 4, &SoundMgr::bye, "bye female 4"},
  };
  for (const auto& c : cases) {
    SaveData::GenderNo = c.gender;
    SaveData::LanguageNo = c.language;
    // Voices of the earlier cases are still there, so the count is compared with the one just
    // before the call and the newest voice is read from the back.
    const size_t before = audio->Voices().size();
    (sounds.*c.line)({0, 0, 0});
    ASSERT_EQ(audio->Voices().size(), before + 1);
    EXPECT_EQ(audio->Voices().back().clip, c.clip) << "gender " << c.gender << " language " << c.language;
  }
}

TEST_F(SoundMgrTest, WithEffectsSwitchedOffNothingPlays) {
  SaveData::bSeOffFlag = true;
  sounds.door({0, 0, 0});
  sounds.go({0, 0, 0});
  sounds.CatVoiceFollow({0, 0, 0});
  EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundMgrTest, AMissingClipOrEntryPlaysNothing) {
  sounds.gun({0, 0, 0});  // no clip set
  // Only the follow voice is left, so the stop voice's entry 2 lies past the end.
  sounds.Clip_CatVoice.resize(1);
  sounds.CatVoiceStop({0, 0, 0});
  SaveData::LanguageNo = 7;
  sounds.go({0, 0, 0});
  EXPECT_TRUE(Playing().empty());
}

class GlobalPlaySe : public SoundScene {};

TEST_F(GlobalPlaySe, WithoutAMusicPlayerPlaysAndReportsNothing) {
  engine::ClearRecentLogLines();
  Global::PlaySe(game, 2);
  EXPECT_TRUE(Playing().empty());
  EXPECT_TRUE(engine::RecentLogLines().empty());
}

TEST_F(GlobalPlaySe, PlaysTheInterfaceSoundOnTheMusicPlayersOwnSource) {
  engine::Object& holder = game.Create("BgmManager");
  holder.AddComponent<engine::audio::AudioSource>();
  auto& player = holder.AddComponent<BgmManager>();
  player.SeList = {Clip("select"), Clip("confirm"), Clip("save")};
  Global::PlaySe(game, 2);
  Global::PlaySe(1);  // reaches the same player through the one made last
  EXPECT_EQ(Playing(), (std::vector<std::string>{"save", "confirm"}));

  SaveData::bSeOffFlag = true;
  Global::PlaySe(game, 0);
  // The two earlier voices remain; a third would mean that "select" had played despite the switch.
  EXPECT_EQ(Playing().size(), 2u);
}

}  // namespace

/*
 * Builds gameplay scenes, by hand once and through GameplayScene elsewhere, and checks what the
 * registry takes from the save record and the tables, and what VariableMgr::Save writes back.
 * Mode, record and registry are static and outlive a scene. So StoryScene is declared ahead of the
 * scene: its record has to exist when the scene loads, and its destructor then puts the mode back
 * to 0 and drops the record.
 */
#include "core/registry/variable_mgr.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "core/gameplay_scene.h"

namespace {

using testing_scene::GameplayScene;

// Story play with a record whose play time is 10 minutes.
struct StoryScene {
  StoryScene() {
    SaveData::GameMode = 1;
    SaveManager::m_data = std::make_unique<KorvaneSaveData>();
    SaveManager::m_data->PlayTime = 10;
    SaveManager::m_data->Position = {1, 2, 3};
    SaveManager::m_data->Rotation = engine::AngleAxis(90, engine::kUp);
    SaveManager::m_data->WeaponNo = 5;
  }
  ~StoryScene() {
    SaveData::GameMode = 0;
    SaveManager::m_data.reset();
  }
};

TEST(Registry, FillsBeforeAnyOtherCreationStepAndTakesTheStoryRecord) {
  StoryScene story;
  // Built before the registry, so only the fill's Order puts it first.
  struct Probe final : engine::Component {
    // Filled in during OnCreate, because a check made after the load could not tell whether the
    // registry was ready that early.
    bool saw_registry = false;
    engine::Vec3 player_at{0};
    void OnCreate() override {
      saw_registry = VariableMgr::gameMgr && VariableMgr::weatherScript && VariableMgr::PlayerScript;
      player_at = VariableMgr::PlayerObj->transform().position();
    }
  };
  engine::Game game;
  Probe* probe = nullptr;
  // Put together by hand, since the probe has to be created ahead of the registry and everything
  // the registry looks up.
  game.RegisterScene("gameplay", [&](engine::Game& g) {
    probe = &g.Create("probe").AddComponent<Probe>();
    GameplayScene::Options options;
    g.Create("Player").SetTag("Player");
    g.Find("Player")->AddComponent<TPSPlayer>();
    g.Create("WeatherSystem").AddComponent<engine::WeatherSystem>().SetClock(options.start_hour, 0);
    g.Create("GameMgr").AddComponent<GameMgr>();
    g.Create("Registry").AddComponent<VariableMgr>();
  });
  engine::SetLogEcho(false);
  // The creation steps have run by the time this returns, so the probe can be read without a
  // frame.
  game.LoadSceneNow("gameplay");
  EXPECT_TRUE(probe->saw_registry);
  EXPECT_EQ(probe->player_at, engine::Vec3(1, 2, 3));
  EXPECT_EQ(VariableMgr::PlayTime, 10);
  EXPECT_EQ(SaveData::WeponNo, 5);
}

TEST(Registry, ADamagedStoryRecordStartsThePlayerAsANewGameWould) {
  StoryScene story;
  KorvaneSaveData& record = *SaveManager::m_data;
  // One component that is not a number is enough to refuse the whole rotation.
  record.Rotation = {std::nanf(""), 0, 1, 0};
  record.WeaponNo = 99;
  GameplayScene scene;
  EXPECT_EQ(scene.player().transform().rotation(), new_game::kRotation);
  EXPECT_EQ(SaveData::WeponNo, 0);

  // These zeros are finite but have no length, so a test for finite values alone would let them
  // through. The weapon numbers 99 and -3 try both ends of the range.
  record.Rotation = {0, 0, 0, 0};
  record.WeaponNo = -3;
  GameplayScene again;
  EXPECT_EQ(again.player().transform().rotation(), new_game::kRotation);
  EXPECT_EQ(SaveData::WeponNo, 0);
}

TEST(Registry, LoadsEveryCharacterRecordAndClearsTheirFlags) {
  // Every flag starts as true, so the load has to clear the first 107 itself, and slot 120 shows
  // where it stops.
  VariableMgr::StudentCreateFlag.fill(true);
  GameplayScene scene;
  const auto& list = VariableMgr::StudentDataList;
  std::set<std::string> names;
  int teachers = 0;
  for (int i = 0; i < 107; ++i) {
    const StudentData& d = list[static_cast<size_t>(i)];
    EXPECT_FALSE(d.Name.empty()) << i;
    names.insert(d.Name);
    EXPECT_FALSE(VariableMgr::StudentCreateFlag[static_cast<size_t>(i)]) << i;
    if (d.GenderNo == 2) ++teachers;
    if (i < 101) {
      EXPECT_GE(d.ClassNo, 0);
      EXPECT_LE(d.ClassNo, 5);
    }
  }
  // The set drops repeats, so two characters sharing a name would leave it at 106.
  EXPECT_EQ(names.size(), 107u) << "every character has a name of their own";
  EXPECT_EQ(teachers, 6);
  for (int seat : {86, 95, 98}) EXPECT_EQ(list[static_cast<size_t>(seat)].GenderNo, 1) << seat;
  for (int seat : {88, 99}) EXPECT_EQ(list[static_cast<size_t>(seat)].GenderNo, 0) << seat;
  EXPECT_TRUE(list[107].Name.empty());
  EXPECT_TRUE(VariableMgr::StudentCreateFlag[120]) << "slots past the table are left alone";

  // Slots run from 0 to 106, so 107 is one past the end; the next two have a letter after the
  // number and no space before it.
  EXPECT_FALSE(resources::LoadStudentData("DATA/StudentData 107"));
  EXPECT_FALSE(resources::LoadStudentData("DATA/StudentData 5x"));
  EXPECT_FALSE(resources::LoadStudentData("DATA/StudentData5"));
  EXPECT_EQ(resources::LoadStudentData("DATA/StudentData 42")->Name, list[42].Name);
}

// The first three masks differ in one bit, 15, 26 or 27, and share 19, 17 and 13; the map mask
// leaves out 19 as well.
TEST(Registry, LayerMasksComeFromTheLayerTable) {
  EXPECT_EQ(VariableMgr::LayerMaskEnemy, (1 << 15) | (1 << 19) | (1 << 17) | (1 << 13));
  EXPECT_EQ(VariableMgr::LayerMaskPlayer, (1 << 26) | (1 << 19) | (1 << 17) | (1 << 13));
  EXPECT_EQ(VariableMgr::LayerMaskShitai, (1 << 27) | (1 << 19) | (1 << 17) | (1 << 13));
  EXPECT_EQ(VariableMgr::LayerMaskMap, (1 << 17) | (1 << 13));
}

// The stored time is the loaded 10 plus the whole minutes since the scene began: 150 s gives 10 +
// 2. If a save also raised the registry's own PlayTime, the save at 61 s would make it 11 and the
// one at 150 s would store 13.
TEST(Registry, SavedPlayTimeCountsTheMinutesOfThisSceneOnce) {
  StoryScene story;
  GameplayScene scene;
  const struct {
    float seconds_in_scene;
    int play_time;
  } saves[] = {{59, 10}, {61, 11}, {150, 12}, {200, 13}};
  for (const auto& s : saves) {
    while (VariableMgr::timecount < s.seconds_in_scene) scene.game.Frame(0.1f);
    EXPECT_TRUE(VariableMgr::Save(scene.game));
    EXPECT_EQ(SaveManager::m_data->PlayTime, s.play_time) << s.seconds_in_scene;
  }
  EXPECT_EQ(VariableMgr::PlayTime, 10);

  const float before = VariableMgr::timecount;
  scene.game.time().scale = 0;
  scene.Run(5, 0.1f);
  EXPECT_EQ(VariableMgr::timecount, before) << "paused time does not count";
}

TEST(Registry, SaveStoresThePeopleTheClockAndTheLooks) {
  StoryScene story;
  GameplayScene scene({.start_hour = 11, .start_minute = 7});
  auto person = [&](const char* tag, engine::Vec3 at) -> engine::Object& {
    engine::Object& o = scene.game.Create(tag);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    return o;
  };
  auto& girl = person("Enemy", {1, 0, 0}).AddComponent<GirlAI>();
  girl.m_Index = 5;
  girl.weapon_no = 3;
  person("Enemy", {2, 0, 0}).AddComponent<SenseiAI>().m_Index = 101;
  // Save writes this position over the girl's in slot 5, while her weapon number stays in
  // StudentWeapon.
  person("doll", {9, 0, 0}).AddComponent<DollObj>().No = 5;  // the same slot as the girl
  scene.player().transform().SetPosition({4, 5, 6});
  SaveData::HatNo_Male = 12;
  // Set after the scene is built, because loading puts the record's weapon, 5, into SaveData.
  SaveData::WeponNo = 7;

  ASSERT_TRUE(VariableMgr::Save(scene.game));
  const KorvaneSaveData& record = *SaveManager::m_data;
  EXPECT_EQ(record.Position, engine::Vec3(4, 5, 6));
  EXPECT_EQ(record.StudentPos[5], engine::Vec3(9, 0, 0)) << "the corpse is written last";
  EXPECT_EQ(record.StudentWeapon[5], 3);
  EXPECT_EQ(record.StudentPos[101], engine::Vec3(2, 0, 0));
  EXPECT_EQ(record.DayHour, 11);
  EXPECT_EQ(record.DayMinute, 7);
  EXPECT_EQ(record.Male_AccHeadNo, 12);
  EXPECT_EQ(record.WeaponNo, 7);
}

TEST(Registry, FreePlaySavesNothingAndTakesAFreshRecordsPose) {
  SaveData::GameMode = 0;
  GameplayScene scene;
  ASSERT_TRUE(SaveManager::m_data);
  EXPECT_EQ(scene.player().transform().position(), SaveManager::m_data->Position);
  // Neither the record's 4 nor the 70 seconds may lead to a write: a counted minute would show as
  // a changed number.
  SaveManager::m_data->PlayTime = 4;
  scene.Run(70, 0.1f);
  EXPECT_FALSE(VariableMgr::Save(scene.game));
  EXPECT_EQ(SaveManager::m_data->PlayTime, 4);
  // No StoryScene cleans up here, so the record is dropped by hand before the next test.
  SaveManager::m_data.reset();
}

}  // namespace

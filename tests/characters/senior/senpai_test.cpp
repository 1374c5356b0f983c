/*
 * Steers the senior by writing the clock's static hour, running the scene briefly and reading back
 * its state, target spot and sitting flag. SeniorScene lists the spots, then adds the node machine
 * and the senior, and starts at hour 7, before any route. The costume test instead uses the plain
 * gameplay scene, sets the static save fields and body stock before building it, and puts them
 * back at the end.
 */
#include <gtest/gtest.h>

#include "../../core/gameplay_scene.h"
#include "characters/ai/ai_engine.h"
#include "core/clock/weather_clock_disp.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "player/body/player_model.h"

namespace {

using State = SenpaiAI::StateTypeSenpai;

// Bodies named by gender and costume number, and nothing else.
std::vector<engine::Template> Bodies(const std::string& kind) {
  std::vector<engine::Template> list;
  // Nineteen entries, 0 to 18, each named after its own index, so the name of the body shown tells
  // both the gender list and the costume number it was taken from.
  for (int i = 0; i < 19; ++i)
    list.push_back({kind + std::to_string(i), engine::Vec3{0}, engine::kIdentity, [](engine::Object&) {}});
  return list;
}

// The gameplay scene with the senior's four spots and the senior on its node machine.
struct SeniorScene : testing_scene::GameplayScene {
  SenpaiAI* senior = nullptr;
  AIEngine* engine = nullptr;

  SeniorScene() {
    // The spots must be listed before At(7) first runs the senior. They stand 10 apart, from x 0
    // to x 30, and their names let the tests tell which one is the target.
    for (int i = 0; i < 4; ++i) {
      engine::Object& spot = game.Create("Senpai" + std::to_string(i));
      spot.transform().SetPosition({10.f * static_cast<float>(i), 0, 0});
      VariableMgr::posmgr->SenpaiObjList.push_back(&spot);
    }
    engine::Object& o = game.Create("Senpai");
    o.SetTag("Senpai");
    engine = &o.AddComponent<AIEngine>();
    senior = &o.AddComponent<SenpaiAI>();
    At(7);
  }
  // The hour is static and outlives the scene, so it is put back to 0 for the next test.
  ~SeniorScene() { WeatherClock_Disp::Hour = 0; }

  void At(int hour) {
    // The hour is written before the scene runs, so the senior sees it within the 0.1 s that
    // follow.
    WeatherClock_Disp::Hour = hour;
    Run(0.1f);
  }
  engine::Object* Target() const { return engine->targetObj.get(); }
};

}  // namespace

TEST(Senior, KeepsItsRouteByTheHour) {
  SeniorScene scene;
  EXPECT_EQ(scene.senior->GetState(), State::Normal) << "before 8 the senior has no route";
  // Hours 9 and 11 share a spot, as do 13 and 16, so a state lasts until the next change. The last
  // row goes back to 8 to show that the hour decides, not the order of visits.
  const struct {
    int hour;
    State state;
    const char* spot;
  } route[] = {{8, State::GoFountain, "Senpai0"},     {9, State::GoSchoolEnter, "Senpai1"},
               {11, State::GoSchoolEnter, "Senpai1"}, {12, State::GoRooftop, "Senpai2"},
               {13, State::GoBike, "Senpai3"},        {16, State::GoBike, "Senpai3"},
               {8, State::GoFountain, "Senpai0"}};
  for (const auto& r : route) {
    scene.At(r.hour);
    EXPECT_EQ(scene.senior->GetState(), r.state) << r.hour;
    ASSERT_TRUE(scene.Target());
    EXPECT_EQ(scene.Target()->name(), r.spot) << r.hour;
  }
  // This relies on the table ending at hour 8: the senior is at the fountain again when the flag
  // is read.
  EXPECT_TRUE(scene.engine->bSit) << "the senior sits down at the fountain";
  scene.At(9);
  EXPECT_FALSE(scene.engine->bSit) << "and gets up for the school's entrance";
}

TEST(Senior, TalkStatesHoldAgainstTheRouteUntilTheyEnd) {
  SeniorScene scene;
  // Following is set at hour 7, before the route begins, and then has to survive each change of
  // route.
  scene.senior->State_FollowMe();
  for (int hour : {8, 9, 12, 13}) {
    scene.At(hour);
    EXPECT_EQ(scene.senior->GetState(), State::FollowMe) << hour;
    EXPECT_EQ(scene.engine->GetNode(), AIEngine::Node::Follow);
  }
  scene.senior->State_ByeBye();
  // The goodbye lasts about 5 s: still on at 4.9 s, over at 5.1 s. The hour is still 13 from the
  // loop, hence the bike.
  scene.Run(4.9f);
  EXPECT_EQ(scene.senior->GetState(), State::ByeBye);
  scene.Run(0.2f);
  EXPECT_EQ(scene.senior->GetState(), State::GoBike) << "back on the route once the goodbye is over";
}

TEST(Senior, IsOfTheOtherGenderInThatGendersCostume) {
  // Player gender 0 gives a boy in the male costume, so "Boy4"; gender 1 gives a girl in the
  // female costume, so "Girl6". The two numbers differ so that a mix-up shows.
  const struct {
    int player_gender, boy_costume, girl_costume;
    bool boy_senior;
  } cases[] = {{0, 4, 6, true}, {1, 4, 6, false}};
  for (const auto& c : cases) {
    SaveData::GenderNo = c.player_gender;
    SaveData::CostumeNo_Male = c.boy_costume;
    SaveData::CostumeNo_Female = c.girl_costume;
    PlayerModel::SetStock(Bodies("Girl"), Bodies("Boy"));
    testing_scene::GameplayScene scene;
    engine::Object& o = scene.game.Create("Senpai");
    auto& model = o.AddComponent<PlayerModel>();
    auto& senior = o.AddComponent<SenpaiAI>();
    // Two controllers told apart, so that the one of the senior's gender shows.
    senior.animboy = std::make_shared<engine::AnimatorController>(*SenpaiController());
    senior.animgirl = std::make_shared<engine::AnimatorController>(*SenpaiController());
    scene.Run(0.05f);
    ASSERT_TRUE(model.body());
    const std::string expected =
        c.boy_senior ? "Boy" + std::to_string(c.boy_costume) : "Girl" + std::to_string(c.girl_costume);
    EXPECT_EQ(model.body()->name(), expected + "(Clone)");
    ASSERT_TRUE(senior.anim);
    // The addresses are compared, since both controllers are copies of the same one and their
    // contents would not tell them apart.
    EXPECT_EQ(&senior.anim->controller(), (c.boy_senior ? senior.animboy : senior.animgirl).get());
  }
  // These fields and the body stock are static, so later tests would otherwise see this one's
  // values.
  SaveData::GenderNo = 0;
  SaveData::CostumeNo_Male = SaveData::CostumeNo_Female = 2;
  PlayerModel::SetStock({}, {});
}

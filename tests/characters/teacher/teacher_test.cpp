/*
 * Puts one teacher, character 101, in a scene at 10:20 and checks which state the timetable, a
 * greeting, a talk or the way home leaves it in. The tests steer it by writing the static
 * GameMgr::state and then running frames, so a phase change shows only after a Run. Calls such as
 * State_Talk answer at once with whether they were accepted.
 */
#include "../people_fixture.h"

namespace people_test {
namespace {

using State = SenseiAI::StateTypeSensei;
using Phase = GameMgr::State;

struct TeacherScene : PeopleScene {
  SenseiAI* teacher = nullptr;
  TeacherScene() : PeopleScene({.start_hour = 10, .start_minute = 20}) {
    GameMgr::state = Phase::Defalut;
    VariableMgr::StudentDataList[101].GenderNo = 2;
    engine::Object* o = Bring(101);
    teacher = o ? o->GetComponent<SenseiAI>() : nullptr;
  }
};

TEST(Teacher, TheTimetableByPhaseAndBreaksLeaveTheCurrentWalk) {
  TeacherScene scene;
  ASSERT_TRUE(scene.teacher);
  const struct {
    Phase phase;
    State state;
  } steps[] = {{Phase::Morning, State::GotoStaffRoom},
               {Phase::Break1, State::GotoStaffRoom},
               {Phase::Lesson1, State::GotoClassRoom},
               {Phase::HomeRoom, State::GotoClassRoom},
               {Phase::Lunch, State::Eat},
               {Phase::Club, State::GotoStaffRoom},
               {Phase::ReturnHome, State::GoHome}};
  // One teacher goes through the whole table, so each row starts from the state the row before
  // left. Break1 expects what Morning set.
  for (const auto& step : steps) {
    GameMgr::state = step.phase;
    scene.Run(1 / 60.f);
    EXPECT_EQ(scene.teacher->state, static_cast<int>(step.state)) << GameMgr::StateName(step.phase);
  }
}

TEST(Teacher, GreetingsAreTimedAndATalkWaitsForTheReset) {
  TeacherScene scene;
  SenseiAI& t = *scene.teacher;
  EXPECT_TRUE(t.State_Talk());
  EXPECT_FALSE(t.State_Talk());
  EXPECT_FALSE(t.State_Fight()) << "busy while talking";
  // The phase changes during the talk, yet five seconds later Talk still holds; only the greeting
  // below breaks it.
  GameMgr::state = Phase::Lesson1;
  scene.Run(5);
  EXPECT_EQ(t.state, static_cast<int>(State::Talk));
  EXPECT_TRUE(t.State_ToOhayou());
  scene.Run(4.1f);
  EXPECT_EQ(t.state, static_cast<int>(State::GotoClassRoom)) << "greeted, then back to the timetable";
  t.InitFlag();
  EXPECT_EQ(t.state, 0);
}

TEST(Teacher, ATeacherNearHomeLeavesAndIsPlacedByTheSavedPoseInStoryPlay) {
  TeacherScene scene;
  GameMgr::state = Phase::ReturnHome;
  // Already standing on its own home spot, it needs no walk and is gone within 0.1 seconds.
  scene.teacher->transform().SetPosition(scene.spots.AppearObj(101)->transform().position());
  scene.Run(0.1f);
  EXPECT_TRUE(scene.game.FindAllWithTag("Enemy").empty());
  EXPECT_TRUE(SaveManager::m_data->bStudentHomeFlag[101]);

  SaveData::GameMode = 1;
  // The pose must be saved before Bring, which places the character from it.
  SaveManager::m_data->StudentPos[101] = {3, 0, 4};
  engine::Object* again = scene.Bring(101);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->transform().position(), Vec3(3, 0, 4)) << "story play clears the home flag first";
  EXPECT_FALSE(SaveManager::m_data->bStudentHomeFlag[101]);
}

}  // namespace
}  // namespace people_test

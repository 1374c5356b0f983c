/*
 * Follows one student through the school day. StudentScene starts the clock at 10:20, fills in the
 * student's record and brings it into the scene; Step then sets the static phase, runs the scene
 * and returns the state the student has reached. Tests that need the student at a seat, club or
 * home move it there directly, so no walking time enters their timings.
 */
#include "people_fixture.h"

namespace people_test {
namespace {

using State = GirlAI::StateType;
using Phase = GameMgr::State;

struct StudentScene : PeopleScene {
  GirlAI* student = nullptr;
  // Mid-lesson, far from any bell; each test sets the phase it means.
  explicit StudentScene(int attend_no = 3, int slot = 30)
      : PeopleScene({.start_hour = 10, .start_minute = 20}) {
    GameMgr::state = Phase::Defalut;
    // The whole record is written before the student is brought in, since seat, home and club are
    // looked up for that student.
    StudentData& record = VariableMgr::StudentDataList[slot];
    record.GenderNo = 0;
    record.StudentNo = slot;
    record.ClassNo = 1;
    record.AttendNo = attend_no;
    record.ClubNo = 9;
    student = scene_student(slot);
  }
  GirlAI* scene_student(int slot) {
    engine::Object* o = Bring(slot);
    return o ? o->GetComponent<GirlAI>() : nullptr;
  }
  State Step(Phase phase, float seconds = 1 / 60.f) {
    // The phase is set before the run, so the default single step of 1/60 s is enough for the
    // student to act on it.
    GameMgr::state = phase;
    Run(seconds);
    return student->GetState();
  }
};

TEST(StudentDay, EachPhaseSendsTheStudentWhereItBelongs) {
  // The two Break1 rows differ only in attendance number: 3 keeps the Morning state, 6 goes to
  // class.
  const struct {
    Phase phase;
    int attend_no;
    State state;
  } cases[] = {
      {Phase::Morning, 3, State::Morning},   {Phase::Break1, 3, State::Morning},
      {Phase::Break1, 6, State::GotoClass},  {Phase::Lesson3, 3, State::GotoClass},
      {Phase::Lunch, 3, State::Eat},         {Phase::Club, 3, State::Club},
      {Phase::ReturnHome, 3, State::GoHome}, {Phase::HomeRoom, 3, State::Normal},
  };
  for (const auto& c : cases) {
    // A new student for each row, since a state left over from the last phase could hold against
    // the next.
    StudentScene scene(c.attend_no);
    ASSERT_TRUE(scene.student);
    EXPECT_EQ(scene.Step(c.phase), c.state) << GameMgr::StateName(c.phase) << " " << c.attend_no;
  }
}

TEST(StudentDay, TheBagGoesOnTheChairAtTheSeatAndComesBackOnTheWayHome) {
  StudentScene scene;
  StudentChair& chair = *scene.spots.GetSeatObj(30)->GetComponent<StudentChair>();
  scene.student->transform().SetPosition(scene.spots.GetSeatObj(30)->transform().position());
  scene.Step(Phase::Lesson1, 0.1f);
  EXPECT_TRUE(chair.IsBagDisp());
  EXPECT_EQ(scene.student->GetWeaponNo(), 0) << "the bag is put away at the desk";
  // With the bag on the chair, ReturnHome first gives HomeRoom. In the phase table the same phase
  // gives GoHome at once, because there the bag was never put down.
  EXPECT_EQ(scene.Step(Phase::ReturnHome), State::HomeRoom) << "back to the seat for the bag";
  scene.Run(0.1f);
  EXPECT_FALSE(chair.IsBagDisp());
  EXPECT_EQ(scene.student->GetState(), State::GoHome);
}

TEST(StudentDay, AStudentNearHomeLeavesTheSceneAndItsSlotCanBeFilledAgain) {
  StudentScene scene;
  scene.Step(Phase::ReturnHome);
  // A distance of 5 from the home spot already counts as being home.
  scene.student->transform().SetPosition(scene.spots.AppearObj(30)->transform().position() + Vec3{5, 0, 0});
  // This run removes the student, so scene.student must not be used after it.
  scene.Run(0.05f);
  EXPECT_TRUE(scene.game.FindAllWithTag("Enemy").empty());
  EXPECT_TRUE(SaveManager::m_data->bStudentHomeFlag[30]);
  EXPECT_FALSE(VariableMgr::StudentCreateFlag[30]);
}

TEST(StudentDay, BusyStudentsIgnoreThePhaseAndTimedStatesReturnToNormal) {
  StudentScene scene;
  GirlAI& s = *scene.student;
  EXPECT_TRUE(s.State_Talk());
  // The return value tells whether the change was accepted; a student already talking refuses a
  // second talk.
  EXPECT_FALSE(s.State_Talk());
  EXPECT_EQ(scene.Step(Phase::Lunch), State::Talk) << "talking outlasts the bell";
  EXPECT_TRUE(s.State_FollowMe());
  EXPECT_FALSE(s.State_CameraPose()) << "no pose while following";
  EXPECT_TRUE(s.State_ByeBye());
  // The goodbye lasts about 4 s: still on at 3.9 s, over at 4.1 s.
  scene.Run(3.9f);
  EXPECT_EQ(s.GetState(), State::ByeBye);
  scene.Run(0.2f);
  EXPECT_EQ(s.GetState(), State::GotoClass) << "back to normal, and the clock's lesson takes over";
  EXPECT_TRUE(s.State_Stop());
  EXPECT_EQ(scene.Step(Phase::Club, 2), State::Stop) << "a stopped student keeps standing";
}

TEST(StudentDay, AStudentArrivingAtAClubWithACostumeChangesIntoIt) {
  StudentScene scene;  // karate: costume 11
  GirlAI& s = *scene.student;
  const int before = SaveManager::m_data->StudentCostumeFemale[30];
  s.ChangeCostume(before);
  EXPECT_FALSE(s.IsInvoking()) << "the costume already worn is no change";
  // Standing at its club spot, the student has arrived as soon as the Club phase begins, so 0.2 s
  // covers the change.
  s.transform().SetPosition(s.ClubObj->transform().position());
  scene.Step(Phase::Club, 0.2f);
  EXPECT_EQ(SaveManager::m_data->StudentCostumeFemale[30], GirlAI::ClubCostume(9));
  EXPECT_EQ(GirlAI::ClubCostume(9), 11);
  EXPECT_EQ(GirlAI::ClubCostume(3), GirlAI::kNoClubCostume);
  EXPECT_EQ(GirlAI::ClubCostume(12), GirlAI::kNoClubCostume);
}

}  // namespace
}  // namespace people_test

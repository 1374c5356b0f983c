// A student's frame: home, reactions, the schedule by phase, then the work of its state.
// The reactions themselves are in girl_ai_react.cpp.
#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "characters/body/hand_items.h"
#include "characters/people.h"
#include "characters/police_mgr.h"
#include "characters/spots/student_chair.h"
#include "characters/student/girl_ai.h"
#include "characters/student/record_access.h"
#include "core/day/game_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/tps_player.h"

namespace {

using State = GirlAI::StateType;
using Phase = GameMgr::State;

constexpr int kSwimClub = 0, kFootballClub = 1, kBasketClub = 4, kKarateClub = 9;
constexpr int kSoccerBall = 8, kBasketball = 9;
constexpr int kKarateCostume = 12;
// A play ends only beyond these distances: with the football, a player exactly 9 away still keeps
// it going.
constexpr float kSoccerReach = 9, kCloseReach = 4;
constexpr float kSoccerEye = 8, kCloseEye = 4, kSwimEye = 8;

bool Is(int state, State s) { return state == static_cast<int>(s); }

}  // namespace

// The order matters. ClubSwimStep and ReachHome run before the shock tests, because a shocked
// swimmer must still leave the pool and a shocked runner must still arrive. ShockFlag is tested
// again after Reactions, which may just have set it. Schedule precedes StateWork, so a newly
// chosen state gets its first work in the same frame.
void GirlAI::OnFrame(float dt) {
  // A bare component, not yet set up by the spawner, has no day to keep.
  if (!aiEngine) return;
  ClubSwimStep(dt);
  ai.Cal(transform());
  ReachHome();
  if (!ShockFlag) Reactions();
  if (ShockFlag) return;
  Schedule();
  StateWork(dt);
}

void GirlAI::ReachHome() {
  if (!(ShockFlag || Is(state, State::GoHome)) || !HomeObj) return;
  if (!(engine::Distance(transform().position(), HomeObj->transform().position()) < kHomeReach)) return;
  // Reported before ShockFlag is cleared below, since the flag tells a witness from a student who
  // simply went home.
  if (ShockFlag)
    if (PoliceMgr* police = VariableMgr::policeMgr.get()) police->OnPolice(ai.ShitaiPos, ai.ShitaiNo);
  state = 0;
  ShockFlag = false;
  LockPlayerFlag = false;
  // StudentMgr reads this flag on its next pass, where it slows the step for this slot and places
  // the student at home.
  people_record::SetHome(m_Index, true);
  // The removal waits for the end of the frame, so the rest of this frame still runs.
  game().Destroy(object());
}

// Runs every frame and keeps no memory of its own; it relies on the State_ methods to refuse an
// errand already under way.
void GirlAI::Schedule() {
  switch (GameMgr::state) {
    case Phase::Morning:
    case Phase::Break1:
    case Phase::Break2:
    case Phase::Break4:
      if (Record().AttendNo < kMorningRowAttendance)
        State_ToMorning();
      else
        State_ToClassRoom();
      break;
    case Phase::Attendance:
    case Phase::Lesson1:
    case Phase::Lesson2:
    case Phase::Lesson3:
    case Phase::Lesson4:
    case Phase::Lesson5:
      State_ToClassRoom();
      break;
    case Phase::Lunch:
      State_ToEat();
      break;
    case Phase::Club:
      State_ToClub(false);
      break;
    case Phase::ReturnHome:
      // A bag still shown at the desk sends the student there first. StateWork takes it away on
      // arrival and starts the walk home, and from the next frame this test chooses State_ToHome
      // too, which then changes nothing.
      if (MyChair && MyChair->IsBagDisp())
        State_ToHomeRoom();
      else
        State_ToHome();
      break;
    // No new errand: the student carries on with the state it is in.
    case Phase::HomeRoom:
    case Phase::Defalut:
      break;
  }
}

// Uses aiEngine without a test, because OnFrame has already returned if there is none.
void GirlAI::StateWork(float dt) {
  const bool at_goal = aiEngine->GetNode() == AIEngine::Node::Goal;
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  // Without a player this is 0, which matches neither ball, so a ball play then ends.
  const int weapon = player ? player->WeponNo : 0;
  switch (static_cast<State>(state)) {
    case State::GotoClass:
      if (at_goal && aiEngine->GoalTrigger() && MyChair && !MyChair->IsBagDisp()) {
        MyChair->OnBagDisp();
        // The item is put away at the desk.
        if (m_Weapon) m_Weapon->DeleteItem();
        weapon_no = 0;
      }
      // Only the time spent farther off than kLateDistance is counted. Once it passes kLateSeconds
      // the student runs, and it is not slowed again on this walk.
      if (aiEngine->GetTargetDistance() > kLateDistance) {
        TaskCount += dt;
        if (TaskCount > kLateSeconds) aiEngine->SetSpeed(kRun);
      }
      break;
    case State::Club:
      if (!at_goal) break;
      if (aiEngine->GoalTrigger()) {
        SetClubCostume();
        anim_params::SetBool(anim.get(), "bClub", true);
      }
      // Goes first because it may move the student into a Club_ state; ClubTeamPlay then sees that
      // the state is no longer Club and returns.
      ClubPlay();
      ClubTeamPlay(dt);
      break;
    case State::HomeRoom:
      if (at_goal && aiEngine->GoalTrigger()) {
        if (MyChair && MyChair->IsBagDisp()) MyChair->OffBagDisp();
        State_ToHome();
      }
      break;
    case State::Club_Soccer:
      // A player 9.5 away, or one who has put the football down, sends the member back to its
      // spot.
      if (ai.PlayerDistance > kSoccerReach || weapon != kSoccerBall) State_ToClub(true);
      break;
    case State::Club_Basket:
      if (ai.PlayerDistance > kCloseReach || weapon != kBasketball) State_ToClub(true);
      break;
    case State::Club_Karate:
      if (ai.PlayerDistance > kCloseReach) State_ToClub(true);
      break;
    case State::Club_Swim:
      if (!player || !player->bPoolF) State_ToClub(true);
      break;
    case State::Morning:
      if (at_goal && aiEngine->GoalTrigger()) {
        anim_params::SetInteger(anim.get(), "TalkNo", game().random().Range(0, 2));
        anim_params::SetBool(anim.get(), "bTalk", true);
        anim_params::SetTrigger(anim.get(), "TalkTrigger");
      }
      break;
    default:
      break;
  }
}

// Starts a play with the player once a member has arrived at its spot. In the ball clubs the held
// item is tested before the sight, so IsLockPlayer is asked only when the right ball is in hand.
void GirlAI::ClubPlay() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  engine::Transform* head = GetTransHead();
  if (!player || !head) return;
  switch (ClubNo) {
    case kSwimClub:
      if (ai.IsLockPlayer(*head, kSwimEye)) State_ClubSwim();
      break;
    case kFootballClub:
      if (player->WeponNo == kSoccerBall && ai.IsLockPlayer(*head, kSoccerEye)) State_ClubSoccer();
      break;
    case kBasketClub:
      if (player->WeponNo == kBasketball && ai.IsLockPlayer(*head, kCloseEye)) State_ClubBasket();
      break;
    case kKarateClub:
      // The gender test comes first because the costume number compared here is the female one.
      if (SaveData::GenderNo == 0 && SaveData::CostumeNo_Female == kKarateCostume &&
          ai.IsLockPlayer(*head, kCloseEye))
        State_ClubKarate();
      break;
    default:
      break;
  }
}

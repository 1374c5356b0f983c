/*
 * Moves the senior by the clock: OnFrame reads the hour, a route state passes its spot to Go, and
 * Go orders the AIEngine to walk there. The talk states share the same state field and hold the
 * route off until SetAINormal returns it to 0. The visible figure is a child built once at start,
 * and its clip events come back to OnMessage through EventsToOwner.
 */
#include "characters/senior/senpai_ai.h"

#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "characters/position_mgr.h"
#include "core/clock/weather_clock_disp.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/sound/sound_mgr.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "player/body/player_model.h"
#include "player/tps_player.h"

namespace {

using State = SenpaiAI::StateTypeSenpai;

// Places in the position manager's senior list, which the scene must fill in this order.
constexpr int kFountain = 0, kSchoolEnter = 1, kRooftop = 2, kBike = 3;
constexpr int kBoy = 1, kGirl = 0;

bool Is(int state, State s) { return state == static_cast<int>(s); }
// Talk (1) to ByeBye (5); the route states start at 6. Renumbering the enum would break this test.
bool InBusySet(int state) { return state >= 1 && state <= 5; }

// The senior's clips play on its body, a child; their events are the senior's.
class EventsToOwner final : public engine::Component {
  bool OnMessage(std::string_view name, std::string_view argument) override {
    engine::Object* owner = object().parent();
    return owner && owner->SendMessage(name, argument);
  }
};

}  // namespace

// BuildBody uses both the model and the node machine, so they are looked up before it runs.
// References already set are kept.
void SenpaiAI::OnStart() {
  if (!aiEngine) aiEngine = object().GetComponent<AIEngine>();
  nav = object().GetComponent<engine::NavMeshAgent>();
  col = object().GetComponent<engine::CapsuleCollider>();
  if (!m_PlayerModel) m_PlayerModel = object().GetComponent<PlayerModel>();
  BuildBody();
  if (aiEngine && VariableMgr::posmgr) aiEngine->SetTargetObj(VariableMgr::posmgr->SenpaiObj(kFountain));
}

// The other gender's figure, in that gender's current costume.
void SenpaiAI::BuildBody() {
  if (!m_PlayerModel) return;
  // The gender number 0 gives a boy, dressed from the male costume number; any other value gives a
  // girl.
  const bool boy = SaveData::GenderNo == 0;
  const int costume = boy ? SaveData::CostumeNo_Male : SaveData::CostumeNo_Female;
  engine::Object& body = m_PlayerModel->Create(object(), boy ? kBoy : kGirl, costume);
  // The figure comes with the player's controller; the senior moves by its own.
  const auto& controller = boy ? animboy : animgirl;
  // The height is read before the stock animator is destroyed, so that the new one can be made
  // with the same height.
  if (engine::Animator* stock = m_PlayerModel->GetAnimator()) {
    const float height = stock->skeleton().height();
    game().Destroy(*stock);
    anim = &body.AddComponent<engine::Animator>(controller, height);
  } else {
    anim = &body.AddComponent<engine::Animator>(controller);
  }
  body.AddComponent<EventsToOwner>();
  // The node machine has to be given the new animator, as the figure's first one may just have
  // been destroyed.
  if (aiEngine) aiEngine->anim = anim;
  engine::Transform* head = m_PlayerModel->GetHeadTransform();
  TransHead = head ? &head->object() : nullptr;
}

engine::Transform* SenpaiAI::GetTransHead() const { return TransHead ? &TransHead->transform() : nullptr; }

bool SenpaiAI::IsAct() const { return InBusySet(state); }

// Outside hours 8 to 14 no route is ordered and the state stays as it was. Calling every frame
// also lets a senior released from a talk take up the current hour's route at once.
void SenpaiAI::OnFrame(float) {
  ai.Cal(transform());
  const int hour = WeatherClock_Disp::Hour;
  if (hour == 8)
    State_GoFountain();
  else if (hour >= 9 && hour <= 11)
    State_GoSchoolEnter();
  else if (hour == 12)
    State_GoRooftop();
  else if (hour == 13 || hour == 14)
    State_GoBike();
}

// The sit flag is set on every route, so the fountain's true is cleared by the next walk. Without
// a position manager the target is null, yet the state still changes.
void SenpaiAI::Go(StateTypeSenpai s, int spot, bool sit) {
  if (aiEngine) {
    aiEngine->SetSitFlag(sit);
    aiEngine->SetTargetObj(VariableMgr::posmgr ? VariableMgr::posmgr->SenpaiObj(spot) : nullptr);
    aiEngine->SetSpeed(kSpeed);
    aiEngine->SetNode(AIEngine::Node::GotoMove);
  }
  state = static_cast<int>(s);
}

// The fountain refuses its own state and also the busy set; the other route
// states refuse only the busy set and their own, so a seated senior gets up.
void SenpaiAI::State_GoFountain() {
  if (InBusySet(state) || Is(state, State::GoFountain)) return;
  Go(State::GoFountain, kFountain, true);
}
void SenpaiAI::State_GoSchoolEnter() {
  // At hour 9 a senior in GoFountain (6) passes both tests and becomes GoSchoolEnter (7); on the
  // next frame the second test refuses, so the walk is ordered once.
  if (InBusySet(state) || Is(state, State::GoSchoolEnter)) return;
  Go(State::GoSchoolEnter, kSchoolEnter, false);
}
void SenpaiAI::State_GoRooftop() {
  if (InBusySet(state) || Is(state, State::GoRooftop)) return;
  Go(State::GoRooftop, kRooftop, false);
}
void SenpaiAI::State_GoBike() {
  if (InBusySet(state) || Is(state, State::GoBike)) return;
  Go(State::GoBike, kBike, false);
}

// The number goes in before the trigger, so that the controller already has the right gesture when
// the trigger fires.
void SenpaiAI::Gesture(int no) {
  anim_params::SetInteger(anim.get(), "AisatsuNo", no);
  anim_params::SetTrigger(anim.get(), "AisatsuTrigger");
}

// Sets no timer: the senior stays in talk until another talk state or a reset replaces it.
void SenpaiAI::State_Talk() {
  if (Is(state, State::Talk)) return;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  state = static_cast<int>(State::Talk);
}

void SenpaiAI::State_ToKiss() {
  if (Is(state, State::Kiss)) return;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Follow);
  Gesture(kGestureKiss);
  // The busy state would otherwise hold back the route; this resets it after 5 seconds. A repeated
  // call during the kiss returns above and starts no second timer.
  Invoke(&SenpaiAI::SetAINormal, kTimedSeconds);
  state = static_cast<int>(State::Kiss);
}

// Unlike the kiss, following has no time limit, and the hourly route is refused for as long as it
// lasts.
void SenpaiAI::State_FollowMe() {
  if (Is(state, State::FollowMe)) return;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Follow);
  Gesture(kGestureFollow);
  state = static_cast<int>(State::FollowMe);
}

void SenpaiAI::State_Stop() {
  if (Is(state, State::Stop)) return;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  state = static_cast<int>(State::Stop);
}

void SenpaiAI::State_ByeBye() {
  if (Is(state, State::ByeBye)) return;
  if (aiEngine) aiEngine->SetNode(AIEngine::Node::Reaction);
  Gesture(kGestureBye);
  // As with the kiss, 5 seconds later the state is Normal and the route resumes if the hour has
  // one.
  Invoke(&SenpaiAI::SetAINormal, kTimedSeconds);
  state = static_cast<int>(State::ByeBye);
}

// The peck: the player steps up close in front, and the senior's own
// collider is off meanwhile so it does not push the player away.
void SenpaiAI::AnimKiss(std::string_view text) {
  // The clip must send a second event after "start": any other text turns the collider back on.
  if (text == "start") {
    if (TPSPlayer* player = VariableMgr::PlayerScript.get())
      player->SetPosition(transform().position() + transform().forward() * kKissReach);
    if (col) col->SetEnabled(false);
  } else if (col) {
    col->SetEnabled(true);
  }
}

void SenpaiAI::OhayouAnimation() {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->ohayou2(transform().position());
}

void SenpaiAI::ByeByeAnimation() {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->bye2(transform().position());
}

// The argument matters to AnimKiss alone. An unknown name returns false, which marks the message
// as not handled here.
bool SenpaiAI::OnMessage(std::string_view name, std::string_view argument) {
  if (name == "AnimKiss")
    AnimKiss(argument);
  else if (name == "OhayouAnimation")
    OhayouAnimation();
  else if (name == "ByeByeAnimation")
    ByeByeAnimation();
  else if (name == "SetAINormal")
    SetAINormal();
  else
    return false;
  return true;
}

/*
 * Routes named clip events to the player's handlers through four lookup tables, and turns the head
 * toward a point of interest. Each frame AoiAnimationEvent picks what to look at from the player's
 * state and calls Look or EndLook on the SmoothLookAnim of the same object. Those start ramps of
 * currentWeight that run on as routines, while OnAnimatorIK applies the weight and draws the focus
 * object toward the target.
 */
#include "player/animation/aoi_animation_event.h"

#include <array>
#include <cstddef>

#include "core/registry/variable_mgr.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

namespace {

using Handler = void (TPSPlayer::*)();
using TextHandler = void (TPSPlayer::*)(std::string_view);

// An event whose argument picks the first handler on "start", the second on
// "end"; any other argument does nothing.
struct Paired {
  std::string_view operation;
  // Member pointers name no player, so the table can be constant and the call goes to whichever
  // player is current.
  Handler start, end;
};
constexpr std::array kPaired = {
    Paired{"AnimationSit", &TPSPlayer::AnimSit_Start, &TPSPlayer::AnimSit_End},
    Paired{"AnimationBed", &TPSPlayer::AnimBed_Start, &TPSPlayer::AnimBed_End},
    Paired{"AnimationDokidoki", &TPSPlayer::AnimDokidoki_Start, &TPSPlayer::AnimDokidoki_End},
    Paired{"AnimDash", &TPSPlayer::AnimDash_Start, &TPSPlayer::AnimDash_End},
    Paired{"AnimPickUp", &TPSPlayer::AnimPickUp_Start, &TPSPlayer::AnimPickUp_End},
    Paired{"AnimNageru", &TPSPlayer::AnimNageru_Start, &TPSPlayer::AnimNageru_End},
    Paired{"AttackAnimation", &TPSPlayer::AttackAnimation_Start, &TPSPlayer::AttackAnimation_End},
    Paired{"GunAnimation", &TPSPlayer::AnimGun_Start, &TPSPlayer::AnimGun_End},
    Paired{"AnimDrink", &TPSPlayer::AnimDrink_Start, &TPSPlayer::AnimDrink_End},
};

// An event that ignores its argument.
struct Plain {
  std::string_view operation;
  Handler handler;
};
constexpr std::array kPlain = {
    Plain{"AnimMagic", &TPSPlayer::AnimMagic},        Plain{"ShovelAnimation", &TPSPlayer::AnimShovel},
    Plain{"MopAnimation", &TPSPlayer::AnimMop},       Plain{"FollowMeAnimation", &TPSPlayer::AnimFollowMe},
    Plain{"ByeByeAnimation", &TPSPlayer::AnimByeBye}, Plain{"OhayouAnimation", &TPSPlayer::AnimOhayou},
    Plain{"CallAnimation", &TPSPlayer::AnimCall},     Plain{"ClubAnimation", &TPSPlayer::AnimClub},
    Plain{"StopAnimation", &TPSPlayer::AnimStop},
};

// An event whose argument goes to the handler as it stands.
struct Passed {
  std::string_view operation;
  TextHandler handler;
};
constexpr std::array kPassed = {
    Passed{"AnimationAttackPK", &TPSPlayer::Anim_AttackPK},
    Passed{"AnimKiss", &TPSPlayer::AnimKiss},
};

// The three ball throws only store which ball flies; the controller throws it.
struct Throw {
  std::string_view operation;
  int ball;
};
constexpr std::array kThrows = {Throw{"ThrowAnimation", 1}, Throw{"BasketThrowAnimation", 2},
                                Throw{"SoccerAnimation", 3}};

// One search serves all four tables because each entry type has an `operation`. The match is
// exact, and null means the name is not in that table.
template <class Entry, std::size_t N>
const Entry* Find(const std::array<Entry, N>& table, std::string_view operation) {
  for (const Entry& entry : table)
    if (entry.operation == operation) return &entry;
  return nullptr;
}

}  // namespace

// Every operation of the tables is handled, with or without a player, so that
// a clip event never goes looking for another receiver.
bool AoiAnimationEvent::OnMessage(std::string_view name, std::string_view argument) {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  // No name stands in two tables, so the order of the searches does not matter; a name added twice
  // would only reach the first.
  if (const Paired* p = Find(kPaired, name)) {
    if (player && argument == "start")
      (player->*p->start)();
    else if (player && argument == "end")
      (player->*p->end)();
    return true;
  }
  if (const Plain* p = Find(kPlain, name)) {
    if (player) (player->*p->handler)();
    return true;
  }
  if (const Passed* p = Find(kPassed, name)) {
    if (player) (player->*p->handler)(argument);
    return true;
  }
  if (const Throw* t = Find(kThrows, name)) {
    if (player) player->SetWeponThrow(t->ball);
    return true;
  }
  return false;
}

void AoiAnimationEvent::OnEnable() {
  bLookF = false;
  anim = object().GetComponent<engine::Animator>();
  smoothLook = object().GetComponent<SmoothLookAnim>();
}

void AoiAnimationEvent::OnFrame(float) {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  if (!player) return;
  // Looked up again until found, so a SmoothLookAnim added after OnEnable is still picked up.
  if (!smoothLook) smoothLook = object().GetComponent<SmoothLookAnim>();
  if (!smoothLook) return;
  engine::Object* camera = game().FindWithTag("MainCamera");
  // A held body wins over a corpse nearby. Look is called on every frame the condition holds,
  // which also keeps the target current.
  if (player->IsPush() && camera) {
    smoothLook->Look(*camera, kLookSeconds);
    bLookF = true;
  } else if (player->ShitaiLookF && player->WeponNo == 0) {
    if (player->ShitaiTrans) {
      smoothLook->Look(*player->ShitaiTrans, kLookSeconds);
      bLookF = true;
    } else {
      bLookF = false;
      smoothLook->EndLook(kLookSeconds);
    }
  } else if (bLookF) {
    // The flag lets EndLook run once when a look stops, not on every idle frame.
    bLookF = false;
    smoothLook->EndLook(kLookSeconds);
  }
}

void SmoothLookAnim::OnCreate() {
  anim = object().GetComponent<engine::Animator>();
  // A separate object holds the gaze point, so it can trail behind the target instead of jumping
  // to it.
  engine::Object& focus = game().Create("eyeFocus");
  focus.SetParent(&object(), true);
  eyeFocus = &focus;
}

void SmoothLookAnim::Look(engine::Object& to, float seconds) {
  target = &to;
  Looking = true;
  ChangeWeight(lookWeight, seconds);
}

void SmoothLookAnim::EndLook(float seconds) {
  // The target goes at once but Looking stays true until the weight reaches 0. Clearing it here
  // would stop OnAnimatorIK from applying the falling weight, and the fade would be lost.
  target = nullptr;
  ChangeWeight(0, seconds, [this] { Looking = false; });
}

void SmoothLookAnim::ChangeWeight(float to, float seconds, const std::function<void()>& end) {
  // Keeps the division below from dividing by zero.
  if (seconds <= 0) seconds = 0.01f;
  // The rate is fixed at the start: from 0.25 to 1 over 0.5 seconds is 1.5 a second.
  const float rate = (to - currentWeight) / seconds;
  const auto advance = [this, to, rate, end]() {
    currentWeight += rate * game().time().delta;
    // The sign of the rate tells from which side the goal is reached. A rate of 0 takes the second
    // test and finishes at once; any overshoot is cut back to `to`.
    if ((rate > 0 && currentWeight >= to) || (rate <= 0 && currentWeight <= to)) {
      currentWeight = to;
      if (end) end();
      return true;
    }
    return false;
  };
  // The first step is taken in this call, so a repeated Look at full weight ends here without
  // starting a routine.
  if (advance()) return;
  // The step is passed as an argument because the coroutine keeps its own copy of its parameters.
  // A capture would live in the temporary lambda, which is gone after this statement while the
  // routine still runs.
  StartRoutine([](auto step) -> engine::Routine {
    do co_await engine::NextFrame();
    while (!step());
  }(advance));
}

void SmoothLookAnim::OnAnimatorIK(engine::Animator& animator, int) {
  if (!eyeFocus) return;
  if (Looking) {
    animator.SetLookAtWeight(currentWeight, lookBodyWeight, lookHeadWeight, lookEyeWeight, lookClampWeight);
    animator.SetLookAtPosition(eyeFocus->transform().position());
  }
  if (!target) return;
  engine::Transform& focus = eyeFocus->transform();
  // With 0.1 a pass, a gap of 10 shrinks to 9, then 8.1. The move follows the look-at call, so the
  // head uses the new point on the next pass.
  focus.SetPosition(engine::Lerp(focus.position(), target->transform().position(), chaseTargetSpeed));
}

#include "player/animation/aoi_animation_event.h"

#include <array>

#include "core/registry/variable_mgr.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"

namespace {

using Handler = void (TPSPlayer::*)();

// An event whose argument picks the first handler on "start", the second on "end".
struct Paired {
  std::string_view operation;
  Handler start, end;
};
constexpr std::array kPaired = {
    Paired{"AnimDash", &TPSPlayer::AnimDash_Start, &TPSPlayer::AnimDash_End},
    Paired{"AnimPickUp", &TPSPlayer::AnimPickUp_Start, &TPSPlayer::AnimPickUp_End},
    Paired{"AnimNageru", &TPSPlayer::AnimNageru_Start, &TPSPlayer::AnimNageru_End},
    Paired{"AnimationDokidoki", &TPSPlayer::AnimDokidoki_Start, &TPSPlayer::AnimDokidoki_End},
};

struct Throw {
  std::string_view operation;
  int ball;
};
constexpr std::array kThrows = {Throw{"ThrowAnimation", 1}, Throw{"BasketThrowAnimation", 2},
                                Throw{"SoccerAnimation", 3}};

}  // namespace

bool AoiAnimationEvent::OnMessage(std::string_view name, std::string_view argument) {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  for (const Paired& p : kPaired)
    if (p.operation == name) {
      if (!player) return true;
      if (argument == "start")
        (player->*p.start)();
      else if (argument == "end")
        (player->*p.end)();
      return true;
    }
  for (const Throw& t : kThrows)
    if (t.operation == name) {
      if (player) player->SetWeponThrow(t.ball);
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
  if (!smoothLook) smoothLook = object().GetComponent<SmoothLookAnim>();
  if (!smoothLook) return;
  engine::Object* camera = game().FindWithTag("MainCamera");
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
    bLookF = false;
    smoothLook->EndLook(kLookSeconds);
  }
}

void SmoothLookAnim::OnCreate() {
  anim = object().GetComponent<engine::Animator>();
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
  target = nullptr;
  ChangeWeight(0, seconds, [this] { Looking = false; });
}

void SmoothLookAnim::ChangeWeight(float to, float seconds, std::function<void()> end) {
  if (seconds <= 0) seconds = 0.01f;
  const float rate = (to - currentWeight) / seconds;
  const auto advance = [this, to, rate, end]() {
    currentWeight += rate * game().time().delta;
    if ((rate > 0 && currentWeight >= to) || (rate <= 0 && currentWeight <= to)) {
      currentWeight = to;
      if (end) end();
      return true;
    }
    return false;
  };
  if (advance()) return;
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
  focus.SetPosition(engine::Lerp(focus.position(), target->transform().position(), chaseTargetSpeed));
}

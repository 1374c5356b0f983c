// Talking: opening a talk with the prompted partner, the chosen option as a
// gesture (or, for two options, a direct effect on the partner), and facing
// the partner while the talk lasts.

#include "characters/police/keisatsu_ai.h"
#include "characters/town/club_leader_ai.h"
#include "core/sound/global_sound.h"
#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/talk/player_talk.h"
#include "player/talk/talk_options.h"
#include "player/tps_player.h"
#include "screens/ads/advertising_system.h"
#include "screens/talk/talk_ui.h"

namespace {
constexpr int kConfirmSound = 1;
}  // namespace

bool TPSPlayer::OpenTalk() {
  if (!playerTalk || !playerTalk->OnTalk() || !bGround) return false;
  bTalkF = true;
  if (talkui && talkui->IsActive()) return true;
  Global::PlaySe(game(), kConfirmSound);
  playerTalk->DeleteArrow();
  if (talkui) talkui->OnDispUI(playerTalk->GetUIIndex());
  if (anim) {
    if (IsCrouching()) anim->SetTrigger("CrouchTrigger");
    if (anim->GetBool("bSit")) {
      StateWalk = 0;
      anim->SetBool("bSit", false);
    }
  }
  return true;
}

bool TPSPlayer::OnTalk(int no) {
  const int kind = playerTalk ? playerTalk->GetUIIndex() : 0;
  engine::Log("{}", kind);
  const auto option = FindTalkOption(kind, no);
  if (!option) return false;
  engine::Object* partner = playerTalk ? playerTalk->GetTalkingObj() : nullptr;
  using Effect = TalkOption::Effect;
  switch (option->effect) {
    case Effect::JoinClub:
      if (partner)
        if (auto* leader = partner->GetComponent<ClubLeaderAI>()) leader->Start_Club();
      break;
    case Effect::Provoke:
      if (partner)
        if (auto* officer = partner->GetComponent<KeisatsuAI>()) officer->State_FackYou();
      break;
    case Effect::SidePanelFirst:
      if (GGImage) GGImage->SetActive(true);
      currentint = 1;
      AdvertisingSystem::ADShowTable1(game());
      [[fallthrough]];
    case Effect::Gesture:
      if (anim) {
        anim->SetInteger("ActionNo", static_cast<int>(option->action));
        anim->SetTrigger("AisatsuTrigger");
      }
      break;
  }
  CloseTalkPanel();
  bTalkF = false;
  return true;
}

void TPSPlayer::CloseTalkPanel() {
  if (talkui && talkui->IsActive()) talkui->OffDispUI();
}

void TPSPlayer::TalkFacing(engine::Vec3& dir) {
  if (!bTalkF) return;
  engine::Object* partner = playerTalk ? playerTalk->GetTalkingObj() : nullptr;
  if (!partner) {
    CloseTalkPanel();
    bTalkF = false;
    return;
  }
  engine::Vec3 toward = partner->transform().position() - transform().position();
  toward.y = 0;
  if (engine::Length(toward) > 1e-4f) dir = engine::Normalized(toward);
  if (anim) anim->SetFloat("speed", 0);
}

// Talking: opening a talk with the prompted partner, the chosen option as a
// gesture (or, for two options, a direct effect on the partner), and facing
// the partner while the talk lasts.

#include <algorithm>
#include <cmath>

#include "characters/police/keisatsu_ai.h"
#include "characters/town/club_leader_ai.h"
#include "core/sound/global_sound.h"
#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/camera/orbit_cam.h"
#include "player/talk/player_talk.h"
#include "player/talk/talk_options.h"
#include "player/tps_player.h"
#include "screens/ads/advertising_system.h"
#include "screens/talk/talk_ui.h"

namespace {
constexpr int kConfirmSound = 1;
constexpr float kRadToDeg = 57.2957795f;
// The pair is seen three-quarter on from the player's left, turning there at this rate.
constexpr float kTalkViewYaw = 60;    // degrees left of the way to the partner
constexpr float kTalkViewTurn = 300;  // degrees a second

// Brings an angle into the range from -180 up to, but not including, 180: 270 gives 270 - 360 =
// -90, and 180 gives -180.
float WrapDegrees(float a) { return a - 360 * std::floor((a + 180) / 360); }
}  // namespace

// Returns true when the press was used for a talk, including when the panel is already up; then
// the sound, arrow and pose changes are not repeated.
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
      // Move gives no walking speed while StateWalk is 2, so it is reset together with the sitting
      // flag.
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
  // A number with no entry for this kind of talk leaves the panel and bTalkF as they are.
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
        // The number goes in before the trigger, so the gesture it starts already has its action.
        anim->SetInteger("ActionNo", static_cast<int>(option->action));
        anim->SetTrigger("AisatsuTrigger");
      }
      break;
  }
  // Any option that was found ends the talk, even if the partner is gone or lacks the component
  // the effect needs.
  CloseTalkPanel();
  bTalkF = false;
  return true;
}

void TPSPlayer::CloseTalkPanel() {
  if (talkui && talkui->IsActive()) talkui->OffDispUI();
}

// Move calls this after the walking sweep, so replacing dir changes which way the player turns,
// not where this step goes.
void TPSPlayer::TalkFacing(engine::Vec3& dir, float dt) {
  if (!bTalkF) return;
  engine::Object* partner = playerTalk ? playerTalk->GetTalkingObj() : nullptr;
  if (!partner) {
    CloseTalkPanel();
    bTalkF = false;
    return;
  }
  engine::Vec3 toward = partner->transform().position() - transform().position();
  toward.y = 0;
  // Overrides the speed Move has already given the animator, so the legs rest during the talk.
  if (anim) anim->SetFloat("speed", 0);
  // With the partner straight above or below there is no direction to normalise, so dir and the
  // view stay as they were.
  if (engine::Length(toward) <= 1e-4f) return;
  dir = engine::Normalized(toward);
  if (OrbitCam* view = m_OrbitCom.get()) {
    const float wanted = std::atan2(dir.x, dir.z) * kRadToDeg - kTalkViewYaw;
    // Wrapping picks the shorter way round: from 170 to -170 the raw difference is -340, which
    // becomes a turn of 20.
    const float turn = WrapDegrees(wanted - view->Rotation);
    const float step = kTalkViewTurn * dt;
    // The clamp limits the rate and also stops the view overshooting: at a dt of 0.02 a step is at
    // most 6 degrees, and a smaller remainder is covered exactly.
    view->Rotation = WrapDegrees(view->Rotation + std::clamp(turn, -step, step));
  }
}

/*
 * Runs a one-minute countdown, removes the thrown award items when it ends and slides in the offer
 * panel; a second panel offers a car. OnFrame drives the clock and both slides, while the closing
 * methods start a slide out and leave hiding the panel to a call half a second later. Rewards are
 * granted in the callbacks that OnMessage dispatches, not when the video is requested. AwardSpot
 * records the spot and sets the player's AwardCollsionF, and confirmbuttonCallBack uses up both.
 */
#include "screens/award/countdown_control.h"

#include <fmt/format.h>

#include "core/sound/global_sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/desktop_host.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "player/tps_player.h"
#include "screens/ads/advertising_system.h"

namespace {

constexpr int kItemKinds = 6, kCarKinds = 7;
constexpr float kThrowSpeed = 10;

}  // namespace

// A full slide takes 1.75 / 4, about 0.44 seconds, which fits in the half second before a closed
// panel is hidden. The panel's x runs from -1050 to -1050 + 1.75 * 600 = 0. The frame that reaches
// an end still writes the position; later idle frames leave the panel alone.
void PanelSlide::Step(float dt) {
  if (currentint == 1) {
    scale += kSpeed * dt;
    if (scale > kFull) scale = kFull, currentint = 0;
  } else if (currentint == 2) {
    scale -= kSpeed * dt;
    if (scale < 0) scale = 0, currentint = 0;
  } else {
    return;
  }
  // Only across: the panel keeps the height it was laid out at.
  if (RT) RT->anchored_position.x = startPos.x + scale * kDistance;
}

void Countdowncontrol::OnCreate() { Instance = this; }

void Countdowncontrol::OnStart() {
  // The desktop's stand-in activity answers the two videos on this object.
  if (auto* host = dynamic_cast<engine::DesktopHost*>(game().Get<engine::Host>()))
    host->SetAnswerObject("Countdowncontrol", object().name());
}

void Countdowncontrol::OnDestroy() {
  // Another instance may have taken the pointer since; only its current holder clears it.
  if (Instance.get() == this) Instance = nullptr;
}

void Countdowncontrol::OnFrame(float dt) {
  if (gametime > 0 && !incar) {
    timer += dt;
    if (timer >= 1) {
      --gametime;
      if (Countdowntext) Countdowntext->text = fmt::format("00:{:02}", gametime);
      // Starting again from zero means one frame takes off at most one second, however long it
      // was.
      timer = 0;
    }
  }
  // `openpanel` lets this run once per countdown; offCountdownUI arms it again.
  if (gametime <= 0 && openpanel) {
    destroystuff();
    openpanel = false;
    if (ZJimage) {
      offer.RT = ZJimage->GetComponent<engine::ui::RectTransform>();
      ZJimage->SetActive(true);
    }
    offer.currentint = 1;
  }
  // Stepped outside the clock's conditions, so the panels also move while the countdown is paused.
  offer.Step(dt);
  award.Step(dt);
}

bool Countdowncontrol::OnMessage(std::string_view name, std::string_view argument) {
  (void)argument;
  if (name == "yesfuncCallBack") return yesfuncCallBack(), true;
  if (name == "confirmbuttonCallBack") return confirmbuttonCallBack(), true;
  return false;
}

// The panel closes at once, but the item is thrown only when yesfuncCallBack arrives.
void Countdowncontrol::yesfunc() {
  AdvertisingSystem::ADShowAward(game(), "daoju");
  clospanel();
}

void Countdowncontrol::clospanel() {
  offer.currentint = 2;
  Invoke(&Countdowncontrol::offCountdownUI, kCloseSeconds);
}

// The minute is refilled together with `openpanel`: arming it while `gametime` was still 0 would
// bring the offer back on the next frame.
void Countdowncontrol::offCountdownUI() {
  gametime = kMinute;
  timer = 0;
  if (Countdowntext) Countdowntext->text = "01:00";
  openpanel = true;
  if (ZJimage) ZJimage->SetActive(false);
}

void Countdowncontrol::OpenAwardUI() {
  if (!AwardUI1) return;
  // `scale` is not reset, so a panel reopened while sliding out turns round where it is.
  award.RT = AwardUI1->GetComponent<engine::ui::RectTransform>();
  award.currentint = 1;
  AwardUI1->SetActive(true);
}

void Countdowncontrol::CloseAwardUI() {
  award.currentint = 2;
  Invoke(&Countdowncontrol::OffAwardUI, kCloseSeconds);
}

// A panel resting fully open also has `currentint` 0, so `scale` must be tested too.
void Countdowncontrol::OffAwardUI() {
  // Reopened within the half second: it stays.
  if (AwardUI1 && award.currentint != 1 && award.scale <= 0) AwardUI1->SetActive(false);
}

void Countdowncontrol::confirmbutton() { AdvertisingSystem::ADShowAward(game(), "car"); }

void Countdowncontrol::confirmbuttonCallBack() {
  getcarfunc();
  CloseAwardUI();
  if (Awardobj) game().Destroy(*Awardobj);
  // The flag is cleared by hand instead of waiting for a leave event from the spot destroyed
  // above.
  if (engine::Object* p = game().FindWithTag("Player"))
    if (auto* player = p->GetComponent<TPSPlayer>()) player->AwardCollsionF = false;
}

void Countdowncontrol::getDrop() {
  if (!AwardMgr::Instance) return;
  carindex = game().random().Range(0, kItemKinds);
  engine::Object* eye = game().FindWithTag("MainCamera");
  const engine::Vec3 from = eye ? eye->transform().position() : transform().position();
  engine::Object* item = AwardMgr::Instance->Add(carindex, from, engine::kIdentity);
  // Thrown through the middle of the screen, its halves taken in whole pixels.
  engine::Vec3 along = eye ? eye->transform().forward() : engine::kForward;
  // With no Camera on the eye, its forward direction stands. A view 1281 pixels wide aims at x =
  // 640, not 640.5.
  if (auto* camera = eye ? eye->GetComponent<engine::render::Camera>() : nullptr) {
    const engine::Vec2 pixels = camera->pixel_size();
    along = camera
                ->ScreenPointToRay(static_cast<float>(static_cast<int>(pixels.x) / 2),
                                   static_cast<float>(static_cast<int>(pixels.y) / 2))
                .direction;
  }
  if (item)
    if (auto* body = item->GetComponent<engine::RigidBody>())
      body->SetVelocity(engine::Normalized(along) * kThrowSpeed);
  Global::PlaySe(game(), 0);
}

void Countdowncontrol::getcarfunc() {
  carindex = game().random().Range(0, kCarKinds);
  // A number beyond the list, or an empty entry, gives no car; the callback still closes the panel
  // and removes the spot.
  if (carindex >= static_cast<int>(carrierlist.size()) || !carrierlist[carindex]) return;
  const engine::Vec3 at = carpos ? carpos->transform().position() : transform().position();
  game().Instantiate(carrierlist[carindex], at, transform().rotation());
}

void Countdowncontrol::destroystuff() {
  if (!AwardMgr::Instance) return;
  // Copies are found by name, the template's name plus "(Clone)", as no pointer to a thrown item
  // is kept.
  for (const engine::Template& t : AwardMgr::Instance->ObjectList)
    if (engine::Object* copy = game().Find(t.name + "(Clone)")) game().Destroy(*copy);
}

// Returns null for a number outside ObjectList, which getDrop checks before setting a velocity.
engine::Object* AwardMgr::Add(int no, engine::Vec3 position, engine::Quat rotation) {
  if (no < 0 || no >= static_cast<int>(ObjectList.size())) return nullptr;
  return &game().Instantiate(ObjectList[no], position, rotation);
}

// Runs for as long as contact is reported, so leaving one of two overlapping spots clears the flag
// only until the other reports again. Awardobj is kept on leaving, so a late video answer can
// still remove the last spot touched.
void AwardSpot::OnTriggerStay(engine::Collider& other) {
  auto* player = other.object().GetComponentInParent<TPSPlayer>();
  if (!player) return;
  player->AwardCollsionF = true;
  if (Countdowncontrol::Instance) Countdowncontrol::Instance->Awardobj = &object();
}

void AwardSpot::OnTriggerLeave(engine::Collider& other) {
  if (auto* player = other.object().GetComponentInParent<TPSPlayer>()) player->AwardCollsionF = false;
}

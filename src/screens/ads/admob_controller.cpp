/*
 * Tracks whether advertisements are ready and passes requests to show them on to the manager. Host
 * messages arrive by name and are looked up in a table whose entries update the controller's
 * flags. Game code enters through the static functions at the end, which find the controller by
 * object name and do nothing when it is absent. Controller and manager both survive scene loads,
 * so flags and timers carry over.
 */
#include "screens/ads/admob_controller.h"

#include <array>

#include "engine/platform/log.h"
#include "engine/platform/open_url.h"
#include "engine/scene/game.h"

namespace {

constexpr std::string_view kControllerObject = "AdMob";
constexpr std::string_view kWorldScene = "world";
constexpr std::string_view kRewardApproved = "REWARDAPPROVEDINFO";

AdmobController* FindController(engine::Game& game) {
  engine::Object* o = game.Find(kControllerObject);
  return o ? o->GetComponent<AdmobController>() : nullptr;
}

// The operations that the host or the scene's listeners call by name.
struct Answer {
  std::string_view name;
  void (*call)(AdmobController&, std::string_view);
};

// Only a loaded message raises a ready flag. Opening, closing or failing lowers it, so another
// load has to be reported before the next show.
const std::array<Answer, 14> kAnswers = {{
    {"OnInterstitialLoaded", [](AdmobController& c, std::string_view) { c.bInterstitial = true; }},
    {"OnInterstitialFailedToLoad", [](AdmobController& c, std::string_view) { c.bInterstitial = false; }},
    {"OnInterstitialOpened", [](AdmobController& c, std::string_view) { c.bInterstitial = false; }},
    {"OnInterstitialClosed", [](AdmobController& c, std::string_view) { c.bInterstitial = false; }},
    {"OnInterstitialLeavingApp", [](AdmobController& c, std::string_view) { c.bInterstitial = false; }},
    {"OnRewardedVideolLoaded", [](AdmobController& c, std::string_view) { c.bLoadReward = true; }},
    {"OnRewardedVideoFailedToLoad", [](AdmobController& c, std::string_view) { c.bLoadReward = false; }},
    {"OnRewardedVideoOpened", [](AdmobController& c, std::string_view) { c.bLoadReward = false; }},
    {"OnRewardedVideoClosed", [](AdmobController& c, std::string_view) { c.bLoadReward = false; }},
    {"OnRewardedVideoLeavingApp", [](AdmobController& c, std::string_view) { c.bLoadReward = false; }},
    {"OnRewardedVideoStarted", [](AdmobController& c, std::string_view) { c.bLoadReward = false; }},
    {"OnRewardedVideoEnded",
     [](AdmobController& c, std::string_view) {
       c.bLoadReward = false;
       // The reward flag is static, so it can be read without finding a controller.
       AdmobController::bRewardEnd = true;
     }},
    {"onAppLovinEventReceived",
     [](AdmobController& c, std::string_view ev) { c.onAppLovinEventReceived(ev); }},
    {"OnRewarded", [](AdmobController& c, std::string_view) { c.OnRewarded(); }},
}};

}  // namespace

void AdmobController::OnCreate() { game().MarkSurvivesLoads(object()); }

void AdmobController::OnFrame(float dt) {
  ShowTimer += dt;
  // Time spent in the world scene does not count here, unlike for ShowTimer above.
  if (game().active_scene() != kWorldScene) InterstitialTimer += dt;
}

bool AdmobController::OnMessage(std::string_view name, std::string_view argument) {
  for (const Answer& a : kAnswers) {
    if (a.name != name) continue;
    a.call(*this, argument);
    return true;
  }
  // False tells the caller that the name is not in the table.
  return false;
}

void AdmobController::OnInterstitial(bool flag) {
  engine::Log("Interstitial");
  // The bonus is added to the timer itself, so it also counts towards later calls that pass false.
  if (flag) ShowTimer += kBonusSeconds;
  if (ShowTimer > kGateSeconds) AdMobShow();
}

bool AdmobController::AdMobShow() {
  // Looks the controller up by name, so the ready flag tested is that of the registered object,
  // which need not be this one.
  AdmobController* controller = FindController(game());
  if (controller && controller->bInterstitial) controller->ShowInterstitial();
  return false;
}

bool AdmobController::ShowInterstitial() {
  if (AdmobManager* manager = AdmobManager::Instance()) manager->ShowInterstitial();
  return false;
}

bool AdmobController::ShowReward() {
  // Both a manager and a loaded video are required; otherwise the request is dropped.
  if (AdmobManager* manager = AdmobManager::Instance(); manager && bLoadReward) manager->ShowRewardedVideo();
  return false;
}

bool AdmobController::OnRewarded() {
  ShowReward();
  OnYoutube();
  return false;
}

void AdmobController::OnYoutube() {
  // Set before the channel is checked, so an empty channel skips only the page.
  bRewardEnd = true;
  if (!video_channel.empty()) engine::OpenUrl(video_channel);
}

void AdmobController::onAppLovinEventReceived(std::string_view ev) {
  // A substring match, so the event may carry other text around the marker.
  if (ev.find(kRewardApproved) != std::string_view::npos) bRewardEnd = true;
}

void AdmobManager::OnCreate() {
  // The first manager stays. A later one destroys its own object and returns before it can take
  // over the instance.
  if (_instance && _instance != this) {
    game().Destroy(object());
    return;
  }
  _instance = this;
  game().MarkSurvivesLoads(object());
}

void AdmobManager::OnDestroy() {
  // The check keeps a discarded duplicate from clearing the pointer to the manager still in use.
  if (_instance == this) _instance = nullptr;
}

namespace Common {

void Ad::OnInterstitial(engine::Game& game, bool flag) {
  if (auto* c = FindController(game)) c->OnInterstitial(flag);
}
void Ad::OnInterstitialLoad(engine::Game& game) {
  if (auto* c = FindController(game)) c->LoadInterstitial();
}
void Ad::LoadReward(engine::Game& game) {
  if (auto* c = FindController(game)) c->LoadReward();
}
void Ad::OnRewarded(engine::Game& game) {
  if (auto* c = FindController(game)) c->OnRewarded();
}
void Ad::ShowBanner(engine::Game& game) {
  if (auto* c = FindController(game)) c->ShowTopBanner();
}
void Ad::HideBanner(engine::Game& game) {
  if (auto* c = FindController(game)) c->HideBanner();
}

}  // namespace Common

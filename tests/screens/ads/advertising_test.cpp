/*
 * Checks the advertising code from both ends. Requests go out through engine::Host as a method
 * name with an optional argument, and answers come back as messages sent by name to the object
 * that holds the controller. AdScene supplies the game, a host that only records and an emptied
 * log, so tests can compare whole lists of requests and lines. The controller's timer and reward
 * flag are static and outlive a scene, so a test sets them before it relies on them.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/host.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "screens/ads/ad_panels.h"
#include "screens/ads/admob_controller.h"
#include "screens/ads/advertising_system.h"

namespace {

class RecordingHost final : public engine::Host {
 public:
  // Keeps the request in the base class's list, where an argument follows the method after a
  // colon, as in "ADShowAward:3".
  void Call(std::string_view method, std::optional<std::string_view> argument) override {
    Remember(method, argument);
  }
};

struct AdScene {
  engine::Game game;
  // Not owned: the game holds the host. It stays null in a scene built without one.
  RecordingHost* host = nullptr;
  explicit AdScene(bool with_host = true) {
    engine::SetLogEcho(false);
    // The log is shared by the whole process, so lines from an earlier scene would otherwise spoil
    // the exact comparisons.
    engine::ClearRecentLogLines();
    // Registered under the base type engine::Host; the cast gets back the recording type that was
    // just made.
    if (with_host)
      host = static_cast<RecordingHost*>(&game.AddSystem<engine::Host>(std::make_unique<RecordingHost>()));
  }
  const std::vector<std::string>& lines() const { return engine::RecentLogLines(); }
};

TEST(AdvertisingBridge, EachRequestCallsItsHostMethodAndWritesItsLine) {
  using Request = std::function<void(engine::Game&)>;
  // An operation and its host method need not share a name: ADShowTable1 sends ADShowTable, and
  // hideBanner sends hideBannerAd. The operation text only labels a failure.
  const struct {
    const char* operation;
    Request send;
    std::string sent;
    std::string line;  // empty: no debug line
  } cases[] = {
      {"ADShowTable", AdvertisingSystem::ADShowTable, "ADShowTable", "ADShowTable"},
      {"ADShowTable1", AdvertisingSystem::ADShowTable1, "ADShowTable", "ADShowTable"},
      {"ADShowNative", AdvertisingSystem::ADShowNative, "ADShowNative", "ADShowNative"},
      {"ADShowNativeCall", AdvertisingSystem::ADShowNativeCall, "ADShowNativeCall", "ADShowNativeCall"},
      {"hideBanner", AdvertisingSystem::hideBanner, "hideBannerAd", ""},
      {"hideBannerAll", AdvertisingSystem::hideBannerAll, "hideBannerAllAd", ""},
      {"ADShowQuit", AdvertisingSystem::ADShowQuit, "ADShowQuit", ""},
      {"ADShowMoreExciting", AdvertisingSystem::ADShowMoreExciting, "ADShowMoreExciting",
       "ADShowMoreExciting"},
      {"YinSiZhengCe", AdvertisingSystem::YinSiZhengCe, "YinSiZhengCe", "YinSiZhengCe"},
      {"ADShowMobileType", AdvertisingSystem::ADShowMobileType, "ADShowMobileType", "ADShowMobileType"},
      {"ADShowAward 3", [](engine::Game& g) { AdvertisingSystem::ADShowAward(g, "3"); }, "ADShowAward:3",
       "ADShowAward"},
      {"ADShowAward car", [](engine::Game& g) { AdvertisingSystem::ADShowAward(g, "car"); },
       "ADShowAward:car", "ADShowAward"},
  };
  for (const auto& c : cases) {
    // A new scene for each case starts both lists empty, so comparing whole lists also catches an
    // extra call or line.
    AdScene scene;
    c.send(scene.game);
    EXPECT_EQ(scene.host->recent_requests(), std::vector<std::string>{c.sent}) << c.operation;
    const std::vector<std::string> expected_lines =
        c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line};
    EXPECT_EQ(scene.lines(), expected_lines) << c.operation;
  }
}

TEST(AdvertisingBridge, WithoutAHostRequestsDoNothingButTheirLine) {
  AdScene scene(/*with_host=*/false);
  AdvertisingSystem::ADShowAward(scene.game, "1");
  AdvertisingSystem::hideBannerAll(scene.game);
  // ADShowAward writes its line even with no host to call, while hideBannerAll has no line to
  // write.
  EXPECT_EQ(scene.lines(), std::vector<std::string>{"ADShowAward"});
}

TEST(InterstitialGate, IsOpenFromTheStartAndTheTimerOnlyGrows) {
  AdScene scene;
  auto& controller = scene.game.Create("AdMob").AddComponent<AdmobController>();
  // Written here because the timer is static and may hold a value from elsewhere.
  AdmobController::ShowTimer = 121;
  controller.OnInterstitial(false);
  controller.OnInterstitial(false);
  EXPECT_EQ(scene.lines(), (std::vector<std::string>{"Interstitial", "Interstitial"}));
  EXPECT_FLOAT_EQ(AdmobController::ShowTimer, 121);
  controller.OnInterstitial(true);
  // Passing true adds 120 to the timer, 121 + 120 = 241, where the two calls with false left it
  // alone. Ten frames of 0.1 then bring it to 242.
  EXPECT_FLOAT_EQ(AdmobController::ShowTimer, 241);
  for (int i = 0; i < 10; ++i) scene.game.Frame(0.1f);
  EXPECT_NEAR(AdmobController::ShowTimer, 242, 1e-3);
  EXPECT_NEAR(controller.InterstitialTimer, 5, 1e-3) << "outside the scene \"world\" it runs";
  EXPECT_TRUE(scene.host->recent_requests().empty()) << "the gate shows nothing through the host";

  // The forwarders reach the controller by its object's name, and nothing without it.
  engine::ClearRecentLogLines();
  Common::Ad::OnInterstitial(scene.game, false);
  // No frame runs before the second call, so the lookup must already miss the destroyed object.
  // One line in total means that only the first call arrived.
  scene.game.Destroy(*scene.game.Find("AdMob"));
  Common::Ad::OnInterstitial(scene.game, false);
  EXPECT_EQ(scene.lines(), std::vector<std::string>{"Interstitial"});
}

TEST(AdController, TheHostsAnswersByNameSetItsFlags) {
  AdScene scene;
  engine::Object& admob = scene.game.Create("AdMob");
  auto& controller = admob.AddComponent<AdmobController>();
  AdmobController::bRewardEnd = false;

  // Handlers are found by their text name, so a renamed one still compiles and fails only when the
  // message is sent. The result tells whether a handler took it.
  EXPECT_TRUE(admob.SendMessage("OnInterstitialLoaded"));
  EXPECT_TRUE(controller.IsLoadInterstitial());
  admob.SendMessage("OnInterstitialClosed");
  EXPECT_FALSE(controller.IsLoadInterstitial());
  admob.SendMessage("OnRewardedVideolLoaded");
  EXPECT_TRUE(controller.IsLoadReward());

  // The event's keyword is looked for inside a longer text: the last row has other characters on
  // both sides and still counts. The first two contain REWARDED but must not grant anything.
  const struct {
    std::string event;
    bool rewarded;
  } events[] = {{"LOADEDREWARDED", false},
                {"HIDDENREWARDED LOADREWARDEDFAILED", false},
                {"ev:REWARDAPPROVEDINFO:{amount=1}", true}};
  for (const auto& e : events) {
    // Reset for each event, so that one grant cannot pass for the next.
    AdmobController::bRewardEnd = false;
    admob.SendMessage("onAppLovinEventReceived", e.event);
    EXPECT_EQ(AdmobController::bRewardEnd, e.rewarded) << e.event;
  }

  AdmobController::bRewardEnd = false;
  admob.SendMessage("OnRewardedVideoEnded");
  EXPECT_FALSE(controller.IsLoadReward());
  // The end of the video does two things: it uses up the loaded ad and marks the reward as earned.
  EXPECT_TRUE(AdmobController::bRewardEnd);
  EXPECT_FALSE(admob.SendMessage("NoSuchAnswer"));
  // Leaves the static flag down for the tests that follow.
  AdmobController::bRewardEnd = false;
}

TEST(AdManager, KeepsOneInstanceAcrossScenes) {
  AdScene scene;
  // Both scenes make a manager of their own, so loading the second one puts a duplicate beside the
  // kept instance.
  scene.game.RegisterScene("a", [](engine::Game& g) { g.Create("ads").AddComponent<AdmobManager>(); });
  scene.game.RegisterScene("b", [](engine::Game& g) { g.Create("ads again").AddComponent<AdmobManager>(); });
  scene.game.LoadSceneNow("a");
  AdmobManager* first = AdmobManager::Instance();
  ASSERT_TRUE(first);
  int raised = 0;
  first->OnInterstitialLoaded.push_back([&] { ++raised; });
  first->HandleOnAdLoaded();
  EXPECT_EQ(raised, 1);
  scene.game.LoadSceneNow("b");
  // Gives the duplicate's object a frame to go before it is looked up by name.
  scene.game.Frame(0.016f);
  EXPECT_EQ(AdmobManager::Instance(), first);
  EXPECT_FALSE(scene.game.Find("ads again"));
  // Reports that nothing was shown, although HandleOnAdLoaded ran earlier.
  EXPECT_FALSE(first->ShowInterstitial());
}

TEST(AdPanel, TheCloseButtonShowsTwoSecondsAfterThePanelAndCloseHidesIt) {
  AdScene scene;
  engine::Object& panel = scene.game.Create("panel");
  engine::Object& close = scene.game.Create("close", &panel);
  auto& control = panel.AddComponent<guanggaocontrol>();
  control.Closebutton = &close;
  auto run = [&](float seconds) {
    // Steps in frames of 0.1. The small slack keeps rounding in the sum from adding a frame, so
    // 0.2 is two frames and not three.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) scene.game.Frame(0.1f);
  };
  run(0.1f);
  EXPECT_FALSE(close.active_self());
  // The total is now 1.9 seconds, just short of the two; the next 0.2 brings it to 2.1 and past
  // the limit.
  run(1.8f);
  EXPECT_FALSE(close.active_self());
  run(0.2f);
  EXPECT_TRUE(close.active_self());

  // Closing is delayed too: the panel is still there after 0.9 seconds and gone after 1.1.
  control.Closefunc();
  run(0.9f);
  EXPECT_TRUE(panel.active_self());
  run(0.2f);
  EXPECT_FALSE(panel.active_self());
  // The button needs switching off itself, since active_self ignores the parent. Left on, it would
  // show at once when the panel came back.
  EXPECT_FALSE(close.active_self());

  panel.SetActive(true);  // shown again: the button waits its two seconds again
  run(1.9f);
  EXPECT_FALSE(close.active_self());
  run(0.2f);
  EXPECT_TRUE(close.active_self());
}

TEST(AdButtons, OpenThePagesThroughTheHost) {
  AdScene scene;
  auto& buttons = scene.game.Create("buttons").AddComponent<AD>();
  // The host keeps requests in the order of the calls, so one comparison covers both buttons.
  buttons.More();
  buttons.YS();
  EXPECT_EQ(scene.host->recent_requests(), (std::vector<std::string>{"ADShowMoreExciting", "YinSiZhengCe"}));
}

}  // namespace

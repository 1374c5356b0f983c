#pragma once
// The in-game advertising controller on "AdMob", its manager and the forwarders
// other screens use. The game shows no advertisement itself: the show
// operations answer false, loads and banners do nothing; what matters is the
// interstitial gate and the reward flag that the host's answers set.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class AdmobController final : public engine::Component {
 public:
  static constexpr float kGateSeconds = 120;
  static constexpr float kBonusSeconds = 120;

  static inline bool bRewardEnd = false;  // a reward is waiting to be taken
  static inline float ShowTimer = 121;    // only grows, so the gate is open from the start
  static inline int ShowCount = 0;

  bool bInterstitial = false;
  float InterstitialTimer = 4;
  bool bLoadReward = false;
  std::string video_channel;  // the publisher's video channel page; none when empty

  // The interstitial gate; `flag` adds a bonus to the timer first.
  void OnInterstitial(bool flag);
  bool AdMobShow();
  bool ShowInterstitial();
  bool ShowReward();
  bool OnRewarded();
  void OnYoutube();
  bool IsLoadInterstitial() const { return bInterstitial; }
  bool IsLoadReward() const { return bLoadReward; }
  bool ShowRewardedAd_AdMob() { return ShowReward(); }
  bool VideoAdsShow() { return false; }
  bool AppLovinShow() { return false; }
  bool ShowRewardedAd_VideoAds() { return false; }
  bool ShowRewardedAd_AppLovin() { return false; }
  void ShowTopBanner() {}
  void ShowBottomBanner() {}
  void HideBanner() {}
  void LoadInterstitial() {}
  void LoadReward() {}
  void onAppLovinEventReceived(std::string_view ev);

 private:
  void OnCreate() override;
  void OnFrame(float dt) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;
};

class AdmobManager final : public engine::Component {
 public:
  using Hook = std::vector<std::function<void()>>;

  std::string iOSInterstitialId, AndroidInterstitialId, iOSBannerId, AndroidBannerId, iOSRewardedVideoId,
      AndroidRewardedVideoId;
  Hook OnInterstitialLoaded, OnInterstitialFailedToLoad, OnInterstitialOpened, OnInterstitialClosed,
      OnInterstitialLeavingApp, OnRewardedVideoLoaded, OnRewardedVideoFailedToLoad, OnRewardedVideoOpened,
      OnRewardedVideoClosed, OnRewardedVideoLeavingApp, OnRewardedVideoStarted, OnRewardedVideoEnded;
  bool _rewardBasedEventHandlersSet = false;

  static AdmobManager* Instance() { return _instance; }

  bool ShowInterstitial() { return false; }
  bool ShowRewardedVideo() { return false; }
  void RequestInterstitial() {}
  void RequestRewardBasedVideo() {}

  // The network's notices; nothing subscribes them yet.
  void HandleOnAdLoaded() { Raise(OnInterstitialLoaded); }
  void HandleOnAdFailedToLoad() { Raise(OnInterstitialFailedToLoad); }
  void HandleOnAdOpening() { Raise(OnInterstitialOpened); }
  void HandleOnAdClosed() { Raise(OnInterstitialClosed); }
  void HandleOnAdLeavingApplication() { Raise(OnInterstitialLeavingApp); }
  void HandleRewardBasedVideoLoaded() { Raise(OnRewardedVideoLoaded); }
  void HandleRewardBasedVideoOpened() { Raise(OnRewardedVideoOpened); }
  void HandleRewardBasedVideoStarted() { Raise(OnRewardedVideoStarted); }
  void HandleRewardBasedVideoClosed() { Raise(OnRewardedVideoClosed); }
  void HandleRewardBasedVideoLeftApplication() { Raise(OnRewardedVideoLeavingApp); }

 private:
  static inline AdmobManager* _instance = nullptr;

  static void Raise(const Hook& hook) {
    for (const auto& listener : hook)
      if (listener) listener();
  }
  void OnCreate() override;
  void OnDestroy() override;
};

namespace Common {

// Forwarders to the controller on "AdMob", looked up on every call; nothing
// happens when there is none.
class Ad {
 public:
  static void OnInterstitial(engine::Game& game, bool flag);
  static void OnInterstitialLoad(engine::Game& game);
  static void LoadReward(engine::Game& game);
  static void OnRewarded(engine::Game& game);
  static void ShowBanner(engine::Game& game);
  static void HideBanner(engine::Game& game);
};

}  // namespace Common

#include "engine/platform/desktop_host.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

constexpr float kFrame = 0.05f;

// Stands for any component the activity answers: it notes the calls it gets.
class Answerer final : public Component {
 public:
  std::vector<std::string> calls;
  bool OnMessage(std::string_view name, std::string_view) override {
    calls.emplace_back(name);
    return true;
  }
};

// Member order matters: the host and the manager are both made out of the game, so the game has to
// be declared first.
struct Phone {
  Game game;
  DesktopHost& host =
      game.AddSystem(std::make_unique<DesktopHost>(game, std::filesystem::temp_directory_path()));
  Answerer& mgr = game.Create("GameMgr").AddComponent<Answerer>();
  void Run(float seconds) {
    // The small slack keeps rounding from adding a frame: 0.2 seconds is four steps of 0.05, even
    // if their float sum lands just under 0.2.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) game.Frame(kFrame);
  }
};

TEST(DesktopHost, RevivesThroughGameMgrAfterTheCardAndRestoresTheTimeScale) {
  Phone phone;
  phone.game.time().scale = 0.5f;  // a slowed game must come back slowed
  phone.host.Call("ADShowAward", "3");
  EXPECT_EQ(phone.game.time().scale, 0);
  EXPECT_TRUE(phone.host.video_card().showing);
  EXPECT_FALSE(phone.host.video_card().text.empty());

  // The scale is 0 here, yet the card still counts down, so its seconds must be real ones and not
  // scaled game time.
  phone.Run(DesktopHost::kVideoSeconds - 0.1f);
  EXPECT_TRUE(phone.mgr.calls.empty());
  EXPECT_EQ(phone.game.time().scale, 0);
  EXPECT_LT(phone.host.video_card().seconds_left, 0.2f);

  // About 0.1 seconds were left, so these four frames cross the end of the video.
  phone.Run(0.2f);
  EXPECT_EQ(phone.mgr.calls, std::vector<std::string>{"Revive_CollBack"});
  EXPECT_FALSE(phone.host.video_card().showing);
  EXPECT_EQ(phone.game.time().scale, 0.5f);
  EXPECT_EQ(phone.host.recent_requests().back(), "ADShowAward:3");

  phone.Run(5);
  EXPECT_EQ(phone.mgr.calls.size(), 1u);
}

TEST(DesktopHost, ACancelledVideoGrantsNothingButResumesTheGame) {
  Phone phone;
  phone.host.Call("ADShowAward", "3");
  phone.Run(1);
  phone.host.CancelVideo();
  EXPECT_FALSE(phone.host.video_card().showing);
  EXPECT_EQ(phone.game.time().scale, 1);
  phone.Run(5);
  EXPECT_TRUE(phone.mgr.calls.empty());
}

TEST(DesktopHost, EachRewardCodeCallsItsAnswerOnTheObjectTheGameNamed) {
  const struct {
    const char* code;
    const char* component;
    const char* method;
  } answers[] = {
      {"1", "FemaleSelect", "FemaleEdit_CallBack"},     {"2", "MaleSelect", "MaleEdit_CallBack"},
      {"daoju", "Countdowncontrol", "yesfuncCallBack"}, {"car", "Countdowncontrol", "confirmbuttonCallBack"},
      {"gensui", "TalkUI", "OnClickCallBack"},
  };
  for (const auto& a : answers) {
    SCOPED_TRACE(a.code);
    // A fresh game for each row keeps one row's calls and registered object out of the next.
    Phone phone;
    auto& target = phone.game.Create("Panel").AddComponent<Answerer>();
    // The component name works as a key here: the Panel carries an Answerer, and the message still
    // reaches it.
    phone.host.SetAnswerObject(a.component, "Panel");
    phone.host.Call("ADShowAward", a.code);
    phone.Run(DesktopHost::kVideoSeconds + 0.1f);
    EXPECT_EQ(target.calls, std::vector<std::string>{a.method});
    EXPECT_TRUE(phone.mgr.calls.empty());
  }
}

TEST(DesktopHost, OtherRequestsAreRememberedAndShowNothing) {
  Phone phone;
  for (const char* method : {"ADShowTable", "hideBannerAllAd", "ADShowNative"}) phone.host.Call(method);
  phone.host.Call("ADShowAward", "unknown");
  EXPECT_FALSE(phone.host.video_card().showing);
  EXPECT_EQ(phone.game.time().scale, 1);
  EXPECT_EQ(phone.host.recent_requests(), (std::vector<std::string>{"ADShowTable", "hideBannerAllAd",
                                                                    "ADShowNative", "ADShowAward:unknown"}));
}

TEST(DesktopHost, AnAnswerWhoseScreenIsGoneIsLostWithALogLine) {
  Phone phone;
  phone.host.Call("ADShowAward", "gensui");  // nobody registered the talk panel
  // Counted before the video ends, so that only lines logged from here on can match.
  const size_t from = RecentLogLines().size();
  phone.Run(DesktopHost::kVideoSeconds + 0.1f);
  EXPECT_TRUE(LoggedSince("Rewarded video gensui: nobody answers OnClickCallBack", from));
  EXPECT_EQ(phone.game.time().scale, 1);
}

TEST(NoHost, DoesNothingAtAll) {
  NoHost host;
  host.Call("ADShowAward", "3");
  EXPECT_TRUE(host.recent_requests().empty());
}

TEST(DesktopHost, SharingKeepsEveryPictureInTheSharedFolder) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(::testing::TempDir()) / "wendaloo-share";
  fs::remove_all(data);
  fs::create_directories(data);
  const fs::path shot = data / "capture.png";
  std::ofstream(shot) << "picture";

  Game game;
  DesktopHost host(game, data);
  const fs::path first = host.Share("Look!", "https://example.org", shot);
  const fs::path second = host.Share("Again", "", shot);
  EXPECT_EQ(first.parent_path(), data / "shared-pictures");
  // Both shares copy the same picture, so equal names would let the second replace the first.
  EXPECT_NE(first, second);
  EXPECT_TRUE(fs::exists(first) && fs::exists(second));
  EXPECT_TRUE(host.Share("Gone", "", data / "missing.png").empty());
  fs::remove_all(data);
}

}  // namespace
}  // namespace engine

/*
 * Turns each static request into one call by name on the engine's Host, all of them through Send,
 * which for some requests logs the name first. The constants pair every host method name with its
 * logging choice, so the forwarders hold no strings of their own. Nothing is returned or stored
 * here: a reward's answer comes back as a message to a scene object, as in
 * CharacterSelect::OnMessage.
 */
#include "screens/ads/advertising_system.h"

#include <optional>

#include "engine/platform/host.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"

namespace {

// `method` only views its text; the constants below point at string literals, which live for the
// whole run.
struct Request {
  std::string_view method;
  bool logged;  // writes the method's name as its debug line
};

constexpr Request kTable{"ADShowTable", true};
constexpr Request kNative{"ADShowNative", true};
constexpr Request kNativeCall{"ADShowNativeCall", true};
constexpr Request kQuit{"ADShowQuit", false};
constexpr Request kMoreExciting{"ADShowMoreExciting", true};
constexpr Request kMobileType{"ADShowMobileType", true};
constexpr Request kHideBanner{"hideBannerAd", false};
constexpr Request kHideBannerAll{"hideBannerAllAd", false};
constexpr Request kPrivacy{"YinSiZhengCe", true};
constexpr Request kAward{"ADShowAward", true};

// The host never fails towards the game: a request it cannot serve is dropped.
void Send(engine::Game& game, const Request& r, std::optional<std::string_view> argument = std::nullopt) {
  if (r.logged) engine::Log("{}", r.method);
  // Without a host the request ends here and the caller is not told.
  if (engine::Host* host = game.Get<engine::Host>()) host->Call(r.method, argument);
}

}  // namespace

void AdvertisingSystem::ADShowTable(engine::Game& game) { Send(game, kTable); }
void AdvertisingSystem::ADShowTable1(engine::Game& game) { Send(game, kTable); }
void AdvertisingSystem::ADShowNative(engine::Game& game) { Send(game, kNative); }
void AdvertisingSystem::ADShowNativeCall(engine::Game& game) { Send(game, kNativeCall); }
void AdvertisingSystem::ADShowQuit(engine::Game& game) { Send(game, kQuit); }
void AdvertisingSystem::ADShowMoreExciting(engine::Game& game) { Send(game, kMoreExciting); }
void AdvertisingSystem::ADShowMobileType(engine::Game& game) { Send(game, kMobileType); }
void AdvertisingSystem::hideBanner(engine::Game& game) { Send(game, kHideBanner); }
void AdvertisingSystem::hideBannerAll(engine::Game& game) { Send(game, kHideBannerAll); }
void AdvertisingSystem::YinSiZhengCe(engine::Game& game) { Send(game, kPrivacy); }
// The only request with an argument, such as "car" from the award panel.
void AdvertisingSystem::ADShowAward(engine::Game& game, std::string_view award) { Send(game, kAward, award); }

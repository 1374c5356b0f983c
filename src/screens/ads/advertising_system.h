#pragma once
// Requests to the host activity that shows advertisements. Each calls one host
// method by name and returns at once; without a host it does nothing. Answers
// come later, if at all, as calls by name on scene objects.

#include <string_view>

namespace engine {
class Game;
}

class AdvertisingSystem {
 public:
  static void ADShowTable(engine::Game& game);
  static void ADShowTable1(engine::Game& game);  // the same host method as ADShowTable
  static void ADShowNative(engine::Game& game);
  static void ADShowNativeCall(engine::Game& game);
  static void ADShowQuit(engine::Game& game);
  static void ADShowMoreExciting(engine::Game& game);
  static void ADShowMobileType(engine::Game& game);
  static void hideBanner(engine::Game& game);
  static void hideBannerAll(engine::Game& game);
  static void YinSiZhengCe(engine::Game& game);  // the privacy-policy page
  // A rewarded video for `award`, one of the reward codes.
  static void ADShowAward(engine::Game& game, std::string_view award);
};

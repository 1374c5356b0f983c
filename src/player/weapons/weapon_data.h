#pragma once
// The weapon numbers and what the game fixes for each of them: where the held
// model hangs on the body. Number 0 is empty hands; numbers from 17 on are
// taken like a hand weapon that only swings.

namespace weapons {

inline constexpr int kEmpty = 0;
inline constexpr int kBambooSword = 1, kShovel = 2, kBat = 3, kMop = 4, kRacket = 5, kFryingPan = 6;
inline constexpr int kWizardHat = 7, kSoccerBall = 8, kBasketball = 9, kVolleyball = 10;
inline constexpr int kBicycle = 11, kGun = 12, kBoxingGloves = 13, kSchoolBag = 14, kBigBox = 15;
inline constexpr int kDrink = 16;
inline constexpr int kCount = 17;  // the numbers the town's lists hold, 0 included

// The drink kind that switches big mode on and off.
inline constexpr int kGrowingDrink = 2;

enum class Anchor { RightHand, Head, Root, LeftShoulder };

constexpr Anchor AnchorOf(int no) {
  switch (no) {
    case kWizardHat:
      return Anchor::Head;
    case kSoccerBall:
    case kBicycle:
    case kBigBox:
      return Anchor::Root;
    case kSchoolBag:
      return Anchor::LeftShoulder;
    default:
      return Anchor::RightHand;
  }
}

}  // namespace weapons

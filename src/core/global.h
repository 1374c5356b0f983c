#pragma once
// Small static operations shared by the rules.

namespace engine {
class Game;
}

class Global {
 public:
  static constexpr float kClubStartTime = 0.624f;  // 14:58.56, just before the club bell

  // An angle in degrees brought into -180..180; -180 and 180 stay as they are.
  static float WrapAngle(float angle);
  // After joining a club: the clock to club time, everyone to their club.
  static void SetClubTime(engine::Game& game);
  // After a time jump or a police alert: everyone starts the phase afresh.
  static void ResetStudentFlag(engine::Game& game);
};

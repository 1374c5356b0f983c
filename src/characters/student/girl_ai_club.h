#pragma once
// What the club members do among themselves at club time: the football club
// passes a ball that really rolls and shoots it at the goals, the karate club
// spars in pairs and the swimming club swims lanes in the pool.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}
class GirlAI;

// The football club's ball: it rolls over the ground where it is kicked,
// knows the pitch's goals, and is put back on the centre spot after a goal or
// when it leaves the pitch. It moves its own body, which others bump into.
class ClubBall final : public engine::Component {
 public:
  struct Goal {
    engine::Vec3 centre;
    engine::Vec3 half;  // half the size of the goal's mouth and depth
  };

  static constexpr float kBackOnSpotSeconds = 1.5f;

  engine::Vec3 centre{0};  // the centre spot, where it rests on the ground
  float radius = 0.11f;
  float bounds = 40;  // farther than this from the centre spot, the ball is lost
  std::vector<Goal> goals;
  int goals_scored = 0;
  int kicks = 0;
  engine::Ref<GirlAI> chaser;  // the member on the way to it; others wait

  // The ball in play in this scene, if any.
  static ClubBall* InPlay();

  engine::Vec3 position() const;
  float speed() const;
  // Sends the ball rolling along the ground toward `at`, hard enough to get there.
  void KickToward(engine::Vec3 at);
  // Whether `member` may go for the ball: nobody else is on the way.
  bool Claim(GirlAI& member);
  void Release(const GirlAI& member);
  void BackOnSpot();

 private:
  void OnCreate() override;
  void OnPhysicsStep(float dt) override;
  void Roll(float dt);

  engine::Ref<engine::RigidBody> body_;
  engine::Vec3 velocity_{0};  // over the ground
  bool scored_ = false;       // a goal waits for the ball to go back on the spot
};

namespace club_play {

// The members of a club at their spots, by spot index; a stale entry reads as none.
void Register(int club, int index, GirlAI& member);
GirlAI* Member(int club, int index);
std::vector<GirlAI*> Members(int club);

}  // namespace club_play

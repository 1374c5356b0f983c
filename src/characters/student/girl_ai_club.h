#pragma once
// What the club members do among themselves at club time: the football club
// passes a ball that really rolls and shoots it at the goals, the basketball
// club takes turns shooting at the hoop, the karate club spars in pairs and
// the swimming club swims lanes in the pool.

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

// The basketball club's ball: passed to each member at a spot in turn, who
// bounces it a while and shoots at the hoop; it drops under the ring, bounces
// and goes to the next. It flies on its own arcs, a body others bump into.
class HoopBall final : public engine::Component {
 public:
  enum class Phase { Resting, Passing, Dribbling, Shooting, Dropping };

  static constexpr float kDribbleSeconds = 2.4f;
  static constexpr float kDropSeconds = 1.6f;
  static constexpr float kBasketChance = 0.6f;

  engine::Vec3 ring{0};  // the centre of the ring
  engine::Vec3 rest{0};  // where it lies on the court while nobody plays
  float ground = 0;
  float radius = 0.12f;
  int shots = 0;
  int baskets = 0;

  static HoopBall* InPlay();
  Phase phase() const { return phase_; }
  GirlAI* holder() const { return holder_.get(); }
  engine::Vec3 position() const;

 private:
  void OnCreate() override;
  void OnPhysicsStep(float dt) override;
  void PassToNext();
  void Fly(engine::Vec3 to, float seconds, Phase next);
  void Dribble();
  void Drop(float dt);
  void Put(engine::Vec3 at);
  engine::Vec3 HandOf(const GirlAI& member) const;

  engine::Ref<engine::RigidBody> body_;
  engine::Ref<GirlAI> holder_;
  Phase phase_ = Phase::Resting;
  Phase after_flight_ = Phase::Resting;
  float clock_ = 0;  // seconds into the phase
  float flight_seconds_ = 0;
  engine::Vec3 from_{0}, launch_{0};  // a flight's start and starting velocity
  engine::Vec3 velocity_{0};          // while it drops and bounces
  int turn_ = 0;                      // the roster place of the next member to get it
};

namespace club_play {

// The members of a club at their spots, by spot index; a stale entry reads as none.
void Register(int club, int index, GirlAI& member);
GirlAI* Member(int club, int index);
std::vector<GirlAI*> Members(int club);

}  // namespace club_play

// The basketball club's ball: passed round the members at their spots, bounced,
// shot at the hoop, and caught again under the ring.
#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/ai/ai_engine.h"
#include "characters/student/girl_ai.h"
#include "characters/student/girl_ai_club.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vec3;

constexpr int kBasketClub = 4;
constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kHandHeight = 1.0f;     // where a member holds the ball, bouncing it
constexpr float kShotHeight = 2.1f;     // the ball leaves the hands over the head
constexpr float kHandAhead = 0.45f;     // in front of the member
constexpr float kHandAside = 0.2f;      // to its right
constexpr float kBounceSeconds = 0.6f;  // one bounce of the dribble, down and up
constexpr float kPassSpeed = 7;         // units a second along a pass
constexpr float kShotSeconds = 1.1f;
constexpr float kRimMiss = 0.5f;        // a miss drops off the rim this far out
constexpr float kRestitution = 0.6f;    // of a bounce on the court
constexpr float kCourtFriction = 1.5f;  // horizontal speed lost each second on the ground

engine::Ref<HoopBall>& Current() {
  static engine::Ref<HoopBall> ball;
  return ball;
}

bool ReadyToPlay(const GirlAI& m) {
  return m.GetState() == GirlAI::StateType::Club && m.aiEngine && m.ClubObj &&
         m.aiEngine->targetObj.get() == m.ClubObj.get() && m.aiEngine->GetNode() == AIEngine::Node::Goal;
}

}  // namespace

HoopBall* HoopBall::InPlay() { return Current().get(); }

void HoopBall::OnCreate() {
  Current() = this;
  body_ = object().GetComponent<engine::RigidBody>();
}

Vec3 HoopBall::position() const { return transform().position(); }

Vec3 HoopBall::HandOf(const GirlAI& member) const {
  const engine::Transform& t = member.transform();
  return t.position() + t.forward() * kHandAhead + t.right() * kHandAside + Vec3{0, kHandHeight, 0};
}

void HoopBall::Put(Vec3 at) {
  if (body_)
    body_->MovePosition(at);
  else
    transform().SetPosition(at);
}

void HoopBall::Fly(Vec3 to, float seconds, Phase next) {
  from_ = position();
  flight_seconds_ = std::max(seconds, 0.2f);
  // The arc that starts here and is at `to` when the flight is over.
  launch_ = (to - from_) / flight_seconds_ - 0.5f * kGravity * flight_seconds_;
  after_flight_ = next;
  phase_ = Phase::Passing;
  clock_ = 0;
}

void HoopBall::PassToNext() {
  std::vector<GirlAI*> members = club_play::Members(kBasketClub);
  std::erase_if(members, [](const GirlAI* m) { return !ReadyToPlay(*m); });
  if (members.empty()) {
    holder_.reset();
    if (phase_ != Phase::Resting && body_) body_->Warp(rest);
    if (phase_ != Phase::Resting && !body_) transform().SetPosition(rest);
    phase_ = Phase::Resting;
    return;
  }
  holder_ = members[static_cast<size_t>(turn_++ % static_cast<int>(members.size()))];
  const Vec3 hand = HandOf(*holder_);
  Fly(hand, engine::Distance(position(), hand) / kPassSpeed, Phase::Dribbling);
}

void HoopBall::OnPhysicsStep(float dt) {
  clock_ += dt;
  if (holder_ && !ReadyToPlay(*holder_) && phase_ != Phase::Shooting && phase_ != Phase::Dropping) {
    holder_.reset();
    phase_ = Phase::Dropping;  // let go: it falls where it is
    velocity_ = Vec3{0};
    clock_ = 0;
  }
  switch (phase_) {
    case Phase::Resting:
      if (clock_ > 1) {  // look for players now and then
        clock_ = 0;
        PassToNext();
      }
      break;
    case Phase::Passing:
    case Phase::Shooting: {
      const float t = std::min(clock_, flight_seconds_);
      Put(from_ + launch_ * t + 0.5f * kGravity * t * t);
      if (clock_ < flight_seconds_) break;
      if (phase_ == Phase::Shooting) {
        // Through the ring, or off the rim toward the court.
        const bool in = game().random().Value() < kBasketChance;
        if (in) ++baskets;
        const Vec3 out = engine::Normalized(Vec3{rest.x - ring.x, 0, rest.z - ring.z});
        velocity_ = in ? Vec3{0} : out * (kRimMiss / 0.4f);
        if (in) engine::Log("basket! the basketball club has scored {}", baskets);
      } else {
        velocity_ = Vec3{0};
      }
      phase_ = after_flight_;
      clock_ = 0;
      break;
    }
    case Phase::Dribbling:
      Dribble();
      if (clock_ > kDribbleSeconds && holder_) {
        ++shots;
        const Vec3 hands = holder_->transform().position() + Vec3{0, kShotHeight, 0};
        Put(hands);
        from_ = hands;
        Fly(ring, kShotSeconds, Phase::Dropping);
        phase_ = Phase::Shooting;
      }
      break;
    case Phase::Dropping:
      Drop(dt);
      if (clock_ > kDropSeconds) PassToNext();
      break;
  }
}

// Down to the court and up to the hand, once a bounce.
void HoopBall::Dribble() {
  if (!holder_) return;
  const float phase = std::fmod(clock_, kBounceSeconds) / kBounceSeconds;
  const float height = radius + (kHandHeight - radius) * std::abs(std::cos(phase * 3.14159265f));
  Vec3 at = HandOf(*holder_);
  at.y = ground + height;
  Put(at);
}

void HoopBall::Drop(float dt) {
  velocity_ += kGravity * dt;
  Vec3 at = position() + velocity_ * dt;
  if (at.y < ground + radius) {
    at.y = ground + radius;
    velocity_.y = -velocity_.y * kRestitution;
    const float slow = std::max(0.0f, 1 - kCourtFriction * dt);
    velocity_.x *= slow;
    velocity_.z *= slow;
  }
  Put(at);
}

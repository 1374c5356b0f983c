// The football club's ball and the club rosters.
#include <algorithm>
#include <cmath>
#include <map>

#include "characters/student/girl_ai.h"
#include "characters/student/girl_ai_club.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

// Moves the football club's ball and keeps the rosters of club members. A kick only sets a
// horizontal velocity; each physics step then rolls the ball, slows it, and checks for a goal or a
// lost ball, both of which end in BackOnSpot. Claim and Release let one member at a time go for
// the ball. The rosters map a club and spot index to a member and serve other clubs too.
constexpr float kFastestKick = 18;
constexpr float kSoftestKick = 2;
constexpr float kGrassDeceleration = 2.5f;  // units a second, each second
constexpr float kFallBelow = 3;             // under the pitch by this much, the ball fell off it

engine::Ref<ClubBall>& Current() {
  static engine::Ref<ClubBall> ball;
  return ball;
}

// Asking for a club nobody has joined creates an empty roster, so lookups need no check of the
// club number.
std::map<int, engine::Ref<GirlAI>>& Roster(int club) {
  static std::map<int, std::map<int, engine::Ref<GirlAI>>> rosters;
  return rosters[club];
}

// The goal is a box along the world axes, and a point exactly on its border counts as inside.
bool Inside(engine::Vec3 p, const ClubBall::Goal& g) {
  const engine::Vec3 d = glm::abs(p - g.centre);
  return d.x <= g.half.x && d.y <= g.half.y && d.z <= g.half.z;
}

}  // namespace

ClubBall* ClubBall::InPlay() { return Current().get(); }

void ClubBall::OnCreate() {
  Current() = this;
  body_ = object().GetComponent<engine::RigidBody>();
}

engine::Vec3 ClubBall::position() const { return transform().position(); }

float ClubBall::speed() const { return engine::Length(velocity_); }

void ClubBall::KickToward(engine::Vec3 at) {
  engine::Vec3 way = at - position();
  way.y = 0;
  const float distance = engine::Length(way);
  // A target at the ball's own place has no direction and would divide by zero below; such a kick
  // is not counted.
  if (distance < 1e-3f) return;
  // The grass takes speed off evenly, so a roll of v covers v² / 2a.
  const float kick = std::clamp(std::sqrt(2 * kGrassDeceleration * distance), kSoftestKick, kFastestKick);
  // For 20 units the speed is sqrt(2 * 2.5 * 20) = 10. The top speed of 18 carries 324 / 5 = 64.8
  // units, so farther targets are not reached, and the softest kick rolls 0.8 units even when the
  // target is nearer.
  ++kicks;
  velocity_ = way / distance * kick;
}

bool ClubBall::Claim(GirlAI& member) {
  // A chaser that has left the Club state loses its claim to the next member who asks; the present
  // chaser may claim again freely.
  if (chaser && chaser.get() != &member && chaser->GetState() == GirlAI::StateType::Club) return false;
  chaser = &member;
  return true;
}

void ClubBall::Release(const GirlAI& member) {
  // Only the current chaser can free the ball, so a late call from an earlier one does not disturb
  // its successor.
  if (chaser.get() == &member) chaser.reset();
}

void ClubBall::BackOnSpot() {
  scored_ = false;
  chaser.reset();
  velocity_ = engine::Vec3{0};
  if (body_)
    body_->Warp(centre);
  else
    transform().SetPosition(centre);
}

void ClubBall::OnPhysicsStep(float dt) {
  Roll(dt);
  // After a goal the ball rolls on until the delayed reset, and this keeps it from scoring again
  // on every step it spends in the goal.
  if (scored_) return;
  const engine::Vec3 at = position();
  for (const Goal& g : goals)
    if (Inside(at, g)) {
      ++goals_scored;
      scored_ = true;
      engine::Log("goal! the football club has scored {}", goals_scored);
      Invoke(&ClubBall::BackOnSpot, kBackOnSpotSeconds);
      return;
    }
  engine::Vec3 off = at - centre;
  // Distance is measured level with the ground, and only a drop below the pitch counts in height,
  // never a rise.
  if (off.y < -kFallBelow || std::hypot(off.x, off.z) > bounds) BackOnSpot();
}

// The ball moves itself over the ground, turning as it rolls; the grass slows it evenly.
void ClubBall::Roll(float dt) {
  const float speed_now = speed();
  // A resting ball stops here, which also protects the divisions by speed below.
  if (speed_now <= 0) return;
  const float step = speed_now * dt;
  const engine::Vec3 at = position() + velocity_ * dt;
  const engine::Vec3 axis = engine::Cross(engine::kUp, velocity_ / speed_now);
  // Rolling without slipping turns the ball by distance over radius: 0.11 units at radius 0.11 is
  // one radian, about 57.3 degrees.
  const engine::Quat turned = engine::AngleAxis(glm::degrees(step / radius), axis) * transform().rotation();
  if (body_) {
    body_->MovePosition(at);
    body_->MoveRotation(turned);
  } else {
    transform().SetPose(at, turned);
  }
  // Scaling keeps the direction: speed 10 with a step of 0.02 s becomes 9.95. The floor at zero
  // stops the ball instead of sending it backwards.
  velocity_ *= std::max(0.0f, speed_now - kGrassDeceleration * dt) / speed_now;
}

namespace club_play {

// A second member registered at the same spot replaces the first.
void Register(int club, int index, GirlAI& member) { Roster(club)[index] = &member; }

GirlAI* Member(int club, int index) {
  auto& roster = Roster(club);
  const auto it = roster.find(index);
  return it == roster.end() ? nullptr : it->second.get();
}

// The result runs in ascending spot index, the map's order, and HoopBall takes its turns by
// position in this list.
std::vector<GirlAI*> Members(int club) {
  std::vector<GirlAI*> out;
  for (auto& [index, member] : Roster(club))
    if (member) out.push_back(member.get());
  return out;
}

}  // namespace club_play

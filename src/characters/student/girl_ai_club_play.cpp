// A club member's play with the others at club time: passing and shooting
// the football, sparring with the partner of the next spot, swimming a lane.
#include <algorithm>

#include "characters/ai/ai_engine.h"
#include "characters/ai/anim_params.h"
#include "characters/student/girl_ai.h"
#include "characters/student/girl_ai_club.h"
#include "core/registry/student_data.h"
#include "core/registry/variable_mgr.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

using State = GirlAI::StateType;
using engine::Vec3;

constexpr int kSwimClub = 0, kFootballClub = 1, kBasketClub = 4, kKarateClub = 9;

constexpr float kKickReach = 1.2f;    // a ball this near the feet can be kicked
constexpr float kChaseRadius = 7;     // a member goes for a slow ball this near its spot
constexpr float kSlowBall = 1.5f;     // faster than this, a ball is let roll on
constexpr float kKickEvery = 2;       // seconds between one member's kicks
constexpr float kGiveUpSeconds = 12;  // a ball not reached by then is left to the others
constexpr float kShotChance = 0.3f;
constexpr float kShotRange = 28;
constexpr float kPassNearest = 3, kPassFarthest = 24;

constexpr float kSparGap = 1.2f;    // between partners, face to face
constexpr float kSparEvery = 1.6f;  // each partner in turn

// The pool lies in front of the swimming club's spots.
constexpr float kLaneStart = 3, kLaneLength = 15;
constexpr float kFloatDepth = 0.7f;  // the body lies in the water, the head at its surface
constexpr float kSwimSpeed = 1.1f;
constexpr float kSwimTurnRate = 3;
constexpr float kWarmUpSeconds = 6;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vec3 a, Vec3 b) { return engine::Length(Flat(a - b)); }

void Face(engine::Transform& t, Vec3 at) {
  const Vec3 toward = Flat(at - t.position());
  if (engine::Length(toward) > 0.01f) t.SetRotation(engine::LookRotation(toward, engine::kUp, t.rotation()));
}

}  // namespace

void GirlAI::ClubTeamPlay(float dt) {
  // The play with the player, just begun, comes first.
  if (GetState() != State::Club || !aiEngine) return;
  club_timer_ -= dt;
  const bool at_spot = aiEngine->targetObj.get() == ClubObj.get();
  if (at_spot) club_play::Register(ClubNo, Record().ClubIndex, *this);
  switch (ClubNo) {
    case kFootballClub:
      PlayFootball(at_spot);
      break;
    case kBasketClub:
      PlayBasketball();
      break;
    case kKarateClub:
      Spar(at_spot);
      break;
    case kSwimClub:
      // A warm-up on the edge, then into the water.
      if (at_spot && !swimming_ && ClubObj && club_timer_ < -kWarmUpSeconds) {
        swimming_ = true;
        lane_ = 0;
        anim_params::SetBool(anim.get(), "bSwim", true);
      }
      break;
    default:
      break;
  }
}

void GirlAI::PlayFootball(bool at_spot) {
  ClubBall* ball = ClubBall::InPlay();
  if (!ball) return;
  const Vec3 me = transform().position();
  const float to_ball = FlatDistance(me, ball->position());
  if (to_ball < kKickReach && club_timer_ <= 0 && ball->speed() < kSlowBall) {
    // Pass to a member standing at a spot, or now and then shoot at the nearer goal.
    std::vector<GirlAI*> open;
    for (GirlAI* m : club_play::Members(kFootballClub)) {
      if (m == this || m->GetState() != State::Club || !m->ClubObj) continue;
      const float d = FlatDistance(me, m->ClubObj->transform().position());
      if (d > kPassNearest && d < kPassFarthest) open.push_back(m);
    }
    const ClubBall::Goal* goal = nullptr;
    for (const ClubBall::Goal& g : ball->goals)
      if (!goal || FlatDistance(me, g.centre) < FlatDistance(me, goal->centre)) goal = &g;
    const bool shoot = goal && FlatDistance(me, goal->centre) < kShotRange &&
                       (open.empty() || game().random().Value() < kShotChance);
    if (shoot)
      kick_aim_ = goal->centre;
    else if (!open.empty())
      kick_aim_ =
          open[game().random().Range(0, static_cast<int>(open.size()))]->ClubObj->transform().position();
    else
      return;
    Face(transform(), kick_aim_);
    anim_params::SetTrigger(anim.get(), "KickTrigger");
    kick_pending_ = true;
    club_timer_ = kKickEvery;
    return;
  }
  if (at_spot) {
    // A slow ball near the spot is fetched; one at rest out of everyone's way, by whoever is nearest.
    bool nearest = true;
    for (GirlAI* m : club_play::Members(kFootballClub))
      if (m != this && m->GetState() == State::Club &&
          FlatDistance(m->transform().position(), ball->position()) < to_ball)
        nearest = false;
    if ((to_ball < kChaseRadius || nearest) && ball->speed() < kSlowBall && ball->Claim(*this)) {
      club_timer_ = std::min(club_timer_, 0.0f);
      Journey(&ball->object(), kRun, false, false);
    } else {
      Face(transform(), ball->position());  // everyone follows the ball
    }
  } else if (club_timer_ < -kGiveUpSeconds) {
    ball->Release(*this);
    Journey(ClubObj.get(), kWalk, false, true);
  }
}

void GirlAI::PlayBasketball() {
  // The member with the ball turns to the hoop; the others watch the ball.
  const HoopBall* ball = HoopBall::InPlay();
  if (!ball) return;
  Face(transform(), ball->holder() == this ? ball->ring : ball->position());
}

void GirlAI::KickClubBall() {
  ClubBall* ball = ClubBall::InPlay();
  if (ClubNo != kFootballClub || !ball || !kick_pending_) return;
  kick_pending_ = false;
  // The foot meets the ball only if it is still there.
  if (FlatDistance(transform().position(), ball->position()) < kKickReach * 1.5f) ball->KickToward(kick_aim_);
  ball->Release(*this);
  if (GetState() == State::Club && aiEngine && aiEngine->targetObj.get() != ClubObj.get())
    Journey(ClubObj.get(), kWalk, false, true);
}

void GirlAI::Spar(bool at_spot) {
  if (!ClubObj) return;
  // Partners are the members of neighbouring spots: 0 with 1, 2 with 3...
  const int index = Record().ClubIndex;
  GirlAI* partner = club_play::Member(kKarateClub, index ^ 1);
  if (!partner || partner->GetState() != State::Club || !partner->ClubObj) {
    if (!at_spot) Journey(ClubObj.get(), kWalk, false, true);
    return;
  }
  if (at_spot) {
    // Step in to meet the partner halfway, on a mark kept under the spot.
    engine::Object* mark = ClubObj->FindDeep("SparMark");
    if (!mark) mark = &game().Create("SparMark", ClubObj.get());
    const Vec3 mine = ClubObj->transform().position();
    const Vec3 theirs = partner->ClubObj->transform().position();
    const Vec3 apart = engine::Normalized(Flat(mine - theirs));
    mark->transform().SetPose((mine + theirs) * 0.5f + apart * (kSparGap * 0.5f),
                              engine::LookRotation(-apart, engine::kUp, ClubObj->transform().rotation()));
    // The even spot strikes first; the odd one half a turn later.
    club_timer_ = index % 2 == 0 ? kSparEvery * 0.5f : kSparEvery * 1.5f;
    Journey(mark, kWalk, false, true);
    return;
  }
  if (club_timer_ <= 0) {
    anim_params::SetTrigger(anim.get(), "SparTrigger");
    club_timer_ = kSparEvery * 2;
  }
}

void GirlAI::ClubSwimStep(float dt) {
  if (!swimming_) return;
  if (GetState() != State::Club || ShockFlag || !ClubObj) return LeavePool();
  lane_ = std::fmod(lane_ + kSwimSpeed * dt, kLaneLength * 2);
  const bool out = lane_ < kLaneLength;
  const float along = out ? lane_ : kLaneLength * 2 - lane_;
  const engine::Transform& spot = ClubObj->transform();
  const Vec3 forward = engine::Normalized(Flat(spot.rotation() * engine::kForward));
  transform().SetPosition(spot.position() + forward * (kLaneStart + along) - Vec3{0, kFloatDepth, 0});
  const engine::Quat heading =
      engine::LookRotation(out ? forward : -forward, engine::kUp, transform().rotation());
  transform().SetRotation(engine::Slerp(transform().rotation(), heading, std::min(1.0f, kSwimTurnRate * dt)));
}

void GirlAI::LeavePool() {
  swimming_ = false;
  anim_params::SetBool(anim.get(), "bSwim", false);
  // Out at the spot on the edge, back on the walkable surface.
  if (!ClubObj) return;
  const Vec3 edge = ClubObj->transform().position();
  if (!nav || !nav->Warp(edge)) transform().SetPosition(edge);
}

/*
 * Sets out the ball play of two clubs: a football on the pitch's centre spot, and a hoop with its
 * own basketball on the court. BuildClubBall makes the football, copies the pitch's measures into
 * its ClubBall component, then calls BuildHoop, which hands HoopBall the ring's place in the same
 * way. Both balls are kinematic, so physics does not push them; the two components work from the
 * numbers given here.
 */
#include "content/world/club_ball.h"

#include <cmath>
#include <memory>

#include "characters/student/girl_ai_club.h"
#include "content/world/town/palette.h"
#include "content/world/town/town.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kRadius = 0.11f;
constexpr float kMass = 0.45f;
// The pitch and its goals, as the grounds lay them out: the centre spot, and
// each goal's mouth between its posts and under its bar, a little deep.
constexpr Vec3 kCentreSpot{-10, town::kGround + kRadius, -92};
constexpr float kGoalLines[] = {-118, -66};
constexpr float kGoalX = -10.1f, kGoalHalfWidth = 3.3f, kGoalHeight = 2.2f, kGoalDepth = 0.6f;
constexpr float kPitchHalfLength = 30;

// The basketball hoop at the east end of the court, facing the club's spots.
constexpr float kHoopPostX = -29.6f, kCourtZ = -115;
constexpr float kBoardX = -30.3f, kRingHeight = 3.05f, kRingRadius = 0.23f;
constexpr float kBasketballRadius = 0.12f;
constexpr engine::Vec4 kBasketballColour{0.91f, 0.48f, 0.18f, 1};

// The translation stands on the left, so a piece turns about its own centre before it moves to p;
// swapped, the yaw would swing the offset round the origin. The yaw is in degrees.
engine::Mat4 At(Vec3 p, float yaw = 0) {
  return glm::translate(engine::Mat4{1}, p) * glm::mat4_cast(engine::FromEuler(0, yaw, 0));
}

void BuildHoop(engine::Game& game) {
  engine::Object& hoop = game.Create("BasketballHoop");
  hoop.transform().SetPosition({kHoopPostX, town::kGround, kCourtZ});
  engine::render::MeshBuilder m;
  // Negative, -30.3 + 29.6 = -0.7, as the board is on the -X side of the post; hence -board_at for
  // the arm's length. The ring's centre comes out at -0.7 - 0.05 - 0.23 = -0.98.
  const float board_at = kBoardX - kHoopPostX;
  const Vec3 ring{board_at - 0.05f - kRingRadius, kRingHeight, 0};
  m.Colour(town::colour::kMetal)
      .Cylinder(0.08f, 0.08f, 3.6f, 10)
      .Box({-board_at, 0.08f, 0.08f}, At({board_at * 0.5f, 3.35f, 0}));
  m.Colour(town::colour::kStripe).Box({0.05f, 1.05f, 1.8f}, At({board_at, 3.35f, 0}));
  m.Colour(town::colour::kRed).Box({0.06f, 0.45f, 0.6f}, At({board_at - 0.01f, 3.25f, 0}));
  // The ring, in short straight pieces round its centre.
  constexpr int kPieces = 14;
  // The circumference is about 1.45, so 14 pieces of 0.11 overlap slightly. Yaw 90 - a lays each
  // box's long X side along the tangent: at a = 90 it needs no turn.
  for (int i = 0; i < kPieces; ++i) {
    const float a = 360.0f * static_cast<float>(i) / kPieces;
    const Vec3 on = ring + Vec3{std::cos(glm::radians(a)), 0, std::sin(glm::radians(a))} * kRingRadius;
    m.Colour(town::colour::kRed).Box({0.11f, 0.02f, 0.02f}, At(on, 90 - a));
  }
  auto& look = hoop.AddComponent<engine::render::MeshRenderer>(
      m.Build(), std::make_shared<engine::render::Material>("toon"));
  look.outline = true;
  auto& post = hoop.AddComponent<engine::BoxCollider>();
  post.size = {0.2f, 3.6f, 0.2f};
  post.center = {0, 1.8f, 0};

  engine::Object& ball = game.Create("ClubBasketball");
  const Vec3 rest{kHoopPostX - 3, town::kGround + kBasketballRadius, kCourtZ};
  ball.transform().SetPosition(rest);
  engine::render::MeshBuilder b;
  b.Colour(kBasketballColour).Sphere(kBasketballRadius);
  ball.AddComponent<engine::render::MeshRenderer>(b.Build(),
                                                  std::make_shared<engine::render::Material>("toon"))
      .outline = true;
  ball.AddComponent<engine::SphereCollider>().radius = kBasketballRadius;
  auto& body = ball.AddComponent<engine::RigidBody>();
  body.mass = 0.6f;
  body.SetKinematic(true);  // it flies its own arcs
  auto& play = ball.AddComponent<HoopBall>();
  // A world position; the plain sum holds only while the hoop is neither turned nor scaled.
  play.ring = hoop.transform().position() + ring;
  play.rest = rest;
  play.ground = town::kGround;
  play.radius = kBasketballRadius;
}

}  // namespace

void BuildClubBall(engine::Game& game) {
  engine::Object& ball = game.Create("ClubFootball");
  ball.transform().SetPosition(kCentreSpot);
  engine::render::MeshBuilder m;
  m.Colour(town::colour::kStripe).Sphere(kRadius);
  auto& look = ball.AddComponent<engine::render::MeshRenderer>(
      m.Build(), std::make_shared<engine::render::Material>("toon"));
  look.outline = true;
  ball.AddComponent<engine::SphereCollider>().radius = kRadius;
  auto& body = ball.AddComponent<engine::RigidBody>();
  body.mass = kMass;
  body.SetKinematic(true);  // it rolls itself
  auto& play = ball.AddComponent<ClubBall>();
  play.centre = kCentreSpot;
  play.radius = kRadius;
  // 36 from the centre spot, beyond the backs of the goals at 27.2.
  play.bounds = kPitchHalfLength + 6;
  for (const float z : kGoalLines) {
    // Moves the box's centre off the pitch so its front face is on the line: for z = -118 the
    // centre is -118.6 and, with a half depth of 0.6, it spans -119.2 to -118.
    const float behind = z < kCentreSpot.z ? -kGoalDepth : kGoalDepth;
    play.goals.push_back({Vec3{kGoalX, town::kGround + kGoalHeight * 0.5f, z + behind},
                          Vec3{kGoalHalfWidth, kGoalHeight * 0.5f, kGoalDepth}});
  }
  BuildHoop(game);
}

}  // namespace content

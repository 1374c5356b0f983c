#include "content/world/club_ball.h"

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
  play.bounds = kPitchHalfLength + 6;
  for (const float z : kGoalLines) {
    const float behind = z < kCentreSpot.z ? -kGoalDepth : kGoalDepth;
    play.goals.push_back({Vec3{kGoalX, town::kGround + kGoalHeight * 0.5f, z + behind},
                          Vec3{kGoalHalfWidth, kGoalHeight * 0.5f, kGoalDepth}});
  }
}

}  // namespace content

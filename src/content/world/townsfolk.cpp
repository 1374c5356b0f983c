#include "content/world/townsfolk.h"

#include <memory>
#include <span>
#include <vector>

#include "characters/ai/ai_engine.h"
#include "characters/anim/npc_animator.h"
#include "characters/body/npc_model.h"
#include "characters/position_mgr.h"
#include "characters/senior/senpai_ai.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "content/wardrobe/costume.h"
#include "content/wardrobe/wardrobe.h"
#include "content/world/town/rooms.h"
#include "content/world/town/site.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/body/player_model.h"

namespace content {

namespace {

using engine::Vec3;
using town::kGround;

constexpr float kAgentRadius = 0.3f;
constexpr float kTurnDegrees = 540;
constexpr float kHeight = 1.65f;
// From a club's first spot to where its leader stands, along the spot's facing.
constexpr float kLeaderAhead = 1.6f;

// The solid body a person stands in, which the talk sensor touches.
void Body(engine::Object& o, bool solid) {
  auto& capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule.radius = kAgentRadius;
  capsule.height = kHeight;
  capsule.center = {0, kHeight * 0.5f, 0};
  capsule.is_trigger = !solid;
}

// The wardrobe's figures, moving by the people's own controller rather than the
// player's. The controller goes on first, so that every part of the body finds
// it; the figure's stock one is removed at the end of the frame.
std::shared_ptr<const std::vector<engine::Template>> OwnMoves(
    std::vector<engine::Template> figures, std::span<const wardrobe::Costume> costumes,
    const std::shared_ptr<const engine::AnimatorController>& controller) {
  std::vector<engine::Template> out;
  for (size_t i = 0; i < figures.size() && i < costumes.size(); ++i) {
    const wardrobe::Costume& c = costumes[i];
    const float height = c.height > 0 ? c.height : (c.male ? 1.7f : 1.6f);
    out.push_back({figures[i].name, figures[i].position, figures[i].rotation,
                   [build = figures[i].build, controller, height](engine::Object& body) {
                     auto& own = body.AddComponent<engine::Animator>(controller, height);
                     build(body);
                     for (engine::Animator* stock : body.GetComponents<engine::Animator>())
                       if (stock != &own) body.game().Destroy(*stock);
                   }});
  }
  return std::make_shared<const std::vector<engine::Template>>(std::move(out));
}

void Senior(engine::Game& game, PositionMgr& spots) {
  engine::Object& o = game.Create("Senpai");
  o.SetTag("Senpai");
  o.SetLayer(engine::Layers::kPeople);
  if (engine::Object* fountain = spots.SenpaiObj(0))
    o.transform().SetPose(fountain->transform().position(), fountain->transform().rotation());
  auto& agent = o.AddComponent<engine::NavMeshAgent>();
  agent.radius = kAgentRadius;
  agent.height = kHeight;
  agent.angular_speed = kTurnDegrees;
  o.AddComponent<AIEngine>();
  o.AddComponent<PlayerModel>();
  Body(o, true);
  o.AddComponent<SenpaiAI>();
  o.AddComponent<SenpaiAIK>();
}

// Each leader's hair, glasses and hat, so that no two look alike.
constexpr TownLook kLeaderLooks[ClubLeaderAI::kClubs] = {
    {0, 8, 21, 3, 2, 1},  {1, 8, 21, 5, 4, 2},  {0, 8, 21, 8, 1, 3},     {7, 8, 21, 11, 0, 4},
    {0, 8, 21, 14, 6, 5}, {0, 10, 21, 2, 9, 6}, {0, 14, 21, 20, 3, 7},   {7, 8, 21, 24, 5, 8},
    {2, 8, 21, 27, 8, 9}, {3, 8, 21, 6, 0, 10}, {0, 17, 21, 16, 11, 11}, {0, 13, 21, 30, 7, 12},
};

void Leaders(engine::Game& game, PositionMgr& spots) {
  // The leaders are students, and move as the students do.
  const auto bodies =
      OwnMoves(wardrobe::LeaderBodies(), wardrobe::LeaderCostumes(), npc_animator::StudentController());
  for (int club = 0; club < ClubLeaderAI::kClubs; ++club) {
    PositionMgr::List* list = spots.ClubList(club);
    if (!list || list->empty() || !list->front()) continue;
    const engine::Transform& spot = list->front()->transform();
    engine::Object& o = game.Create("ClubLeader" + std::to_string(club));
    o.SetTag("Enemy");
    o.SetLayer(engine::Layers::kPeople);
    // In front of the members, facing them.
    o.transform().SetPose(spot.position() + spot.forward() * kLeaderAhead,
                          spot.rotation() * engine::FromEuler(0, 180, 0));
    o.AddComponent<NpcModel>().ModelList = *bodies;
    Body(o, false);
    auto& leader = o.AddComponent<ClubLeaderAI>();
    leader.ClubNo = club;
    leader.look = kLeaderLooks[club];
  }
}

struct Resident {
  Vec3 at;
  float yaw;
  TownLook look;
};

// Shop clerks stand behind their counters, facing the door.
constexpr float kShopFront = 52, kBehindCounter = kShopFront + 9.2f;
constexpr Resident kResidents[NpcAI::kRoles] = {
    {{-46.5f, kGround, -50}, 0, {7, 8, 21, 9, 1, 0}},              // the librarian, in the library
    {{-78, kGround, -48}, 90, {0, 8, 21, 4, 0, 1}},                // the nurse, by the beds
    {{-98, kGround, kBehindCounter}, 180, {0, 8, 21, 12, 3, 2}},   // the store
    {{-56, kGround, kBehindCounter}, 180, {0, 8, 21, 22, 10, 3}},  // the hair salon
    {{-84, kGround, kBehindCounter}, 180, {1, 8, 21, 7, 2, 4}},    // the drug store
    {{-70, kGround, kBehindCounter}, 180, {0, 8, 21, 18, 5, 5}},   // the coffee shop
    {{-70, kGround, -46}, 0, {7, 8, 21, 1, 0, 6}},                 // the director, in the staff room
    {{-118, kGround, 50.5f}, 180, {0, 8, 21, 26, 13, 7}},          // the street's far end
    {{-115.5f, kGround, 50.5f}, 200, {0, 8, 21, 3, 12, 8}},
    {{4, kGround, 60}, 225, {1, 8, 21, 2, 0, 9}},  // the car park
};

void Residents(engine::Game& game) {
  // The residents stand about as the grown-ups of the school do.
  const auto bodies =
      OwnMoves(wardrobe::ResidentBodies(), wardrobe::ResidentCostumes(), npc_animator::TeacherController());
  for (int role = 0; role < NpcAI::kRoles; ++role) {
    const Resident& r = kResidents[role];
    engine::Object& o = game.Create("Resident" + std::to_string(role));
    o.SetTag("Enemy");
    o.SetLayer(engine::Layers::kPeople);
    o.transform().SetPose(r.at, engine::FromEuler(0, r.yaw, 0));
    o.AddComponent<NpcModel>().ModelList = *bodies;
    Body(o, false);
    auto& resident = o.AddComponent<NpcAI>();
    resident.NpcNo = role;
    resident.look = r.look;
  }
}

}  // namespace

void BuildTownsfolk(engine::Game& game, PositionMgr& spots) {
  Senior(game, spots);
  Leaders(game, spots);
  Residents(game);
  BuildCat(game);
}

}  // namespace content

#include <gtest/gtest.h>

#include "../../engine/navigation/nav_fixture.h"
#include "characters/ai/ai_engine.h"
#include "characters/corpses/doll_obj.h"
#include "characters/human_ai.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/base_clips.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vec3;
using Node = AIEngine::Node;

std::shared_ptr<engine::AnimatorController> PersonController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddFloat("speed");
  c->AddBool("sit");
  c->AddTrigger("SitTrigger");
  c->AddTrigger("SlashTrigger");
  c->AddLayer("Base Layer").AddState("idle", engine::HumanClip("idle"));
  return c;
}

// One person in an open walled yard, and the player somewhere in it.
struct Walker : engine::test::Yard {
  engine::Object& player = game.Create("Player");
  engine::Object& person = game.Create("Person");
  engine::NavMeshAgent& agent = person.AddComponent<engine::NavMeshAgent>();
  engine::Animator& anim = person.AddComponent<engine::Animator>(PersonController());
  AIEngine& ai = person.AddComponent<AIEngine>();

  explicit Walker(bool surface = true) {
    if (surface) {
      engine::NavBakeInput input;
      input.solids.push_back(engine::test::Floor({0, 0, 0}, {60, 60}));
      Bake(input);
    }
    VariableMgr::PlayerObj = &player;
    agent.speed = 0;
    agent.update_rotation = false;  // only the node machine turns the person here
  }
  ~Walker() { VariableMgr::PlayerObj = nullptr; }
};

TEST(AIEngine, ATargetWithinHalfAUnitIsReachedAtOnceAndReportedOnce) {
  Walker yard(false);  // no surface, so no path
  engine::Object& seat = yard.game.Create("Seat");
  seat.transform().SetPose({0.3f, 0, 0.2f}, engine::FromEuler(0, 90, 0));
  yard.ai.SetTargetObj(&seat);
  yard.ai.SetSitFlag(true);
  yard.ai.SetNode(Node::GotoMove);
  yard.game.Frame(1 / 60.f);
  EXPECT_EQ(yard.ai.GetNode(), Node::Goal);
  EXPECT_EQ(yard.person.transform().position(), seat.transform().position()) << "snapped to the seat";
  EXPECT_TRUE(yard.anim.GetBool("sit"));
  EXPECT_TRUE(yard.ai.GoalTrigger());
  EXPECT_FALSE(yard.ai.GoalTrigger());
  yard.ai.SetNode(Node::GotoMove);
  EXPECT_TRUE(yard.ai.GoalTrigger()) << "a new journey reports again";
}

TEST(AIEngine, AnUnreachableTargetLeavesThePersonStandingOnTheWay) {
  Walker yard(false);
  engine::Object& far = yard.game.Create("Far");
  far.transform().SetPosition({20, 0, 0});
  yard.ai.SetTargetObj(&far);
  yard.ai.SetSpeed(4);
  yard.ai.SetNode(Node::GotoMove);
  yard.Run(1);
  EXPECT_EQ(yard.ai.GetNode(), Node::GotoMove);
  EXPECT_EQ(yard.agent.speed, 0);
  EXPECT_EQ(yard.anim.GetFloat("speed"), 0);
}

TEST(AIEngine, StandingNodesClearSittingAndReactionEndsAfterASecond) {
  Walker yard(false);
  const struct {
    Node node;
    bool keeps_sit;
  } cases[] = {{Node::Reaction, false}, {Node::Stop, false}, {Node::Normal, true}, {Node::Goal, true}};
  for (const auto& c : cases) {
    yard.anim.SetBool("sit", true);
    yard.ai.SetNode(c.node);
    EXPECT_EQ(yard.anim.GetBool("sit"), c.keeps_sit) << static_cast<int>(c.node);
  }
  yard.ai.SetNode(Node::Reaction);
  yard.Run(0.9f, 0.1f);
  yard.ai.SetNode(Node::Reaction);  // entered again: the second starts over
  yard.Run(0.9f, 0.1f);
  EXPECT_EQ(yard.ai.GetNode(), Node::Reaction);
  yard.Run(0.3f, 0.1f);
  EXPECT_EQ(yard.ai.GetNode(), Node::Normal);
}

TEST(AIEngine, FollowingRunsFarWalksNearAndTurnsToThePlayerClose) {
  const struct {
    float distance, speed;
    bool turns;
  } cases[] = {{12, 4, false}, {10, 2, false}, {5, 2, false}, {3, 0, true}, {1, 0, true}};
  for (const auto& c : cases) {
    Walker yard;
    yard.person.transform().SetPose({0, 0, 0}, engine::kIdentity);
    yard.player.transform().SetPosition({c.distance, 0, 0});  // to the person's right
    yard.ai.SetNode(Node::Follow);
    yard.game.Frame(1 / 30.f);
    EXPECT_EQ(yard.agent.speed, c.speed) << c.distance;
    EXPECT_EQ(yard.person.transform().forward().x > 0.01f, c.turns) << c.distance;
  }
}

// Turning to a player on a stair above, a person turns about the vertical only:
// leaning back along the line to the player would tip the whole body.
TEST(AIEngine, TheTurnToThePlayerStaysLevel) {
  Walker yard;
  yard.person.transform().SetPose({0, 0, 0}, engine::kIdentity);
  yard.player.transform().SetPosition({3, 2, 0});
  yard.ai.SetNode(Node::Reaction);
  for (int i = 0; i < 20; ++i) yard.game.Frame(1 / 30.f);
  EXPECT_GT(yard.person.transform().forward().x, 0.3f) << "turned toward the player";
  EXPECT_NEAR(yard.person.transform().forward().y, 0, 1e-4f);
  EXPECT_NEAR(yard.person.transform().up().y, 1, 1e-4f);
}

TEST(AIEngine, AChaserInReachStrikesAfterTheWindUpThenEveryPauseAndWindUp) {
  Walker yard;
  yard.player.transform().SetPosition({1.5f, 0, 0});
  yard.ai.SetAttackDistance(2, 2, 1);
  yard.ai.SetNode(Node::Chase);
  std::vector<float> strikes;
  const float frame = 0.05f;
  float previous_delay = yard.ai.delayCount;
  for (float t = 0; t < 8.6f; t += frame) {
    yard.game.Frame(frame);
    if (yard.ai.delayCount == 0 && previous_delay > 0) strikes.push_back(t + frame);
    previous_delay = yard.ai.delayCount;
  }
  ASSERT_GE(strikes.size(), 3u);
  EXPECT_NEAR(strikes[0], 2.05f, 0.06f);
  EXPECT_NEAR(strikes[1] - strikes[0], 3.1f, 0.11f);
  EXPECT_NEAR(strikes[2] - strikes[1], 3.1f, 0.11f);

  // A strike that something would stop short: the chaser keeps closing in.
  yard.ai.SetStrikeBlocked(true);
  for (int step = 0; step < 80; ++step) {
    yard.game.Frame(frame);
    ASSERT_EQ(yard.agent.speed, 4) << "step " << step;
    ASSERT_EQ(yard.ai.count, 0) << "no wind-up while blocked";
  }
}

TEST(HumanAI, TheCorpseSweepWaitsForACorpseAndTheCountNeverGoesBelowZero) {
  engine::Game game;
  engine::Object& head = game.Create("Head");
  HumanAI ai;
  HumanAI::ResetDeadCount();
  game.Frame(0.1f);
  EXPECT_FALSE(ai.IsLockShitai(head.transform(), 16));
  EXPECT_EQ(ai.LookCount, 0) << "no sweep while nobody lies dead";
  HumanAI::SubDeadCount();
  EXPECT_EQ(HumanAI::DeadCount, 0);
  HumanAI::AddDeadCount();
  EXPECT_FALSE(ai.IsLockShitai(head.transform(), 16));
  EXPECT_GT(ai.LookCount, 0);
  HumanAI::ResetDeadCount();
}

// The sweep strikes a corpse's look part lying across it, even one a body's
// length from the corpse's root, or whose root lies beyond the sight's reach,
// and passes one that lies off to the side.
TEST(HumanAI, TheSweepSeesACorpseAcrossItAndNotOneAside) {
  const struct {
    Vec3 root, part;  // the corpse's root, and its look part's place under it
    bool seen;
    float hit_z;
  } cases[] = {
      {{0, 0.2f, 8}, {0, 0, 0}, true, 7.5f},
      {{2, 0.2f, 8}, {-2, 0, 0}, true, 7.5f},
      {{0, 0.2f, 17}, {0, -1.7f, -1.5f}, true, 15},
      {{10, 0.2f, 8}, {0, 0, 0}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root.x + c.root.z);
    HumanAI::ResetDeadCount();
    engine::Game game;
    game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::Object& head = game.Create("Head");
    head.transform().SetPosition({0, 1.5f, 0});
    engine::Object& corpse = game.Create("Corpse");
    corpse.transform().SetPosition(c.root);
    corpse.AddComponent<DollObj>();
    engine::Object& part = game.Create("Look", &corpse);
    part.transform().SetLocalPosition(c.part);
    part.SetTag("LookShitai");
    part.SetLayer(engine::Layers::kCorpseLook);
    part.AddComponent<engine::BoxCollider>().size = {3, 3, 1};
    game.Frame(0.02f);
    HumanAI ai;
    EXPECT_EQ(ai.IsLockShitai(head.transform(), 16), c.seen);
    if (c.seen) {
      EXPECT_NEAR(ai.ShitaiPos.z, c.hit_z, 0.1f);
    }
  }
  HumanAI::ResetDeadCount();
}

}  // namespace

namespace {

// Two people meeting head-on in a passage too narrow for the crowd to steer
// them past each other: one stands aside and both get through.
TEST(AIEngine, TwoWalkersMeetingInANarrowPassageBothGetThrough) {
  engine::test::Yard yard;
  engine::NavBakeInput input;
  input.solids.push_back(engine::test::Floor({0, 0, 0}, {30, 30}));
  // A passage 1.4 wide along z, from -6 to 6, between two long blocks.
  for (const float x : {-8.7f, 8.7f}) input.solids.push_back({{x, 1.5f, 0}, engine::kIdentity, {8, 1.5f, 6}});
  yard.Bake(input);
  struct Person {
    engine::Object* self;
    AIEngine* ai;
  };
  std::vector<Person> people;
  for (const float z : {-9.0f, 9.0f}) {
    engine::Object& end = yard.game.Create("End");
    end.transform().SetPosition({0, 0, -z});
    engine::Object& o = yard.game.Create("Person");
    o.transform().SetPosition({0, 0, z});
    o.AddComponent<engine::NavMeshAgent>();
    o.AddComponent<engine::Animator>(PersonController());
    auto& ai = o.AddComponent<AIEngine>();
    ai.SetTargetObj(&end);
    ai.SetSpeed(1);
    ai.SetNode(Node::GotoMove);
    people.push_back({&o, &ai});
  }
  yard.Run(60);
  for (const Person& p : people)
    EXPECT_EQ(p.ai->GetNode(), Node::Goal)
        << "stuck at z " << p.self->transform().position().z << " arrived "
        << p.self->GetComponent<engine::NavMeshAgent>()->arrived() << " path "
        << p.self->GetComponent<engine::NavMeshAgent>()->HasPath() << " left "
        << p.self->GetComponent<engine::NavMeshAgent>()->remaining_distance();
}

// The strip behind a back row of desks is narrower than a person: two who
// meet in it, each going to a seat past the other, must both sit down, at a
// slow walk and a low frame rate.
TEST(AIEngine, TwoWalkersCrossingBehindTheBackRowBothReachTheirSeats) {
  engine::test::Yard yard;
  engine::NavBakeInput input;
  input.solids.push_back(engine::test::Floor({0, 0, 0}, {12, 12}));
  input.solids.push_back(engine::test::Wall({-6, 0, -6}, {6, 0, -6}));
  constexpr float kDeskZ = -5.85f + 1.2f + 0.45f;  // 1.2 between the wall and the desks
  for (const float x : {-3.0f, -1.55f, -0.1f, 1.35f, 2.8f})
    input.solids.push_back({{x, 0.375f, kDeskZ}, engine::kIdentity, {0.3f, 0.375f, 0.45f}});
  yard.Bake(input);
  struct Person {
    engine::Object* self;
    AIEngine* ai;
  };
  std::vector<Person> people;
  for (const auto& [from, seat_x] : {std::pair{-3.6f, 2.0f}, std::pair{3.4f, -2.35f}}) {
    engine::Object& seat = yard.game.Create("Seat");
    seat.transform().SetPosition({seat_x, 0, kDeskZ});
    engine::Object& o = yard.game.Create("Person");
    o.transform().SetPosition({from, 0, -5.4f});
    o.AddComponent<engine::NavMeshAgent>();
    o.AddComponent<engine::Animator>(PersonController());
    auto& ai = o.AddComponent<AIEngine>();
    ai.SetTargetObj(&seat);
    ai.SetSpeed(1);
    ai.SetNode(Node::GotoMove);
    people.push_back({&o, &ai});
  }
  yard.Run(60, 1 / 15.f);
  for (const Person& p : people)
    EXPECT_EQ(p.ai->GetNode(), Node::Goal)
        << "stuck at x " << p.self->transform().position().x << ", z " << p.self->transform().position().z
        << " arrived " << p.self->GetComponent<engine::NavMeshAgent>()->arrived() << " path "
        << p.self->GetComponent<engine::NavMeshAgent>()->HasPath() << " left "
        << p.self->GetComponent<engine::NavMeshAgent>()->remaining_distance();
}

}  // namespace

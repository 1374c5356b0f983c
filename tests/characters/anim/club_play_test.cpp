// The clubs' own play at club time: the football club's ball rolls where it is
// kicked and scores, members fetch and pass it, karate partners meet face to
// face and swimmers go into the pool and come out at the end.

#include <memory>

#include "../people_fixture.h"
#include "characters/student/girl_ai_club.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace people_test {
namespace {

using Phase = GameMgr::State;
using State = GirlAI::StateType;

constexpr int kSwim = 0, kFootball = 1, kKarate = 9;

// Horizontal distance: height is dropped so that a ball resting with its centre at 0.11 can be
// compared with an aim on the ground.
float Flat(Vec3 a, Vec3 b) { return engine::Length(Vec3{a.x - b.x, 0, a.z - b.z}); }

// A field with a few spots for each club and a ball on its centre spot.
struct ClubScene : PeopleScene {
  engine::PhysicsWorld& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  ClubBall* ball = nullptr;

  ClubScene() : PeopleScene({.start_hour = 16, .start_minute = 10}) {
    GameMgr::state = Phase::Defalut;
    engine::Object& floor = game.Create("Field");
    // A box one unit high centred at -0.5 has its top at y = 0, so a ball of radius 0.11 placed at
    // 0.11 just touches it.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {200, 1, 200};
    // A second spot for the clubs that pair up or pass, 7 to the right of the first.
    for (int club : {kFootball, kKarate}) spots.ClubList(club)->push_back(&Spot("Club", {12, 0, 5}, 0));
  }

  // Fills in the record before Bring, then stands the member on its own club spot. The result is
  // null when Bring gives no object or the object has no GirlAI, so callers assert it before use.
  GirlAI* Member(int slot, int club, int index) {
    StudentData& record = VariableMgr::StudentDataList[slot];
    record.GenderNo = 0;
    record.StudentNo = slot;
    record.ClubNo = club;
    record.ClubIndex = index;
    engine::Object* o = Bring(slot);
    GirlAI* member = o ? o->GetComponent<GirlAI>() : nullptr;
    if (member)
      member->transform().SetPose(member->ClubObj->transform().position(),
                                  member->ClubObj->transform().rotation());
    return member;
  }

  ClubBall& Ball(Vec3 at) {
    engine::Object& o = game.Create("Ball");
    o.transform().SetPosition(at);
    o.AddComponent<engine::SphereCollider>().radius = 0.11f;
    auto& body = o.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    ball = &o.AddComponent<ClubBall>();
    ball->centre = at;
    ball->radius = 0.11f;
    ball->goals.push_back({Vec3{0, 1.1f, -30}, Vec3{3, 1.1f, 0.6f}});
    return *ball;
  }

  void Club(float seconds) {
    // The phase stays at Club afterwards, so a later Run goes on with the same club time until a
    // test sets another phase.
    GameMgr::state = Phase::Club;
    Run(seconds);
  }
};

TEST(ClubBall, RollsToWhereItIsKickedAndScoresInAGoal) {
  ClubScene scene;
  ClubBall& ball = scene.Ball({0, 0.11f, 0});
  scene.Run(0.5f);
  ball.KickToward({12, 0, 0});
  scene.Run(8);
  EXPECT_NEAR(Flat(ball.position(), {12, 0, 0}), 0, 2) << "rests near the aim";
  EXPECT_LT(ball.speed(), 0.2f);

  ball.KickToward({0, 0, -30});
  scene.Run(5);
  EXPECT_EQ(ball.goals_scored, 1) << "counted once, though it stays in the net a while";
  // The goal was already counted in the run before, so waiting the full delay again is sure to
  // reach the ball's return.
  scene.Run(ClubBall::kBackOnSpotSeconds);
  EXPECT_LT(Flat(ball.position(), ball.centre), 0.3f) << "back on the centre spot";
}

TEST(ClubBall, ALostBallGoesBackOnTheSpot) {
  ClubScene scene;
  ClubBall& ball = scene.Ball({0, 0.11f, 0});
  ball.bounds = 10;
  // Warp puts the ball 25 out, past the bounds of 10, without a kick; the zero goals below show
  // that it did not come back by way of scoring.
  ball.object().GetComponent<engine::RigidBody>()->Warp({25, 0.11f, 0});
  scene.Run(0.1f);
  EXPECT_LT(Flat(ball.position(), ball.centre), 0.3f);
  EXPECT_EQ(ball.goals_scored, 0);
}

TEST(ClubPlay, AMemberFetchesTheBallAndPassesItToAnother) {
  ClubScene scene;
  GirlAI* a = scene.Member(30, kFootball, 0);
  GirlAI* b = scene.Member(31, kFootball, 1);
  ASSERT_TRUE(a && b);
  // The ball lies 3 from the first member's spot and about 7.6 from the second's, which is 7 to
  // the side; this decides who fetches it.
  ClubBall& ball = scene.Ball(a->ClubObj->transform().position() + Vec3{0, 0.11f, -3});
  ball.goals.clear();  // nothing to shoot at: it can only be a pass
  scene.Club(0.5f);
  ASSERT_EQ(a->aiEngine->targetObj.get(), &ball.object()) << "the nearer member goes for it";
  EXPECT_EQ(b->aiEngine->targetObj.get(), b->ClubObj.get()) << "the other waits at its spot";

  // Lowering by the ball's radius puts the member's feet on the ground, 0.3 from the ball, so the
  // kick need not wait for the walk.
  a->transform().SetPosition(ball.position() + Vec3{0, -0.11f, 0.3f});
  scene.Run(0.2f);
  a->object().SendMessage("KickBall", "");  // the clip's foot meets the ball
  scene.Run(0.1f);
  const engine::Vec3 to_b = b->ClubObj->transform().position() - ball.position();
  const engine::Vec3 v = ball.object().GetComponent<engine::RigidBody>()->velocity();
  // A cosine above 0.95 allows about 18 degrees off the line to the other member's spot. A ball
  // lying still fails too, since a zero vector has no direction to normalize.
  EXPECT_GT(glm::dot(glm::normalize(Vec3{v.x, 0, v.z}), glm::normalize(Vec3{to_b.x, 0, to_b.z})), 0.95f);
  EXPECT_EQ(ball.kicks, 1);
  EXPECT_EQ(a->aiEngine->targetObj.get(), a->ClubObj.get()) << "and walks back to its spot";
}

TEST(ClubPlay, KaratePartnersMeetFaceToFace) {
  ClubScene scene;
  GirlAI* a = scene.Member(30, kKarate, 0);
  GirlAI* b = scene.Member(31, kKarate, 1);
  ASSERT_TRUE(a && b);
  scene.Club(0.2f);
  engine::Object* mark_a = a->aiEngine->targetObj.get();
  engine::Object* mark_b = b->aiEngine->targetObj.get();
  ASSERT_TRUE(mark_a && mark_b);
  ASSERT_NE(mark_a, a->ClubObj.get()) << "each steps off its spot toward the other";
  const Vec3 pa = mark_a->transform().position(), pb = mark_b->transform().position();
  // With the spots 7 apart and the marks 1.2 apart, each partner steps 2.9 toward the other, which
  // the equal distances below confirm.
  EXPECT_NEAR(Flat(pa, pb), 1.2f, 0.01f);
  EXPECT_NEAR(Flat(pa, a->ClubObj->transform().position()), Flat(pb, b->ClubObj->transform().position()),
              0.01f)
      << "halfway";
  EXPECT_GT(glm::dot(mark_a->transform().rotation() * engine::kForward, glm::normalize(pb - pa)), 0.99f);
  EXPECT_GT(glm::dot(mark_b->transform().rotation() * engine::kForward, glm::normalize(pa - pb)), 0.99f);

  // A member whose partner has gone home goes back to its own spot.
  a->transform().SetPosition(pa);
  scene.Run(0.1f);
  // The member's object goes away here, so b must not be used from this line on.
  scene.game.Destroy(b->object());
  scene.Run(0.1f);
  EXPECT_EQ(a->aiEngine->targetObj.get(), a->ClubObj.get());
}

TEST(ClubPlay, SwimmersSwimTheirLaneAndComeOutWhenTheClubEnds) {
  ClubScene scene;
  GirlAI* s = scene.Member(30, kSwim, 0);
  ASSERT_TRUE(s);
  const Vec3 spot = s->ClubObj->transform().position();
  const Vec3 ahead = s->ClubObj->transform().rotation() * engine::kForward;
  scene.Club(2);
  EXPECT_NEAR(s->transform().position().y, spot.y, 0.01f) << "warming up on the edge first";
  scene.Run(6);
  const Vec3 in_water = s->transform().position();
  EXPECT_LT(in_water.y, spot.y - 0.5f);
  // The dot product with the unit forward vector measures progress along the lane alone, leaving
  // out the drop into the water and any sideways drift.
  EXPECT_GT(glm::dot(in_water - spot, ahead), 3) << "out in front of the spot";
  scene.Run(3);
  EXPECT_GT(glm::dot(s->transform().position() - in_water, ahead), 2) << "swimming along the lane";

  GameMgr::state = Phase::ReturnHome;
  scene.Run(0.1f);
  EXPECT_NE(s->GetState(), State::Club);
  // The swimmer was more than 5 units out along the lane, so standing within 0.01 of the spot a
  // tenth of a second later means it is put there at once and does not swim or walk back.
  EXPECT_LT(engine::Distance(s->transform().position(), spot), 0.01f) << "out at the spot on the edge";
}

}  // namespace
}  // namespace people_test

/*
 * Trigger calls and contacts are collected by a witness component and compared as lists. The
 * fixture sets a trigger ball of radius 1 and a small visitor waiting at x = 5, without gravity,
 * so the visitor stays put until a test moves it. A test warps, reshapes or switches something,
 * steps the world so that the change is noticed, and then takes what the zone heard. Taking
 * empties the list, so each check covers only the steps since the one before.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/contact.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Notes every trigger call and contact its object hears.
class Witness final : public Component {
 public:
  std::vector<std::string> heard;
  std::vector<Contact> contacts;

 private:
  // The name is stored as text because the other object may be destroyed before the list is read.
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object().name()); }
  void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.object().name()); }
  void OnTriggerLeave(Collider& other) override { heard.push_back("leave " + other.object().name()); }
  void OnCollisionEnter(const Contact& contact) override { contacts.push_back(contact); }
};

using Heard = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    world.SetGravity({0, 0, 0});
    auto& zone = game.Create("Zone").AddComponent<SphereCollider>();
    zone.radius = 1;
    zone.is_trigger = true;
    witness = &zone.object().AddComponent<Witness>();
    visitor = &BodyWithSphere("Visitor", {5, 0, 0}, 0.1f);
    visitor_witness = &visitor->object().AddComponent<Witness>();
    // One step with the visitor far outside, so the tests start from a world that has already seen
    // the two apart.
    Step();
  }
  // What the zone heard since the last call.
  Heard Take() { return std::exchange(witness->heard, {}); }

  Witness* witness = nullptr;
  RigidBody* visitor = nullptr;
  Witness* visitor_witness = nullptr;
};

TEST_F(TriggerTest, EnterStayLeaveFollowTheShapeNotItsBox) {
  // The centres are about 1.27 apart, more than the 1 + 0.1 at which the two balls touch, although
  // each coordinate is below 1.
  visitor->Warp({0.9f, 0.9f, 0});  // inside the sphere's bounding box, outside the sphere
  Step(2);
  EXPECT_EQ(Take(), Heard{});
  visitor->Warp({0.5f, 0, 0});
  // Two steps, because the first reports the enter and the second the stay.
  Step(2);
  EXPECT_EQ(Take(), (Heard{"enter Visitor", "stay Visitor"}));
  EXPECT_EQ(visitor_witness->heard, (Heard{"enter Zone", "stay Zone"})) << "both sides hear it";
  visitor->Warp({5, 0, 0});
  Step(2);
  EXPECT_EQ(Take(), Heard{"leave Visitor"});
}

TEST_F(TriggerTest, AVisitorMovingThroughIsSeenOnItsWay) {
  visitor->SetVelocity({-10, 0, 0});  // 0.2 a step: it passes the 2-wide zone in several steps
  // The visitor touches the zone from x = 1.1 to -1.1, about 11 steps after some 20 on the way.
  // After 60 steps it is at -7, well clear.
  Step(60);
  const Heard heard = Take();
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(heard.front(), "enter Visitor");
  EXPECT_EQ(heard.back(), "leave Visitor");
}

TEST_F(TriggerTest, AColliderThatGoesAwayReportsNoLeave) {
  const struct {
    const char* how;
    void (*end)(Game&, Object&);
  } ways[] = {
      {"destroyed", [](Game& g, Object& o) { g.Destroy(o); }},
      {"switched off", [](Game&, Object& o) { o.GetComponent<SphereCollider>()->SetEnabled(false); }},
      {"deactivated", [](Game&, Object& o) { o.SetActive(false); }},
  };
  for (const auto& way : ways) {
    RigidBody& guest = BodyWithSphere("Guest", {0, 0, 0}, 0.2f);
    Step(2);
    EXPECT_EQ(Take(), (Heard{"enter Guest", "stay Guest"})) << way.how;
    Ref<Object> held(&guest.object());
    way.end(game, guest.object());
    Step(3);
    // Only the leave is ruled out, so other calls heard in these steps do not fail the test.
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("leave Guest"))) << way.how;
    // A destroyed guest is already gone and the Ref is empty. The other two ways leave the object
    // alive, and it must go before the next guest takes its place.
    if (held) game.Destroy(*held);
    Step();
  }
}

TEST_F(TriggerTest, ALayerPairTheGameKeepsApartNeverTriggers) {
  world.SetLayersMeet(Layers::kDefault, Layers::kPeople, false);
  visitor->object().SetLayer(Layers::kPeople);
  visitor->Warp({0, 0, 0});
  Step(2);
  EXPECT_EQ(Take(), Heard{});
  // The visitor already sits in the zone, so allowing the pair is enough for an enter on the next
  // step, with no new movement.
  world.SetLayersMeet(Layers::kDefault, Layers::kPeople, true);
  Step();
  EXPECT_EQ(Take(), Heard{"enter Visitor"});
}

TEST_F(TriggerTest, AMovedTriggerMeetsWhatItIsMovedOnto) {
  // Neither has a body: a sensor carried by the rules onto a resting volume.
  auto& shelf = Box("Shelf", {0, 10, 0}, Vec3(1));
  shelf.is_trigger = true;
  Step();
  // Moved through its transform alone. Both colliders are triggers, and two triggers must still
  // report each other.
  witness->object().transform().SetPosition({0, 10, 0});
  Step();
  EXPECT_EQ(Take(), Heard{"enter Shelf"});
}

TEST_F(TriggerTest, AZoneReshapedAroundAStillVisitorMeetsIt) {
  // Neither moves: only the zone's fields change under the resting visitor.
  const struct {
    const char* how;
    void (*reshape)(SphereCollider&);
  } ways[] = {
      {"grown", [](SphereCollider& zone) { zone.radius = 2; }},
      {"its centre moved",
       [](SphereCollider& zone) {
         zone.center = {1, 0, 0};
       }},
  };
  for (const auto& way : ways) {
    auto& zone = *witness->object().GetComponent<SphereCollider>();
    // The visitor's near side is at 1.4, outside the zone's radius of 1. Radius 2 takes it in, and
    // so does a centre at x = 1, which stretches the zone to x = 2.
    visitor->Warp({1.5f, 0, 0});
    Step(3);
    ASSERT_EQ(Take(), Heard{}) << way.how;
    way.reshape(zone);
    Step();
    EXPECT_EQ(Take(), Heard{"enter Visitor"}) << way.how;
    // Both fields go back whichever was changed, so the next way starts from the same zone. Unlike
    // a collider that goes away, one that shrinks back does report the leave.
    zone.radius = 1;
    zone.center = Vec3(0);
    Step();
    EXPECT_EQ(Take(), Heard{"leave Visitor"}) << way.how;
  }
}

TEST_F(TriggerTest, ALandingReportsOneContactWithTheOtherSideAndItsTag) {
  // The fixture switched gravity off, and the crate needs it to fall.
  world.SetGravity(PhysicsWorld::kDefaultGravity);
  Floor();
  RigidBody& crate = BodyWithBox("Crate", {3, 2, 0});
  auto& crate_witness = crate.object().AddComponent<Witness>();
  Step(150);
  // A flat box can touch at several corners and then rests for many steps, yet the landing counts
  // once.
  ASSERT_EQ(crate_witness.contacts.size(), 1u);
  const Contact& landing = crate_witness.contacts.front();
  EXPECT_EQ(landing.other_tag(), "Map");
  EXPECT_GT(landing.normal.y, 0.99f) << "the normal points from the floor to the crate";
  EXPECT_NEAR(landing.point.y, 0, 0.1f) << "within how far one step sinks it";
  // The velocity is the other side's as seen from the crate: 0 minus a downward speed gives a
  // positive y.
  EXPECT_GT(landing.relative_velocity.y, 3) << "the floor comes up at the falling crate";
}

TEST_F(TriggerTest, EveryShapeReachesAsFarAsItsSize) {
  // A 0.1 ball a hair inside and a hair outside each zone's surface.
  const struct {
    const char* zone;
    void (*make)(Object&);
    Vec3 surface;  // a point on the zone's surface
    Vec3 out;      // the way out of it there
  } cases[] = {
      {"ball", [](Object& o) { o.AddComponent<SphereCollider>().radius = 1; }, {0, 1, 0}, {0, 1, 0}},
      {"box",
       [](Object& o) {
         o.AddComponent<BoxCollider>().size = {2, 1, 4};
       },
       {0.3f, 0, 2},
       {0, 0, 1}},
      {"capsule side",
       [](Object& o) {
         auto& c = o.AddComponent<CapsuleCollider>();
         c.radius = 0.5f;
         c.height = 3;
       },
       {0.5f, 0.4f, 0},
       {1, 0, 0}},
      {"capsule cap",
       [](Object& o) {
         auto& c = o.AddComponent<CapsuleCollider>();
         c.radius = 0.5f;
         // The height includes the round caps, so the top is at 3 / 2 = 1.5, not at 1.5 + 0.5.
         c.height = 3;
       },
       {0, 1.5f, 0},
       {0, 1, 0}},
      {"long box",
       [](Object& o) {
         // A box this long is built from pieces, and the visitor is sent to a seam between two of
         // them, where a gap or a bulge would show.
         o.AddComponent<BoxCollider>().size = {50, 2, 2};
       },
       {25.0f / 3, 0, 1},  // where two pieces meet
       {0, 0, 1}},
  };
  // The fixture's zone is switched off, as each case brings its own zone and witness.
  witness->object().SetActive(false);
  for (const auto& c : cases) {
    Object& zone = game.Create("Test zone");
    zone.transform().SetPosition({0, 20, 0});
    c.make(zone);
    zone.GetComponent<Collider>()->is_trigger = true;
    auto& heard = zone.AddComponent<Witness>();
    const Vec3 at = Vec3{0, 20, 0} + c.surface;
    // With a radius of 0.1 this leaves a gap of 0.02. The later offset of 0.08 sinks the ball in
    // by 0.02.
    visitor->Warp(at + c.out * 0.12f);
    Step(2);
    EXPECT_EQ(heard.heard, Heard{}) << c.zone << ": just outside";
    visitor->Warp(at + c.out * 0.08f);
    // A single step, so the enter is not yet followed by a stay.
    Step();
    EXPECT_EQ(heard.heard, Heard{"enter Visitor"}) << c.zone << ": just inside";
    // The visitor leaves and the zone is destroyed before the next case, because all zones stand
    // at the same spot.
    visitor->Warp({5, 0, 0});
    game.Destroy(zone);
    Step();
  }
}

}  // namespace
}  // namespace engine::testing

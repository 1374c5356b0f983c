// The settling of thrown objects, the distance switch and the placeable objects.

#include "core/props/motion_props.h"
#include "core/props/object_mgr.h"
#include "core/props/prop_world.h"

namespace {

using engine::Object;
using engine::Vec3;

// Builds loose bodies on top of the shared prop world; a floor is added only by the test that
// needs one.
class MotionPropsTest : public PropWorld {
 protected:
  // A box thrown at `velocity`, over a floor, with no gravity when it should keep going.
  RigidBodyDelete& Thrown(Vec3 at, Vec3 velocity, bool gravity) {
    Object& o = game().Create("Thrown");
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>().size = Vec3{0.4f};
    auto& body = o.AddComponent<engine::RigidBody>();
    body.use_gravity = gravity;
    // The velocity is set before RigidBodyDelete is added, so that component first sees the body
    // already moving.
    body.SetVelocity(velocity);
    return o.AddComponent<RigidBodyDelete>();
  }
  void Floor() {
    Object& floor = game().Create("Floor");
    // One unit thick and centred at -0.5, so its top is at y 0 and a box of 0.4 placed at y 0.2
    // rests on it without a drop.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {100, 1, 100};
  }
};

TEST_F(MotionPropsTest, AnObjectAtRestLosesItsBodyAndItsSolidityAfterASecond) {
  Floor();
  auto& settling = Thrown({0, 0.2f, 0}, Vec3{0}, true);
  // Holds the object and not the component, because RigidBodyDelete removes itself along with the
  // body while the object stays.
  engine::Ref<Object> o = &settling.object();
  Run(0.9f);
  EXPECT_TRUE(o->GetComponent<engine::RigidBody>());
  // Reaches 1.3 s, well past the one second of rest. The collider stays but becomes a trigger, so
  // things pass through it from then on.
  Run(0.4f);
  EXPECT_FALSE(o->GetComponent<engine::RigidBody>());
  EXPECT_FALSE(o->GetComponent<RigidBodyDelete>());
  EXPECT_TRUE(o->GetComponent<engine::BoxCollider>()->is_trigger);
  EXPECT_FALSE(Gone(o));
}

TEST_F(MotionPropsTest, AnObjectKeptMovingKeepsItsBodyAndOneFallingOutOfTheWorldGoes) {
  // At 0.6 units a second without gravity it drifts 1.8 in three seconds, too fast to count as at
  // rest even though far more than a second passes.
  engine::Ref<Object> moving = &Thrown({0, 0, 0}, {0.6f, 0, 0}, false).object();
  // Starts at y -8 with no floor below and keeps falling. Here the whole object is destroyed, not
  // just its body.
  engine::Ref<Object> falling = &Thrown({5, -8, 0}, {0, 0, 0}, true).object();
  Run(3);
  ASSERT_FALSE(Gone(moving));
  EXPECT_TRUE(moving->GetComponent<engine::RigidBody>());
  EXPECT_TRUE(Gone(falling));
}

TEST_F(MotionPropsTest, TheDistanceSwitchShowsWhatIsWithinReachOfThePlayerEdgeIncluded) {
  auto& switcher = game().Create("Switch").AddComponent<DispMgr>();
  switcher.PlayerObj = &player().object();
  switcher.Distance = 10;
  // Distances from kAway along x: inside the reach, exactly on it, and half a unit beyond.
  const float away[] = {3, 10, 10.5f};
  for (size_t i = 0; i < 3; ++i) {
    switcher.ObjectList[i] = &game().Create("Far");
    switcher.ObjectList[i]->transform().SetPosition(kAway + Vec3{away[i], 0, 0});
  }
  // The switch needs a few frames to act on the positions just set.
  Run(0.05f);
  EXPECT_TRUE(switcher.ObjectList[0]->active_self());
  EXPECT_TRUE(switcher.ObjectList[1]->active_self());
  EXPECT_FALSE(switcher.ObjectList[2]->active_self());
}

TEST_F(MotionPropsTest, TheMenuPlacesOnlyObjectsOnItsList) {
  ObjectMgr& mgr = *VariableMgr::objectMgr;
  // A list of one makes 0 the only valid index. Add(1) below is past its end, so it returns null
  // and leaves GetNum at 1.
  mgr.ObjectList = {{"Cone", Vec3{0}, engine::kIdentity, [](Object&) {}}};
  Object* cone = mgr.Add(0, {1, 2, 3}, engine::kIdentity);
  ASSERT_TRUE(cone);
  EXPECT_EQ(cone->name(), "Cone(Clone)");
  EXPECT_EQ(cone->transform().position(), Vec3(1, 2, 3));
  // Placed objects stand on their own in the scene and do not hang under the manager, so its
  // transform does not carry them.
  EXPECT_EQ(cone->parent(), nullptr);
  EXPECT_EQ(mgr.Add(1, Vec3{0}, engine::kIdentity), nullptr);
  EXPECT_EQ(mgr.GetNum(), 1);
}

}  // namespace

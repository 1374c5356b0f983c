// Doors in a small world: a camera that sees them (or not), leaves with their
// markers, trigger volumes, and visitors that walk in and out by tag.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/doors/door_clips.h"
#include "core/doors/door_movers.h"
#include "core/doors/door_triggers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

// The eye stands at z = -8 with no rotation, so it faces +Z and sees the doors set around the
// origin. The render system gets no window, yet the camera's view still decides whether a leaf may
// move.
struct DoorWorld {
  engine::Game game;
  engine::PhysicsWorld& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  engine::render::RenderSystem& render =
      game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
  engine::Object& eye = game.Create("Eye");

  DoorWorld() {
    eye.SetTag(engine::render::kMainCameraTag);
    eye.transform().SetPosition({0, 1, -8});
    eye.AddComponent<engine::render::Camera>();
  }

  // Makes a leaf with a mesh renderer and no mover; Slider and Swinger add that. The renderer
  // gives the camera something to see, without which the leaf could not count as visible.
  engine::Object& Leaf(const std::string& name, Vec3 at, float yaw = 0) {
    engine::Object& o = game.Create(name);
    o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
    o.AddComponent<engine::render::MeshRenderer>(engine::render::MeshBuilder().Box({1, 2, 0.1f}).Build(),
                                                 std::make_shared<engine::render::Material>("toon"));
    return o;
  }
  engine::Object& Marker(Vec3 at, float yaw = 0) {
    engine::Object& o = game.Create("Marker");
    o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
    return o;
  }
  // The open position is a world position held by a separate marker object, not an offset from the
  // leaf. The mover's count runs from 0 at the starting place to 1 at the marker.
  DoorMove& Slider(const std::string& name, Vec3 at, Vec3 open) {
    auto& m = Leaf(name, at).AddComponent<DoorMove>();
    m.EndPosObj = &Marker(open);
    return m;
  }
  // The two markers share the leaf's position and differ only in yaw, one for each way the door
  // can swing.
  DoorRot& Swinger(const std::string& name, Vec3 at) {
    auto& r = Leaf(name, at).AddComponent<DoorRot>();
    r.EndRotObj = &Marker(at, -90);
    r.EndRotReverseObj = &Marker(at, 90);
    return r;
  }
  // The collider is made a trigger and sized before T is added, so the door script joins an object
  // whose volume is ready.
  template <class T>
  T& Trigger(Vec3 at) {
    engine::Object& o = game.Create("Trigger");
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = {3, 3, 4};
    return o.AddComponent<T>();
  }
  // Someone standing well away, who can walk into a trigger.
  engine::Object& Visitor(const std::string& tag) {
    // The tag serves as the object's name too. A test steps the world once with the visitor
    // outside, so that moving it into a volume is an entry the physics can notice.
    engine::Object& o = game.Create(tag);
    o.SetTag(tag);
    o.transform().SetPosition({20, 1, 20});
    o.AddComponent<engine::BoxCollider>().size = {0.6f, 1.6f, 0.6f};
    return o;
  }
  void Run(float seconds) {
    // Runs until the summed time reaches the length asked for, so rounding can add one frame; the
    // tests leave margins for that.
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }
  // Two frames: long enough for at least one physics step to see a move.
  void Step() {
    game.Frame(kFrame);
    game.Frame(kFrame);
  }
  void Look(bool at_doors) { eye.transform().SetRotation(engine::FromEuler(0, at_doors ? 0 : 180, 0)); }
};

TEST(Doors, SlidingLeafOpensFastClosesSlowAndTurnsBackWhenSomeoneComes) {
  DoorWorld w;
  DoorMove& leaf = w.Slider("Leaf", {0, 1, 0}, {1, 1, 0});
  w.Step();
  ASSERT_TRUE(leaf.OpenDoor());
  EXPECT_FALSE(leaf.OpenDoor()) << "already opening";
  EXPECT_FALSE(leaf.CloseDoor()) << "a leaf still opening stays open";
  // Opening must finish within 0.4 s, and the count stops at exactly 1.
  w.Run(0.4f);
  EXPECT_FLOAT_EQ(leaf.count, 1);
  EXPECT_NEAR(leaf.transform().position().x, 1, 1e-4f);

  ASSERT_TRUE(leaf.CloseDoor());
  // Half a second of closing leaves the count between 0.3 and 0.7, so a full close takes much
  // longer than an opening.
  w.Run(0.5f);
  const float half_shut = leaf.count;
  EXPECT_GT(half_shut, 0.3f);
  EXPECT_LT(half_shut, 0.7f);
  ASSERT_TRUE(leaf.OpenDoor()) << "a closing leaf reopens from where it is";
  w.Step();
  // The count goes on upward from where the close was interrupted, so two frames are enough to
  // pass it.
  EXPECT_GT(leaf.count, half_shut);
}

TEST(Doors, LeavesMoveOnlyWhileSeen) {
  DoorWorld w;
  DoorMove& slide = w.Slider("Slide", {0, 1, 0}, {1, 1, 0});
  DoorRot& swing = w.Swinger("Swing", {2, 1, 0});
  w.Look(false);
  // Lets a frame pass with the eye turned away, so that the leaves are already out of view when
  // they are told to open.
  w.Step();
  slide.OpenDoor();
  swing.OpenDoor();
  w.Run(1);
  EXPECT_EQ(slide.count, 0);
  EXPECT_EQ(swing.count, 0);
  w.Look(true);
  // No second call to OpenDoor is needed: the order given while unseen was kept, and the leaves
  // carry it out once they are in view.
  w.Run(0.5f);
  EXPECT_EQ(slide.count, 1);
  EXPECT_EQ(swing.count, 1);
}

TEST(Doors, SwingingDoorOpensAwayFromTheVisitorAndIgnoresNewcomersWhileOpen) {
  DoorWorld w;
  DoorRot& leaf = w.Swinger("Leaf", {0, 1, 0});
  auto& door = w.Trigger<DoorScriptRotation>({0, 1, 0});
  door.doorrot = &leaf;
  engine::Object& player = w.Visitor("Player");
  engine::Object& cat = w.Visitor("Neko");
  w.Step();

  player.transform().SetPosition({0, 1, 1});  // from the +Z side
  w.Step();
  // The names need care: a visitor on the +Z side sets breverse to true and the leaf's mode is
  // Opening, while one on the -Z side sets it to false and the mode is OpeningReverse.
  EXPECT_TRUE(door.breverse);
  EXPECT_EQ(leaf.MoveMode, DoorRot::Mode::Opening);
  w.Run(0.4f);
  ASSERT_TRUE(leaf.IsOpen());

  cat.transform().SetPosition({0, 1, -1});  // the other side, but the door is open
  w.Step();
  EXPECT_TRUE(door.breverse);

  // The cat is still inside the volume, yet the door closes when the player leaves.
  player.transform().SetPosition({20, 1, 20});
  w.Step();
  EXPECT_EQ(leaf.MoveMode, DoorRot::Mode::Closing) << "closed from the side it opened to";
  w.Run(0.1f);
  // Someone coming while it closes: back to shut, then open toward their far side.
  cat.transform().SetPosition({20, 1, 20});
  // The cat has to be seen outside first; otherwise its return would be no new entry.
  w.Step();
  cat.transform().SetPosition({0, 1, -1});
  w.Step();
  EXPECT_FALSE(door.breverse);
  EXPECT_EQ(leaf.MoveMode, DoorRot::Mode::OpeningReverse);
  // The leaf was fully open moments ago, so a count this low shows that it started again from shut
  // for the other direction.
  EXPECT_LT(leaf.count, 0.2f);
}

TEST(Doors, EachDoorLetsThroughItsOwnVisitors) {
  // A row gives a visitor's tag and whether each kind of door opens for it. Senpai, for example,
  // opens the single and swinging doors but neither the double sliding door nor the home door,
  // while Girl opens only the home door.
  const struct {
    const char* tag;
    bool single, double_slide, swing, home;
  } cases[] = {
      {"Player", true, true, true, true},  {"Enemy", true, true, true, true},
      {"Neko", true, true, true, true},    {"Senpai", true, false, true, false},
      {"Girl", false, false, false, true}, {"Untagged", false, false, false, false},
  };
  for (const auto& c : cases) {
    DoorWorld w;
    auto& single = w.Trigger<DoorScript>({0, 1, 0});
    single.doormove = &w.Slider("A", {0, 1, 0}, {1, 1, 0});
    auto& twin = w.Trigger<DoorScriptDouble>({4, 1, 0});
    twin.doormoveR = &w.Slider("B", {4, 1, 0}, {5, 1, 0});
    twin.doormoveL = &w.Slider("C", {4, 1, 0}, {3, 1, 0});
    auto& hw = w.Trigger<HWDoor>({-4, 1, 0});
    hw.doorrotR = &w.Swinger("D", {-4, 1, 0});
    hw.doorrotL = &w.Swinger("E", {-4, 1, 0});
    auto& home = w.Trigger<HomeDoor>({0, 1, 10});
    engine::Object& visitor = w.Visitor(c.tag);
    w.Step();
    // Visits the four volumes in turn, with a step at each so that every entry is noticed. The
    // swinging door is entered off centre, at z = 1, which puts the visitor clearly on one side.
    for (Vec3 at : {Vec3{0, 1, 0}, Vec3{4, 1, 0}, Vec3{-4, 1, 1}, Vec3{0, 1, 10}}) {
      visitor.transform().SetPosition(at);
      w.Step();
    }
    // By now the visitor has moved on, so the leaf may be opening, open or closing. A mode other
    // than Idle or a count above 0 shows in each case that the door reacted.
    EXPECT_EQ(single.doormove->MoveMode != DoorMove::Mode::Idle || single.doormove->count > 0, c.single)
        << c.tag;
    EXPECT_EQ(twin.doormoveR->MoveMode != DoorMove::Mode::Idle || twin.doormoveR->count > 0, c.double_slide)
        << c.tag;
    EXPECT_EQ(hw.doorrotR->count > 0 || hw.doorrotR->MoveMode != DoorRot::Mode::Idle, c.swing) << c.tag;
    // This door has no leaf here, so its flag is checked instead, while the visitor still stands
    // at this last stop.
    EXPECT_EQ(home.opened, c.home) << c.tag;
  }
}

TEST(Doors, HomeDoorCaughtClosingCrossFadesOpen) {
  DoorWorld w;
  auto& home = w.Trigger<HomeDoor>({0, 1, 0});
  engine::Object& leaf = w.Leaf("HomeLeaf", {0, 1, 0});
  // The clips sit on a child of the door's object, and that is where the door plays them.
  leaf.SetParent(&home.object());
  auto& clips = leaf.AddComponent<DoorClips>();
  const engine::Quat shut = engine::kIdentity, open = engine::FromEuler(0, -90, 0);
  clips.clips = {{"DoorOpen", shut, open, 0.6f}, {"DoorClose", open, shut, 0.8f}};
  engine::Object& player = w.Visitor("Player");
  w.Step();

  player.transform().SetPosition({0, 1, 0});
  w.Run(1);
  EXPECT_TRUE(home.opened);
  player.transform().SetPosition({20, 1, 20});
  // The close clip lasts 0.8 s, so after 0.3 s the leaf is caught partway.
  w.Run(0.3f);
  ASSERT_TRUE(clips.IsPlaying("DoorClose"));
  const engine::Quat caught = leaf.transform().local_rotation();
  player.transform().SetPosition({0, 1, 0});
  w.Step();
  EXPECT_TRUE(clips.IsPlaying("DoorOpen"));
  // The absolute value is taken because a quaternion and its negative are the same rotation. The
  // dot product is the cosine of half the angle between the two, so 0.99 allows about 16 degrees
  // of turn in these two frames.
  EXPECT_GT(std::abs(glm::dot(caught, leaf.transform().local_rotation())), 0.99f) << "no jump back to shut";
  w.Run(1);
  EXPECT_GT(std::abs(glm::dot(open, leaf.transform().local_rotation())), 0.999f);
}

}  // namespace

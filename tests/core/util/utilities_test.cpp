/*
 * Tests helpers that wrap angles, search the object tree by name, find singletons and copy
 * components, along with scripts that remove objects from a scene. Apart from the angles, each
 * test builds a small game and looks things up in it. The log and the debug switch are shared
 * between games, so tests clear the one and put back the other.
 */
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/util/extensions.h"
#include "core/util/scene_scripts.h"
#include "core/util/singleton.h"
#include "engine/platform/log.h"

namespace {

TEST(WrapAngle, BringsAnyAngleIntoAHalfTurnEitherWay) {
  // Both ends belong to the range: 180 and -180 stay as they are, and 181 becomes -179. Several
  // turns come off if needed, as in -1085 + 3 * 360 = -5.
  const struct {
    float in, out;
  } cases[] = {{540, 180},  {-540, -180}, {181, -179}, {180, 180}, {-180, -180},
               {-181, 179}, {0, 0},       {725, 5},    {-1085, -5}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Global::WrapAngle(c.in), c.out) << c.in;
}

// root
//   body
//     Head
//   hidden (inactive)
//     RightHand
struct Rig {
  engine::Game game;
  engine::Object& root = game.Create("root");
  engine::Object& body = game.Create("body", &root);
  engine::Object& head = game.Create("Head", &body);
  engine::Object& hidden = game.Create("hidden", &root);
  engine::Object& hand = game.Create("RightHand", &hidden);
  // FindDeep can start from a component as well as from an object; this one only marks the root,
  // and no frame runs in which it could act.
  engine::Component& self = root.AddComponent<HideInfoOnPlay>();
  Rig() { hidden.SetActive(false); }
};

TEST(FindDeep, FindsItselfAndDescendantsAndSkipsInactiveBranchesUnlessAsked) {
  Rig rig;
  EXPECT_EQ(ComponentExtensions2::FindDeep(rig.self, "root"), &rig.root);
  EXPECT_EQ(ComponentExtensions2::FindDeep(rig.self, "Head"), &rig.head);
  // The hand itself was never switched off; its inactive parent is enough to hide it.
  EXPECT_EQ(ComponentExtensions2::FindDeep(rig.self, "RightHand"), nullptr);
  EXPECT_EQ(ComponentExtensions2::FindDeep(rig.self, "RightHand", true), &rig.hand);
  EXPECT_EQ(ComponentExtensions2::FindDeep(rig.self, "head"), nullptr) << "names match case and all";
  EXPECT_EQ(SceneObjectExtensions::FindDeep(rig.body, "Head"), &rig.head);
  EXPECT_EQ(SceneObjectExtensions::FindDeep(rig.body, "root"), nullptr) << "never upwards";
}

// Passing its own type to the base lets Instance look for a Radio and name it in the log.
struct Radio final : SingletonComponent<Radio> {};

TEST(Singleton, FindsTheInstanceOnceAndNamesWhatIsMissing) {
  engine::SetLogEcho(false);
  {
    engine::Game game;
    engine::ClearRecentLogLines();
    EXPECT_EQ(Radio::Instance(game), nullptr);
    ASSERT_FALSE(engine::RecentLogLines().empty());
    EXPECT_NE(engine::RecentLogLines().back().find("Radiois nothing"), std::string::npos);
    Radio& radio = game.Create("radio").AddComponent<Radio>();
    // The failed search above must not be remembered: a radio added later is found.
    EXPECT_EQ(Radio::Instance(game), &radio);
  }
  engine::Game game;
  game.RegisterScene("first", [](engine::Game& g) { g.Create("keeper").AddComponent<SingletonObject>(); });
  game.RegisterScene("second", [](engine::Game& g) { g.Create("copy").AddComponent<SingletonObject>(); });
  game.LoadSceneNow("first");
  game.LoadSceneNow("second");
  // The checks wait for a frame, by which time the second scene's duplicate has dropped its
  // component.
  game.Frame(0.016f);
  ASSERT_TRUE(game.Find("keeper")) << "the first survives the load";
  ASSERT_TRUE(game.Find("copy")) << "the duplicate's object stays";
  EXPECT_FALSE(game.Find("copy")->GetComponent<SingletonObject>());
  EXPECT_EQ(SingletonObject::Instance(game), game.Find("keeper")->GetComponent<SingletonObject>());
}

struct Lamp final : engine::Component {
  float brightness = 0;
  int colour = 0;
  // Holds the list of what a copy carries over; a new field has to be added here too.
  void CopyFieldsFrom(const Lamp& source) {
    brightness = source.brightness;
    colour = source.colour;
  }
};
struct Spotlight final : engine::Component {};

TEST(ComponentCopy, CopiesTheFieldsOfTheSameTypeOnly) {
  engine::Game game;
  engine::Object& a = game.Create("a");
  Lamp& source = a.AddComponent<Lamp>();
  source.brightness = 0.7f;
  source.colour = 3;
  engine::Object& b = game.Create("b");
  Spotlight& other = b.AddComponent<Spotlight>();
  // The types differ, so nothing is copied and null comes back.
  EXPECT_EQ(ComponentExtentions::CopyComponent(other, source), nullptr);

  Lamp& copy = ComponentExtentions::AddComponent(b, source);
  EXPECT_EQ(copy.colour, 3);
  Lamp& moved = ComponentExtentions::MoveComponent(b, source);
  EXPECT_FLOAT_EQ(moved.brightness, 0.7f);
  // The source is looked for only after a frame has run, by which time the move has removed it.
  game.Frame(0.016f);
  EXPECT_FALSE(a.GetComponent<Lamp>()) << "a move takes the source away";
}

TEST(SceneScripts, DebugObjectsStayInDebugModeAndBuildingNotesHideInPlay) {
  engine::Game game;
  game.RegisterScene("yard", [](engine::Game& g) {
    g.Create("debug").AddComponent<DebugMode>();
    g.Create("note").AddComponent<HideInfoOnPlay>();
  });
  DebugMode::bDebugMode = true;
  game.LoadSceneNow("yard");
  game.Frame(0.016f);
  EXPECT_TRUE(game.Find("debug"));
  EXPECT_FALSE(game.Find("note"));

  // The scene is loaded again because the first load's objects were made with the switch on.
  DebugMode::bDebugMode = false;
  game.LoadSceneNow("yard");
  game.Frame(0.016f);
  EXPECT_FALSE(game.Find("debug"));
  // The switch is static and outlives this game, so later tests would otherwise run with it off.
  DebugMode::bDebugMode = true;
}

}  // namespace

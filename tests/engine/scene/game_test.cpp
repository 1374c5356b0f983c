/*
 * Pins down the order in which a Game creates, starts, steps and destroys components, and how
 * scenes, searches, delayed calls, routines and pools fit into that order. Most tests let small
 * components write lines such as "a.start" into a shared vector, drive the game by hand with
 * Frame, and compare the vector with the expected sequence. Nothing advances between Frame calls,
 * so what happens at once and what waits for a frame can be told apart.
 */
#include "engine/scene/game.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/pool.h"

namespace engine {
namespace {

// Writes each step it sees into a shared journal.
class Journal final : public Component {
 public:
  Journal(std::vector<std::string>& out, std::string who, int order = 0)
      : out_(out), who_(std::move(who)), order_(order) {}
  // Lower numbers go first: the registry at -100 is called before "a" at the default 0, although
  // it is made second.
  int Order() const override { return order_; }
  int frames = 0;
  // Not one of the game's own steps: it runs only when a test hands it to Invoke.
  void Later() { out_.push_back(who_ + ".later"); }

 private:
  void OnCreate() override { out_.push_back(who_ + ".create"); }
  void OnStart() override { out_.push_back(who_ + ".start"); }
  void OnFrame(float) override {
    ++frames;
    out_.push_back(who_ + ".frame");
  }
  void OnDestroy() override { out_.push_back(who_ + ".destroy"); }
  // Takes OnSpawn alone and turns down other names with false before writing anything, so a
  // ".spawn" line means that very message arrived.
  bool OnMessage(std::string_view name, std::string_view) override {
    if (name != "OnSpawn") return false;
    out_.push_back(who_ + ".spawn");
    return true;
  }
  std::vector<std::string>& out_;
  std::string who_;
  int order_;
};

TEST(Game, CreationWaitsForTheWholeSceneThenOrderDecides) {
  Game game;
  std::vector<std::string> log;
  // "built a" has to come before any ".create" line, which shows that adding a component inside a
  // scene builder does not call OnCreate on the spot. After that each phase runs through both
  // components before the next phase begins.
  game.RegisterScene("yard", [&](Game& g) {
    g.Create("a").AddComponent<Journal>(log, "a");
    log.emplace_back("built a");
    g.Create("registry").AddComponent<Journal>(log, "registry", -100);
  });
  game.LoadSceneNow("yard");
  game.Frame(1 / 60.f);
  const std::vector<std::string> expected{"built a", "registry.create", "a.create", "registry.start",
                                          "a.start", "registry.frame",  "a.frame"};
  EXPECT_EQ(log, expected);
}

TEST(Game, DestroyedObjectsStayReadableUntilTheFrameEndsButSearchesMissThem) {
  Game game;
  Object& door = game.Create("Door");
  door.SetTag("Door");
  // The Ref does not keep the door alive. It still tests true after Destroy and turns false once
  // the frame has removed the object.
  Ref<Object> held(&door);
  game.Destroy(door);
  EXPECT_TRUE(held);
  EXPECT_EQ(game.Find("Door"), nullptr);
  EXPECT_EQ(game.FindWithTag("Door"), nullptr);
  game.Frame(0.016f);
  EXPECT_FALSE(held);
}

// Takes another object down with it, as a floating bar goes with its owner.
class TakesAlong final : public Component {
 public:
  Ref<Object> other;

 private:
  void OnDestroy() override {
    // This runs while the game is already taking the owner down, so the second Destroy lands in
    // the middle of that work. The check covers a target that was never set or is already gone.
    if (Object* o = other.get()) game().Destroy(*o);
  }
};

TEST(Game, AnObjectDestroyedFromAnOnDestroyIsTakenDownInTurnWithItsChildren) {
  Game game;
  std::vector<std::string> log;
  Object& owner = game.Create("Owner");
  Object& bar = game.Create("Bar");
  game.Create("Fill", &bar).AddComponent<Journal>(log, "fill");
  bar.AddComponent<Journal>(log, "bar");
  owner.AddComponent<TakesAlong>().other = &bar;
  game.Frame(1 / 60.f);
  log.clear();
  // Looked up before the Destroy, since searches miss objects that are on their way out.
  Ref<Object> fill(game.Find("Fill"));
  game.Destroy(owner);
  game.Frame(1 / 60.f);
  // The bar and its child may still be stepped during the last frame, so other lines are dropped.
  // Fill's Journal was added before the bar's, yet the bar is expected first: a parent goes before
  // its child.
  std::erase_if(log, [](const std::string& line) { return !line.ends_with(".destroy"); });
  EXPECT_EQ(log, (std::vector<std::string>{"bar.destroy", "fill.destroy"}));
  EXPECT_FALSE(fill);
  EXPECT_EQ(game.Find("Bar"), nullptr);
}

TEST(Game, SomethingMadeDuringAFrameStartsBeforeTheNextFrameStep) {
  Game game;
  std::vector<std::string> log;
  // Makes one object from inside a frame step; the flag keeps later frames from making more. The
  // log pointer is set after AddComponent returns, which is early enough because OnFrame waits for
  // the first Frame.
  struct Maker final : Component {
    std::vector<std::string>* log;
    void OnFrame(float) override {
      if (!made) object().game().Create("late").AddComponent<Journal>(*log, "late");
      made = true;
    }
    bool made = false;
  };
  game.Create("maker").AddComponent<Maker>().log = &log;
  game.Frame(0.016f);
  // Creation happens within the same frame, but the start and the first step are left for the next
  // one.
  EXPECT_EQ(log, (std::vector<std::string>{"late.create"}));
  game.Frame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"late.create", "late.start", "late.frame"}));
}

TEST(Game, DelayedCallsRunOnScaledTimeAndDieWithTheirComponent) {
  Game game;
  std::vector<std::string> log;
  auto& kept = game.Create("kept").AddComponent<Journal>(log, "kept");
  auto& gone = game.Create("gone").AddComponent<Journal>(log, "gone");
  kept.Invoke(&Journal::Later, 0.5f);
  gone.Invoke(&Journal::Later, 0.5f);
  game.Destroy(gone.object());
  game.time().scale = 0;
  // Sixty frames of 0.1 are 6 seconds of unscaled time, far beyond the delay of 0.5, so only the
  // zero scale can be holding the call back.
  for (int i = 0; i < 60; ++i) game.Frame(0.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept.later"), 0) << "paused time does not run a delayed call";
  game.time().scale = 1;
  // Six frames give 0.6 seconds, one frame more than the delay needs, so rounding in the sum of
  // 0.1s does not matter.
  for (int i = 0; i < 6; ++i) game.Frame(0.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept.later"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "gone.later"), 0);
}

TEST(Game, RoutinesResumeOverFramesAndStopWithTheirObject) {
  Game game;
  int steps = 0;
  struct Walker final : Component {};
  auto& w = game.Create("w").AddComponent<Walker>();
  // The lambda captures nothing and takes the counter as a parameter. A coroutine keeps its
  // parameters across suspensions, but captures would live in the lambda object, which must then
  // outlive the routine.
  auto routine = [](int& n) -> Routine {
    ++n;
    co_await NextFrame();
    ++n;
    co_await Seconds(1);
    ++n;
  };
  w.StartRoutine(routine(steps));
  // StartRoutine runs the body up to its first co_await before it returns, so one step is counted
  // without a frame.
  EXPECT_EQ(steps, 1);
  game.Frame(0.1f);
  EXPECT_EQ(steps, 2);
  // The wait of one second begins in the frame that made the count 2. Nine more frames reach 0.9
  // and must not end it; the two after them reach 1.1, past any rounding around 1.
  for (int i = 0; i < 9; ++i) game.Frame(0.1f);
  EXPECT_EQ(steps, 2);
  game.Frame(0.1f);
  game.Frame(0.1f);
  EXPECT_EQ(steps, 3);
}

TEST(Game, AFrameIsCappedSoAStallIsNoLeapAndPhysicsStepsAreFixed) {
  Game game;
  struct Stepper final : Component {
    int steps = 0;
    void OnPhysicsStep(float dt) override {
      EXPECT_FLOAT_EQ(dt, Time::kPhysicsStep);
      ++steps;
    }
  };
  auto& s = game.Create("s").AddComponent<Stepper>();
  game.Frame(0.01f);  // starts it
  // The starting frame may already have taken a physics step, so counting begins afresh here.
  s.steps = 0;
  game.Frame(5.0f);
  EXPECT_FLOAT_EQ(game.time().delta, 0.1f);
  // The stall of 5 seconds is cut to 0.1, which is worth five fixed steps of about 0.02, where the
  // full time would have asked for some 250.
  EXPECT_EQ(s.steps, 5);
}

// The frame stops calling a step that a component leaves as it is, so each
// component must go on hearing exactly the steps it does take, every frame,
// as others start late, come and go.
TEST(Game, EachComponentHearsEveryFrameTheStepsItTakesAndOnlyThose) {
  // The three kinds built on this override different sets of steps, so a step skipped for the
  // wrong component, or sent to one that does not take it, changes the log.
  struct Noter : Component {
    Noter(std::vector<std::string>& out, std::string who) : out(out), who(std::move(who)) {}
    void Note(const char* step) { out.push_back(who + "." + step); }
    std::vector<std::string>& out;
    std::string who;
  };
  struct FrameOnly final : Noter {
    using Noter::Noter;
    void OnFrame(float) override { Note("frame"); }
  };
  struct PhysicsAndAfter final : Noter {
    using Noter::Noter;
    void OnPhysicsStep(float) override { Note("physics"); }
    void OnAfterFrame(float) override { Note("after"); }
  };
  struct Every final : Noter {
    using Noter::Noter;
    void OnPhysicsStep(float) override { Note("physics"); }
    void OnFrame(float) override { Note("frame"); }
    void OnAfterFrame(float) override { Note("after"); }
  };
  Game game;
  std::vector<std::string> log;
  auto& x = game.Create("x").AddComponent<FrameOnly>(log, "x");
  auto& y = game.Create("y").AddComponent<PhysicsAndAfter>(log, "y");
  game.Create("z").AddComponent<Every>(log, "z");
  // Switched off before its first frame, so y is absent from the first list and has to join in its
  // place by creation order, ahead of z, once enabled.
  y.SetEnabled(false);
  const struct {
    const char* what;
    std::function<void()> before;
    std::vector<std::string> heard;
  } frames[] = {
      {"first", [] {}, {"z.physics", "x.frame", "z.frame", "z.after"}},
      {"one started late",
       [&] { y.SetEnabled(true); },
       {"y.physics", "z.physics", "x.frame", "z.frame", "y.after", "z.after"}},
      {"as before", [] {}, {"y.physics", "z.physics", "x.frame", "z.frame", "y.after", "z.after"}},
      {"one more made and one destroyed",
       [&] {
         // Both changes fall between frames. The new w hears all its steps in the coming frame,
         // and the destroyed x still gets one last OnFrame, since removal waits for the frame's
         // end.
         game.Create("w").AddComponent<Every>(log, "w");
         game.Destroy(x.object());
       },
       {"y.physics", "z.physics", "w.physics", "x.frame", "z.frame", "w.frame", "y.after", "z.after",
        "w.after"}},
      {"the destroyed one gone",
       [] {},
       {"y.physics", "z.physics", "w.physics", "z.frame", "w.frame", "y.after", "z.after", "w.after"}},
  };
  // The rows run on one game and depend on each other. The log is cleared per row, so each list
  // holds a single frame: physics steps first, then frame steps, then after-frame steps.
  for (const auto& frame : frames) {
    frame.before();
    log.clear();
    game.Frame(Time::kPhysicsStep);  // one physics step a frame
    EXPECT_EQ(log, frame.heard) << frame.what;
  }
}

TEST(Game, LoadingASceneKeepsOnlyWhatSurvivesLoads) {
  Game game;
  std::vector<std::string> log;
  game.RegisterScene("logo", [&](Game& g) {
    Object& music = g.Create("BgmManager");
    // The mark is what separates the two objects of this scene: the music outlives the load of
    // "title", and the unmarked logo does not.
    g.MarkSurvivesLoads(music);
    g.Create("Logo");
  });
  game.RegisterScene("title", [&](Game& g) { g.Create("Title"); });
  game.LoadSceneNow("logo");
  // LoadSceneNow has built its scene by the time it returns, whereas this call only asks for the
  // change.
  game.LoadScene("title");
  EXPECT_NE(game.Find("Logo"), nullptr) << "a load waits for the end of the frame";
  game.Frame(0.016f);
  EXPECT_EQ(game.active_scene(), "title");
  EXPECT_EQ(game.Find("Logo"), nullptr);
  EXPECT_NE(game.Find("BgmManager"), nullptr);
  EXPECT_NE(game.Find("Title"), nullptr);
}

TEST(Game, FindDeepWalksTheHierarchyAndSkipsInactiveBranches) {
  Game game;
  Object& body = game.Create("Body");
  Object& arm = game.Create("Arm", &body);
  Object& hand = game.Create("RightHand", &arm);
  EXPECT_EQ(body.FindDeep("Body"), &body);
  EXPECT_EQ(body.FindDeep("RightHand"), &hand);
  // Only the arm is switched off. The hand below it is missed because the search does not enter an
  // inactive branch, unless the second argument asks for it. The search also counts the object it
  // starts from, as the "Body" lookup shows.
  arm.SetActive(false);
  EXPECT_EQ(body.FindDeep("RightHand"), nullptr);
  EXPECT_EQ(body.FindDeep("RightHand", true), &hand);
}

TEST(ObjectPool, SpawnsTheRestingCopyAtAPoseAndTellsIt) {
  Game game;
  std::vector<std::string> log;
  auto& pool = game.Create("EffectMgr").AddComponent<ObjectPool>();
  // The function in the template fits out each copy the pool makes, so every blood object carries
  // its own Journal writing to the same log.
  Template blood{"Blood", {}, {}, [&](Object& o) { o.AddComponent<Journal>(log, "blood"); }};
  pool.AddPool(blood, 2);
  EXPECT_EQ(pool.available("Blood"), 2);
  Object* a = pool.Spawn("Blood", {1, 2, 3}, kIdentity);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
  // Exactly one line, although two copies exist: resting in the pool sends no OnSpawn, being
  // spawned does.
  EXPECT_EQ(std::count(log.begin(), log.end(), "blood.spawn"), 1);
  EXPECT_EQ(pool.available("Blood"), 1);
  pool.Return(*a);
  EXPECT_EQ(pool.available("Blood"), 2);
  // A name without a pool yields null, so callers have to check the result.
  EXPECT_EQ(pool.Spawn("Nothing", {}, kIdentity), nullptr);
}

}  // namespace
}  // namespace engine

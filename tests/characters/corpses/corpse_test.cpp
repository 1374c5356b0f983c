/*
 * Runs corpses as ragdolls on a physics floor and checks how they are counted, put to rest, moved
 * and recorded. Corpse builds one, and Run steps the game at fifty frames a second so that its
 * timers and the physics advance. The parts pass what happens to them on to the DollObj that owns
 * them. That object works with static state, namely the dead count, the player and the save
 * record, so the fixture sets these up before a test and clears the player and the record after
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "characters/human_ai.h"
#include "characters/people.h"
#include "core/registry/variable_mgr.h"
#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

// A floor, the player standing far off, a fresh record and corpses built as
// the town's are: a ragdoll whose parts are the corpse's look parts.
class CorpseWorld : public ::testing::Test {
 protected:
  CorpseWorld() : world(game.AddSystem(std::make_unique<engine::PhysicsWorld>())) {
    // Mode 1 is story play, where the save record counts. The last test switches to 0 for free
    // play.
    SaveData::GameMode = 1;
    SaveManager::Init();
    HumanAI::ResetDeadCount();
    engine::Object& floor = game.Create("Floor");
    floor.SetLayer(engine::Layers::kTerrain);
    // The box is one unit thick, so a centre at -0.5 puts its top at height 0. Corpses start 0.3
    // above that and settle.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {60, 1, 60};
    player = &game.Create("Player");
    // Twenty units is far enough for the player not to keep a corpse at the origin awake.
    player->transform().SetPosition({20, 0, 0});
    VariableMgr::PlayerObj = player;
  }
  ~CorpseWorld() override {
    // These statics outlive the fixture. They are cleared here because the destructor's body runs
    // before the game and its objects go.
    VariableMgr::PlayerObj.reset();
    SaveManager::m_data.reset();
    SaveData::GameMode = 0;
  }

  DollObj& Corpse(int slot, Vec3 at) {
    engine::Object& root = game.Create("Corpse");
    root.SetTag("doll");
    root.transform().SetPose(at, engine::FromEuler(-90, 0, 0));
    auto& corpse = root.AddComponent<DollObj>();
    engine::RagdollSettings settings;
    settings.layer = engine::Layers::kCorpseLook;
    settings.part_tag = "LookShitai";
    // Each ragdoll part gets a link back to the corpse, through which a call on one part acts on
    // the whole.
    for (const auto& part : engine::Ragdoll::Build(root, settings).parts())
      part->object().AddComponent<Shitai>().dollobj = &corpse;
    corpse.SetDollNo(slot, 0, 8, 21, 0, 0, 0);
    return corpse;
  }
  // A single part that still moves is enough for false. A corpse with no rigid bodies would count
  // as resting.
  static bool Resting(const DollObj& corpse) {
    for (auto* body : corpse.object().GetComponentsInChildren<engine::RigidBody>())
      if (!body->is_kinematic()) return false;
    return true;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest step, so 0.1 seconds gives 5 frames even if the product
    // falls just short of 5.
    for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5f); i < n; ++i) game.Frame(0.02f);
  }

  // The game must stay declared before world, since members are initialised in this order and
  // world comes from a call on game.
  engine::Game game;
  engine::PhysicsWorld& world;
  engine::Object* player = nullptr;
};

TEST_F(CorpseWorld, EachCorpseCountsItselfAndIsDisposedOfOnlyOnce) {
  DollObj& first = Corpse(5, {0, 0.3f, 0});
  Corpse(6, {3, 0.3f, 0});
  Run(0.1f);
  EXPECT_EQ(HumanAI::DeadCount, 2);
  // The fireplace and the toilet both catch the same corpse in one step.
  auto parts = first.object().GetComponentsInChildren<Shitai>();
  // Both calls reach the same DollObj before a frame has run. The second must not count again, so
  // the total goes from 2 to 1 and not to 0.
  parts[0]->OnKillObj();
  parts[1]->OnKillObj();
  EXPECT_EQ(HumanAI::DeadCount, 1) << "the other corpse is still there to be seen";
  EXPECT_TRUE(SaveManager::m_data->bErasure[5]);
  EXPECT_FALSE(SaveManager::m_data->bErasure[6]);
  Run(0.1f);
  EXPECT_EQ(game.FindAllWithTag("doll").size(), 1u);
  game.FindAllWithTag("doll").front()->GetComponent<DollObj>()->KillObj();
  EXPECT_EQ(HumanAI::DeadCount, 0) << "the last disposal stops every corpse sweep";
}

TEST_F(CorpseWorld, ASlotOutsideTheTableBecomesSlotZero) {
  // The slots kept are 0 to 127. The pairs 127 and 128, and 0 and -1, test both edges.
  const struct { int given, kept; } slots[] = {{0, 0}, {42, 42}, {127, 127}, {128, 0}, {-1, 0}};
  for (const auto& s : slots) EXPECT_EQ(Corpse(s.given, {0, 0.3f, 0}).GetNo(), s.kept) << s.given;
}

TEST_F(CorpseWorld, RestsAfterSixSecondsUndraggedAwayFromThePlayerAndWakesAtTheReach) {
  DollObj& corpse = Corpse(1, {0, 0.3f, 0});
  // The two runs end at 5.5 and 6.5 seconds, either side of the six-second limit.
  Run(5.5f);
  EXPECT_FALSE(Resting(corpse));
  Run(1);
  EXPECT_TRUE(Resting(corpse));
  const Vec3 lying = corpse.transform().position();
  Run(2);
  EXPECT_EQ(corpse.transform().position(), lying) << "a resting corpse does not move";

  // A reach that touches one part must wake the whole corpse, so the loop below looks for the flag
  // on all its parts.
  corpse.object().GetComponentInChildren<Shitai>()->OnDollCollsion();
  EXPECT_FALSE(Resting(corpse));
  for (auto* part : corpse.object().GetComponentsInChildren<Shitai>()) EXPECT_TRUE(part->bCollision);
}

TEST_F(CorpseWorld, StaysAwakeWhileDraggedOrBesideThePlayer) {
  DollObj& corpse = Corpse(1, {0, 0.3f, 0});
  for (int i = 0; i < 400; ++i) {  // eight seconds of a drag
    // The pick is repeated every frame, because a drag lapses about a tenth of a second after the
    // last one.
    corpse.OnPick();
    game.Frame(0.02f);
  }
  EXPECT_FALSE(Resting(corpse));
  EXPECT_TRUE(corpse.IsDrag());
  Run(0.2f);
  EXPECT_FALSE(corpse.IsDrag()) << "a drag counts a tenth of a second after letting go";

  player->transform().SetPosition(corpse.object().GetComponentInChildren<Shitai>()->transform().position());
  Run(8);
  EXPECT_FALSE(Resting(corpse)) << "the player stands by it";
  player->transform().SetPosition({20, 0, 0});
  // Half a second is enough here, so the time spent beside the player counted towards the six
  // seconds. The player's nearness only held the rest back.
  Run(0.5f);
  EXPECT_TRUE(Resting(corpse));
}

TEST_F(CorpseWorld, ABlowKnocksEveryPartAwayEvenAtRest) {
  DollObj& corpse = Corpse(1, {0, 0.3f, 0});
  Run(7);
  ASSERT_TRUE(Resting(corpse));
  corpse.Blowoff({0, 6, 4});
  EXPECT_FALSE(Resting(corpse));
  // No frame runs between the blow and this check, so gravity hasn't yet reduced the upward speed
  // of 6.
  for (auto* body : corpse.object().GetComponentsInChildren<engine::RigidBody>())
    EXPECT_GT(body->velocity().y, 5) << body->object().name();
}

TEST_F(CorpseWorld, TheRootFollowsTheBodySoTheSaveFindsItWhereItLies) {
  DollObj& corpse = Corpse(1, {0, 0.3f, 0});
  Run(0.1f);
  corpse.Blowoff({8, 3, 0});
  Run(3);
  const auto* hips = corpse.object().GetComponentInChildren<engine::RigidBody>();
  const Vec3 root = corpse.transform().position(), body = hips->transform().position();
  EXPECT_GT(root.x, 3) << "the root went with the body";
  // Heights are set to 0 so that only the distance along the floor counts.
  EXPECT_LT(engine::Distance({root.x, 0, root.z}, {body.x, 0, body.z}), 1.2f);
  EXPECT_GT(root.y, -0.05f) << "and lies on the floor, not under it";
}

TEST_F(CorpseWorld, InStoryPlayTheRecordDecidesWhetherAndWhereACorpseLies) {
  const Vec3 placed{1, 0.3f, 1};
  const engine::Quat turn = engine::FromEuler(0, 90, 0);
  Vec3 at = placed;
  engine::Quat q = turn;
  EXPECT_TRUE(DollObj::Placement(110, at, q));
  // The call returns true but leaves the pose alone, so the caller's own placement stands.
  EXPECT_EQ(at, placed) << "a new record's start spot is no saved pose";

  SaveManager::m_data->StudentPos[110] = {7, 0.1f, -3};
  EXPECT_TRUE(DollObj::Placement(110, at, q));
  EXPECT_EQ(at, Vec3(7, 0.1f, -3));

  SaveManager::m_data->bErasure[110] = true;
  EXPECT_FALSE(DollObj::Placement(110, at, q));
  SaveData::GameMode = 0;
  // The position is put back first, because the earlier call overwrote it. The record still holds
  // a saved spot and the erased mark for slot 110, and free play must ignore both.
  at = placed;
  EXPECT_TRUE(DollObj::Placement(110, at, q)) << "free play keeps every corpse where the scene puts it";
  EXPECT_EQ(at, placed);
}

}  // namespace

/*
 * Fires the officer's shot by calling AnimAttack directly and follows it through the physics until
 * it hits something or its time runs out. Shots come from a pool of four, so one that is spent
 * leaves the scene and can be used again. Distances and waiting times are chosen together from the
 * shot's speed of 3 units a second. The last test checks a deadly volume that uses no shot at all.
 */
#include "police_fixture.h"

namespace police_test {
namespace {

// Shots waiting in the pool are not counted, so 0 means that all are back.
int ShotsOut(const PoliceScene& scene) {
  return static_cast<int>(scene.game.FindObjectsOfType<PoliceBullet>().size());
}

TEST(PoliceShot, TravelsSlowlyAndFellsThePlayerItReaches) {
  PoliceScene scene;
  KeisatsuAI& officer = scene.OfficerFacingPlayer(20, 3);
  scene.Run(0.1f);
  officer.AnimAttack();
  ASSERT_EQ(ShotsOut(scene), 1);
  const Vec3 start = scene.game.FindObjectOfType<PoliceBullet>()->transform().position();
  EXPECT_NEAR(start.z, -3 + KeisatsuAI::kMuzzleAhead, 1e-4f) << "from just ahead of the muzzle";
  scene.Run(0.5f);
  EXPECT_FALSE(scene.player().IsDead()) << "still on its way";
  // Half a second moves the shot 1.5 units. After 1.1 seconds it has gone 3.3, enough to reach a
  // player 3 units from the officer.
  EXPECT_NEAR(scene.game.FindObjectOfType<PoliceBullet>()->transform().position().z, start.z + 1.5f, 0.05f);
  scene.Run(0.6f);
  EXPECT_TRUE(scene.player().IsDead());
  EXPECT_EQ(ShotsOut(scene), 1) << "it flies on through the player";
}

TEST(PoliceShot, ADodgedShotGoesBackToThePoolAfterFiveSecondsAndIsReused) {
  PoliceScene scene;
  KeisatsuAI& officer = scene.OfficerFacingPlayer(21, 3);
  scene.Run(0.1f);
  officer.AnimAttack();
  // The player moves after the shot has left. It keeps its line along x 0, and the capsule of
  // radius 0.3 at x 2 is clear of it.
  scene.PlacePlayer({2, 0, 0});  // a step aside
  // The runs end at 4.9 and 5.0 plus a tenth, either side of the five-second life.
  scene.Run(4.9f);
  EXPECT_EQ(ShotsOut(scene), 1);
  scene.Run(0.2f);
  EXPECT_EQ(ShotsOut(scene), 0);
  EXPECT_FALSE(scene.player().IsDead());
  EXPECT_EQ(scene.shots->available("MagmaShot"), 4);
  officer.AnimAttack();
  // The count must be 0 straight after the reuse, or the shot would carry over its old age and
  // vanish too early.
  EXPECT_EQ(scene.game.FindObjectOfType<PoliceBullet>()->count, 0) << "a reused shot starts afresh";
}

TEST(PoliceShot, AWallStopsItButATriggerVolumeDoesNot) {
  PoliceScene scene;
  KeisatsuAI& officer = scene.OfficerFacingPlayer(22, 4);
  // Both boxes have the same size and are centred on the shot's height, so is_trigger is what sets
  // them apart.
  auto wall_at = [&](float z, bool trigger) {
    engine::Object& o = scene.game.Create(trigger ? "Doorway" : "Wall");
    o.transform().SetPosition({0, 1.6f, z});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {4, 4, 0.2f};
    box.is_trigger = trigger;
  };
  wall_at(-3, true);
  wall_at(-1.5f, false);
  scene.Run(0.1f);
  officer.AnimAttack();
  // From z -4 the shot has passed the doorway at -3 by now but not reached the wall at -1.5. The
  // next 0.4 seconds take it there.
  scene.Run(0.5f);
  EXPECT_EQ(ShotsOut(scene), 1) << "through the doorway";
  scene.Run(0.4f);
  EXPECT_EQ(ShotsOut(scene), 0) << "spent on the wall";
  EXPECT_FALSE(scene.player().IsDead());
}

TEST(PoliceShot, APersonInTheWayTakesTheShotInsteadOfThePlayer) {
  PoliceScene scene;
  KeisatsuAI& officer = scene.OfficerFacingPlayer(23, 4);
  engine::Object& bystander = scene.game.Create("Bystander");
  bystander.SetTag("Enemy");
  bystander.transform().SetPosition({0, 0, -2});
  auto& capsule = bystander.AddComponent<engine::CapsuleCollider>();
  // The doorway shows that a plain trigger lets a shot through. This one stops it, so the tag
  // decides here and must be set.
  capsule.is_trigger = true;  // as the people's own capsules are
  capsule.radius = 0.3f;
  capsule.height = 1.6f;
  capsule.center = {0, 0.8f, 0};
  scene.Run(0.1f);
  officer.AnimAttack();
  // In 1.5 seconds the shot could travel 4.5 units, past the player, so his survival is not a
  // matter of too short a wait.
  scene.Run(1.5f);
  EXPECT_EQ(ShotsOut(scene), 0) << "spent on the person";
  EXPECT_FALSE(scene.player().IsDead());
}

TEST(PlayerDeadCollision, ThePlayerEnteringItDiesAndNothingElseDoes) {
  PoliceScene scene;
  engine::Object& trap = scene.game.Create("Trap");
  trap.transform().SetPosition({0, 1, 5});
  auto& volume = trap.AddComponent<engine::BoxCollider>();
  volume.is_trigger = true;
  trap.AddComponent<PlayerDeadCollision>();
  engine::Object& crate = scene.game.Create("Crate");
  crate.transform().SetPosition({0, 1, 8});
  crate.AddComponent<engine::BoxCollider>();
  // The crate gets a rigid body so that it takes part in trigger contacts as the player does.
  // Without one, its entry might go unnoticed and prove nothing.
  crate.AddComponent<engine::RigidBody>().SetKinematic(true);
  scene.Run(0.1f);
  crate.transform().SetPosition({0, 1, 5});
  scene.Run(0.1f);
  EXPECT_FALSE(scene.player().IsDead());
  scene.PlacePlayer({0, 0, 5});
  scene.Run(0.1f);
  EXPECT_TRUE(scene.player().IsDead());
}

}  // namespace
}  // namespace police_test

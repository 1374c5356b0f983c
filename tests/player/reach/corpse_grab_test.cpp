// A corpse in reach wakes from its rest, B takes it by the chest, and it keeps
// awake all the while it is dragged, however long the walk.

#include "characters/corpses/doll_obj.h"
#include "engine/physics/layers.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "reach_fixture.h"

namespace {

class CorpseGrab : public ReachWorld {
 protected:
  // A corpse as the town's: look parts on the corpse layer, the chest the part to grab.
  DollObj& Corpse(engine::Vec3 at) {
    engine::Object& root = game.Create("Corpse");
    root.SetTag("doll");
    root.transform().SetPose(at + engine::Vec3(0, 0.3f, 0), engine::FromEuler(-90, 90, 0));
    auto& corpse = root.AddComponent<DollObj>();
    engine::RagdollSettings settings;
    settings.mass = 0.2f;  // as light as the town's, for the grab's joint
    settings.layer = engine::Layers::kCorpseLook;
    settings.part_tag = "LookShitai";
    engine::Ragdoll& doll = engine::Ragdoll::Build(root, settings);
    for (const auto& part : doll.parts()) part->object().AddComponent<Shitai>().dollobj = &corpse;
    doll.bone(engine::Bone::Chest)->SetTag("Pushable");
    return corpse;
  }
  static bool Awake(const DollObj& corpse) {
    for (const auto* body : corpse.object().GetComponentsInChildren<engine::RigidBody>())
      if (body->is_kinematic()) return false;
    return true;
  }
};

TEST_F(CorpseGrab, TheReachWakesARestingCorpseAndADragKeepsItAwake) {
  StandAt(kOrigin + kFar);
  // Lying across the way, its chest before the player.
  DollObj& corpse = Corpse(kOrigin + engine::Vec3(1.1f, 0, 0.6f));
  Run(1);
  corpse.OffCollision();  // at rest, as after six seconds alone
  ASSERT_FALSE(Awake(corpse));

  StandAt(kOrigin);
  EXPECT_TRUE(Awake(corpse)) << "woken by the reach";
  Press("B");
  Run(0.5f);
  ASSERT_TRUE(player->IsGrabHuman());
  EXPECT_EQ(player->pickpont->GetPushObject()->name(), "Chest");
  Stick(0, 1);
  for (int second = 0; second < 7; ++second) {
    Run(1);
    EXPECT_TRUE(corpse.IsDrag());
    EXPECT_TRUE(Awake(corpse)) << "dragged for " << second + 1 << " s";
  }
  Stick(0, 0);
  EXPECT_GT(engine::Distance(position(), kOrigin), 10) << "walked on";
  const auto* chest = player->pickpont->GetPushObject();
  ASSERT_TRUE(chest);
  EXPECT_LT(engine::Distance(chest->transform().position(), position()), 1.5f) << "the corpse came along";
}

TEST_F(CorpseGrab, ACorpseDraggedHardAlongAWallStaysInTheHands) {
  Box("Wall", kOrigin + engine::Vec3(-1.2f, 1, 8), {0.2f, 2, 20});
  Corpse(kOrigin + engine::Vec3(1.1f, 0, 0.6f));
  StandAt(kOrigin);
  Press("B");
  Run(0.5f);
  ASSERT_TRUE(player->IsGrabHuman());
  Stick(-0.8f, 1);  // into the wall and along it
  for (int frame = 0; frame < 90; ++frame) {
    game.Frame(1 / 60.f);
    ASSERT_TRUE(player->IsPush()) << "torn from the hands after " << frame << " frames";
  }
  Stick(0, 0);
  EXPECT_GT(position().z - kOrigin.z, 3) << "walked on along the wall";
}

}  // namespace

/*
 * Checks what happens when the player is hit: a weapon absorbs the blow, otherwise the body is
 * hidden and a ragdoll copy takes its place until it expires or the player is revived. Tests call
 * OnDead and OnRevive directly and use their return values to tell whether the call took effect.
 * The last test leaves the player aside and checks the pose copying on two small bone trees.
 */
#include <gtest/gtest.h>

#include "../player_world.h"
#include "core/day/game_mgr.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "player/death/ragdoll.h"

namespace {

using engine::Vec3;

// The player's world with a ragdoll copy to leave and a renderer on the body to hide.
class DeathWorld : public PlayerWorld {
 protected:
  DeathWorld() {
    player->RagdollTemplate = {"TestDoll", Vec3{0}, engine::kIdentity, [](engine::Object& o) {
                                 engine::Ragdoll::Build(o, {});
                                 o.AddComponent<playerdoll>();
                               }};
    player->FitRagdoll();
    skin = &player->GetPlayerModel()->body()->AddComponent<engine::render::MeshRenderer>();
    // Starting from game over makes the change to the day task on revival visible.
    GameMgr::SetGameTask(GameMgr::kTaskGameOver);
  }
  engine::Object* Copy() const { return game.Find("TestDoll(Clone)"); }
  bool CapsulesOn() const {
    // The flag includes inactive objects, so a capsule on a switched-off child counts too.
    for (auto* c : player->object().GetComponentsInChildren<engine::CapsuleCollider>(true))
      if (!c->enabled()) return false;
    return true;
  }

  engine::render::MeshRenderer* skin = nullptr;
};

TEST_F(DeathWorld, ALethalHitHidesTheBodyAndLeavesACopyInItsPlace) {
  player->transform().SetLocalScale(Vec3(2));  // big mode
  Run(0.1f);
  EXPECT_TRUE(player->OnDead());
  EXPECT_TRUE(player->IsDead());
  EXPECT_FALSE(CapsulesOn());
  EXPECT_FALSE(skin->enabled());
  engine::Object* copy = Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), nullptr) << "the copy belongs to the scene, not the player";
  EXPECT_LT(engine::Distance(copy->transform().position(), position()), 1e-4f);
  EXPECT_EQ(copy->transform().local_scale(), Vec3(2)) << "it takes the player's scale";
  // The body keeps its bones under an armature object while the copy has Hips directly below its
  // root, so the pose is copied from the armature down.
  const engine::Object* armature = player->GetPlayerModel()->body()->FindChild(ragdoll::kArmatureName);
  ASSERT_NE(armature, nullptr);
  EXPECT_EQ(copy->FindChild("Hips")->transform().local_position(),
            armature->FindChild("Hips")->transform().local_position())
      << "posed as the body was";

  EXPECT_FALSE(player->OnDead()) << "a dead player cannot die again";
  Run(0.1f);
  // The refused second death must not leave a second copy.
  EXPECT_EQ(game.FindObjectsOfType<playerdoll>().size(), 1u);
}

TEST_F(DeathWorld, TheCopyGoesByItselfAfterTenSeconds) {
  player->OnDead();
  Run(9.8f);
  EXPECT_NE(Copy(), nullptr);
  // 9.8 s and 10.2 s bracket the ten seconds.
  Run(0.4f);
  EXPECT_EQ(Copy(), nullptr);
  EXPECT_TRUE(player->IsDead()) << "the player's state is its own";
}

TEST_F(DeathWorld, TheRevivalBringsTheBodyBackProtectedForSixteenSeconds) {
  EXPECT_FALSE(player->OnRevive()) << "nothing to revive";
  const Vec3 fell = position();
  // Revived in the same frame as the death, so the position must match exactly.
  player->OnDead();
  EXPECT_TRUE(player->OnRevive());
  EXPECT_FALSE(player->IsDead());
  EXPECT_TRUE(CapsulesOn());
  EXPECT_TRUE(skin->enabled());
  EXPECT_EQ(GameMgr::TaskIndex, GameMgr::kTaskDay);
  EXPECT_EQ(position(), fell);

  // A hit normally costs the weapon. Keeping it shows that protection is checked before the weapon
  // is.
  player->WeponNo = 3;
  Run(15.5f);
  EXPECT_FALSE(player->OnDead());
  EXPECT_EQ(player->WeponNo, 3) << "within the protection not even the weapon goes";
  Run(0.6f);
  // The weapon has to go first, or it would absorb this hit and OnDead would return false although
  // the protection, at 16.1 s, is over.
  player->WeponNo = 0;
  EXPECT_TRUE(player->OnDead()) << "the protection ran out with sixteen seconds of physics";
}

TEST_F(DeathWorld, AWeaponInHandTakesTheHitInstead) {
  player->WeponNo = SaveData::WeponNo = 4;
  EXPECT_FALSE(player->OnDead());
  EXPECT_FALSE(player->IsDead());
  EXPECT_EQ(player->WeponNo, 0);
  EXPECT_EQ(Copy(), nullptr);
  // Losing the weapon grants no protection, so a second hit in the same frame is lethal.
  EXPECT_TRUE(player->OnDead()) << "the next hit kills";
}

// Bones are matched by name level by level; a bone without a namesake is
// skipped with what hangs under it; a copy bone without a body keeps its pose.
TEST_F(DeathWorld, TheCopyTakesThePoseBoneByBoneByName) {
  // Makes a bone at a local position. With a body it also gets a collider and a rigid body, free
  // of gravity so that the physics run below does not pull it away from its pose.
  const auto bone = [this](const char* name, engine::Object* parent, Vec3 at, bool body) -> engine::Object& {
    engine::Object& o = game.Create(name, parent);
    o.transform().SetLocalPosition(at);
    if (body) {
      o.AddComponent<engine::SphereCollider>().radius = 0.05f;
      o.AddComponent<engine::RigidBody>().use_gravity = false;
    }
    return o;
  };
  engine::Object& src = game.Create("Source");
  engine::Object& s_hips = bone("Hips", &src, {0, 1, 0}, false);
  bone("Spine", &s_hips, {0, 0.3f, 0.1f}, false);
  // The copy has no Tail, so this branch is dropped together with its Tip.
  engine::Object& s_odd = bone("Tail", &s_hips, {0, 0, -1}, false);
  bone("Tip", &s_odd, {0, 0, -1}, false);
  bone("Loose", &src, {5, 5, 5}, false);

  engine::Object& dst = game.Create("Copy");
  // Placed far from the source, so the checks below pass only if local positions are copied and
  // not world ones.
  dst.transform().SetPosition({30, 0, 0});
  engine::Object& d_hips = bone("Hips", &dst, {0, 0.5f, 0}, true);
  engine::Object& d_spine = bone("Spine", &d_hips, {0, 0.2f, 0}, true);
  engine::Object& d_wing = bone("Wing", &d_hips, {1, 0, 0}, true);
  // Shares its name with the source's Tip but hangs under Spine, where the source has no such
  // child.
  engine::Object& d_neck = bone("Tip", &d_spine, {0, 0.1f, 0}, false);
  Run(0.05f);

  // The last argument is the starting velocity, handed to the rigid bodies of matched bones. Hips
  // goes from 0.5 to 1 and gets it; Wing has a body but no match, so it stays at rest.
  ragdoll::CopyTransformRecursively(src.transform(), dst.transform(), {0, 0, 2});
  EXPECT_EQ(d_hips.transform().local_position(), Vec3(0, 1, 0));
  EXPECT_EQ(d_spine.transform().local_position(), Vec3(0, 0.3f, 0.1f));
  EXPECT_EQ(d_wing.transform().local_position(), Vec3(1, 0, 0)) << "no namesake in the body";
  EXPECT_EQ(d_neck.transform().local_position(), Vec3(0, 0.1f, 0))
      << "a Tip under another bone is not this one";
  EXPECT_EQ(d_hips.GetComponent<engine::RigidBody>()->velocity(), Vec3(0, 0, 2));
  EXPECT_EQ(d_wing.GetComponent<engine::RigidBody>()->velocity(), Vec3(0));
}

}  // namespace

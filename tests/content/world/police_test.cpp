/*
 * Puts both looks of the officer into a small scene, triggers the slash animation and watches for
 * the shot that its clip fires. The scene supplies the managers through the VariableMgr statics,
 * and a pool gives out the shots. One test checks that the body has a single animator, running the
 * officer's controller, and that one trigger gives one shot. The other checks where that shot
 * starts and which way the pistol points. Both clear away the officer and its shots before the
 * next look.
 */
#include "content/world/police.h"

#include <memory>

#include <gtest/gtest.h>

#include "characters/police/keisatsu_ai.h"
#include "characters/police/police_bullet.h"
#include "characters/police/police_mgr.h"
#include "content/wardrobe/wardrobe.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game.h"
#include "engine/scene/pool.h"

namespace content {
namespace {

// A game with the animation system, the dispatcher and the effects' shot pool.
struct OfficerScene {
  engine::Game game;
  PoliceMgr* police = nullptr;
  EffectMgr* effects = nullptr;

  OfficerScene() {
    wardrobe::Install();
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    police = &game.Create("PoliceMgr").AddComponent<PoliceMgr>();
    effects = &game.Create("EffectMgr").AddComponent<EffectMgr>();
    // The shot is a bare object with a PoliceBullet on it, so counting PoliceBullet components
    // counts the shots fired.
    effects->MagmaShot = {"MagmaShot", engine::Vec3{0}, engine::kIdentity,
                          [](engine::Object& o) { o.AddComponent<PoliceBullet>(); }};
    game.Frame(1 / 60.f);
    // The pool of two is added only if the frame above left the effect without one.
    if (!effects->PoolSize(effects->MagmaShot))
      effects->object().GetComponent<engine::ObjectPool>()->AddPool(effects->MagmaShot, 2);
    VariableMgr::policeMgr = police;
    VariableMgr::effectMgr = effects;
  }
  // The statics outlive the scene, so they are cleared before the game and the managers they point
  // at are destroyed.
  ~OfficerScene() {
    VariableMgr::policeMgr = nullptr;
    VariableMgr::effectMgr = nullptr;
  }
};

TEST(PoliceOfficer, TheBodyAnswersToTheOfficersOwnControllerAndItsShotClipFires) {
  OfficerScene scene;
  engine::Game& game = scene.game;
  for (int look : {0, 1}) {
    engine::Object& officer = game.Instantiate(OfficerTemplate(look));
    auto& rules = *officer.GetComponent<KeisatsuAI>();
    rules.HomePos = {100, 0, 0};  // far from the post, so it stays
    game.Frame(1 / 60.f);
    const auto animators = officer.GetComponentsInChildren<engine::Animator>();
    ASSERT_EQ(animators.size(), 1u) << "the stock animator is gone";
    EXPECT_EQ(rules.anim.get(), animators.front());
    EXPECT_EQ(&animators.front()->controller(), OfficerController().get());
    ASSERT_TRUE(rules.TransHead && rules.TransPistol);

    // Thirty frames make half a second, in which one trigger must give exactly one shot.
    rules.anim->SetTrigger("SlashTrigger");
    for (int frame = 0; frame < 30; ++frame) game.Frame(1 / 60.f);
    EXPECT_EQ(game.FindObjectsOfType<PoliceBullet>().size(), 1u) << "look " << look;
    game.Destroy(officer);
    // Shots come from a pool, so they are switched off rather than destroyed, and the next look
    // starts its count from none.
    for (PoliceBullet* shot : game.FindObjectsOfType<PoliceBullet>()) shot->object().SetActive(false);
    game.Frame(1 / 60.f);
  }
}

TEST(PoliceOfficer, TheShotLeavesThePistolsBarrelWhereTheRaisedArmPointsIt) {
  OfficerScene scene;
  engine::Game& game = scene.game;
  for (int look : {0, 1}) {
    engine::Object& officer = game.Instantiate(OfficerTemplate(look));
    auto& rules = *officer.GetComponent<KeisatsuAI>();
    rules.HomePos = {100, 0, 0};
    game.Frame(1 / 20.f);
    rules.anim->SetTrigger("SlashTrigger");
    const PoliceBullet* shot = nullptr;
    // The loop stops in the frame the shot first appears, so its position is read before it has
    // flown far from the muzzle. It gives up after 20 frames, one second.
    for (int frame = 0; frame < 20 && !shot; ++frame) {
      game.Frame(1 / 20.f);
      const auto shots = game.FindObjectsOfType<PoliceBullet>();
      if (!shots.empty()) shot = shots.front();
    }
    ASSERT_TRUE(shot) << "look " << look;
    const engine::Transform& pistol = rules.TransPistol->transform();
    // For unit directions a dot product above 0.95 means the two are within about 18 degrees.
    EXPECT_GT(glm::dot(pistol.forward(), officer.transform().forward()), 0.95f)
        << "the barrel points ahead, not at the sky; look " << look;
    const engine::Vec3 from_muzzle = shot->transform().position() - pistol.position();
    EXPECT_NEAR(from_muzzle.y, 0, 0.05f) << "level with the barrel; look " << look;
    // The dot product is how far the shot lies ahead of the pistol along the officer's facing,
    // whatever its sideways offset.
    EXPECT_GT(glm::dot(from_muzzle, officer.transform().forward()), KeisatsuAI::kMuzzleAhead - 0.01f);
    game.Destroy(officer);
    for (PoliceBullet* spent : game.FindObjectsOfType<PoliceBullet>()) spent->object().SetActive(false);
    game.Frame(1 / 20.f);
  }
}

}  // namespace
}  // namespace content

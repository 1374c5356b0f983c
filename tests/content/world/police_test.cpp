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

TEST(PoliceOfficer, TheBodyAnswersToTheOfficersOwnControllerAndItsShotClipFires) {
  wardrobe::Install();
  engine::Game game;
  game.AddSystem(std::make_unique<engine::AnimationSystem>());
  auto& police = game.Create("PoliceMgr").AddComponent<PoliceMgr>();
  auto& effects = game.Create("EffectMgr").AddComponent<EffectMgr>();
  effects.MagmaShot = {"MagmaShot", engine::Vec3{0}, engine::kIdentity,
                       [](engine::Object& o) { o.AddComponent<PoliceBullet>(); }};
  game.Frame(1 / 60.f);
  if (!effects.PoolSize(effects.MagmaShot))
    effects.object().GetComponent<engine::ObjectPool>()->AddPool(effects.MagmaShot, 2);
  VariableMgr::policeMgr = &police;
  VariableMgr::effectMgr = &effects;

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

    rules.anim->SetTrigger("SlashTrigger");
    for (int frame = 0; frame < 30; ++frame) game.Frame(1 / 60.f);
    EXPECT_EQ(game.FindObjectsOfType<PoliceBullet>().size(), 1u) << "look " << look;
    game.Destroy(officer);
    for (PoliceBullet* shot : game.FindObjectsOfType<PoliceBullet>()) shot->object().SetActive(false);
    game.Frame(1 / 60.f);
  }
  VariableMgr::policeMgr = nullptr;
  VariableMgr::effectMgr = nullptr;
}

}  // namespace
}  // namespace content

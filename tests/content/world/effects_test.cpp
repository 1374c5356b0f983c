// The effect templates as the gameplay scene has them: each ends by itself
// and goes back to its pool, and the marker springs up and goes.

#include "content/world/effects.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/effects/effect_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/decal.h"
#include "engine/scene/game.h"

namespace {

// Holds a running scene with flat ground and the effect templates. The two manager pointers belong
// to objects in the scene, so they are good only as long as the game is.
struct Yard {
  engine::Game game;
  // The initialiser calls into the game, so game has to stay declared above this member.
  engine::PhysicsWorld& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  EffectMgr* effects = nullptr;
  MakerMgr* markers = nullptr;

  Yard() {
    game.RegisterScene("yard", [](engine::Game& g) {
      engine::Object& ground = g.Create("Ground");
      ground.SetLayer(engine::Layers::kTerrain);
      // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the height the
      // splashes are checked against.
      ground.transform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<engine::BoxCollider>().size = {40, 1, 40};
      content::BuildEffects(g);
    });
    game.LoadSceneNow("yard");
    effects = game.Find("EffectMgr")->GetComponent<EffectMgr>();
    markers = game.Find("MakerMgr")->GetComponent<MakerMgr>();
  }
  // Copies are children of the effects object and are inactive while they wait in a pool, so the
  // active children are the ones in use.
  int InUse() const {
    int n = 0;
    for (engine::Object* copy : effects->object().children()) n += copy->active_self() ? 1 : 0;
    return n;
  }
  void Run(float seconds) {
    // The small margin keeps rounding from adding a frame: Run(1 / 30.f) plays exactly one.
    for (float t = 0; t < seconds - 1e-4f; t += 1 / 30.f) game.Frame(1 / 30.f);
  }
};

TEST(EffectTemplates, EachEndsByGoingBackToItsPoolAndLeavesBloodOnTheFloor) {
  Yard yard;
  engine::Object& hand = yard.game.Create("Hand");
  hand.transform().SetPosition({3, 1, 0});
  const engine::Vec3 at{0, 1, 0};
  // The second round shows that copies which went back can be handed out again.
  for (int round = 0; round < 2; ++round) {
    yard.effects->OnBloodDead(at, engine::kIdentity);
    yard.effects->OnBloodPool(at, engine::kIdentity);
    yard.effects->OnBloodSlash(at, engine::kIdentity);
    yard.effects->OnBloodFire(at, engine::kIdentity);
    yard.effects->OnMagmaShot(at, engine::kIdentity);
    yard.effects->OnIceStrike(at, engine::kIdentity);
    yard.effects->OnBlowCollision("Sensei", hand.transform(), 1);
    yard.Run(1 / 30.f);
    EXPECT_EQ(yard.InUse(), 7) << "round " << round;
    yard.Run(5.5f);
    EXPECT_EQ(yard.InUse(), 0) << "round " << round << ": every copy is back in its pool";
  }
  auto* blood = engine::render::DecalPool::Find(yard.game, "Blood");
  ASSERT_NE(blood, nullptr);
  // Four blood calls in each of two rounds make 8, so the splashes outlast the effects that
  // printed them.
  EXPECT_EQ(blood->active_decals().size(), 8u) << "four blood effects print a splash each time";
  for (auto* splash : blood->active_decals()) EXPECT_NEAR(splash->transform().position().y, 0, 0.05f);
}

TEST(EffectTemplates, TheExclamationMarkerRisesOverTheHeadAndGoes) {
  Yard yard;
  engine::Object& head = yard.game.Create("Head");
  head.transform().SetPosition({0, 1.5f, 0});
  // The Ref turns false once the marker is gone, which the last check relies on, 4.6 seconds after
  // it was added.
  engine::Ref<engine::Object> marker = yard.markers->Add(MakerMgr::kExclamation, head.transform(), 0.5f);
  ASSERT_TRUE(marker);
  yard.Run(1);
  EXPECT_NEAR(marker->transform().lossy_scale().x, 1, 0.2f);
  yard.Run(3.6f);
  EXPECT_FALSE(marker);
}

}  // namespace

#pragma once
// The people's scene with real physics, a police post, two bodiless officer
// templates, the shot pool, and a player who can be seen and shot.

#include <memory>

#include "../people_fixture.h"
#include "characters/police/keisatsu_ai.h"
#include "characters/police/police_bullet.h"
#include "core/define.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"

namespace police_test {

using engine::Vec3;
using people_test::PeopleScene;

inline engine::Template Officer(const char* name) {
  return {name, Vec3{0}, engine::kIdentity, [](engine::Object& o) {
            o.SetTag("Enemy");
            o.AddComponent<AIEngine>();
            auto& rules = o.AddComponent<KeisatsuAI>();
            engine::Object& head = o.game().Create("Head", &o);
            head.transform().SetLocalPosition({0, 1.6f, 0});
            rules.TransHead = &head;
            rules.TransPistol = &head;
            rules.WayPoint = {"WayPoint", Vec3{0}, engine::kIdentity, [](engine::Object&) {}};
          }};
}

inline engine::Template Shot() {
  return {"MagmaShot", Vec3{0}, engine::kIdentity, [](engine::Object& o) {
            auto& volume = o.AddComponent<engine::SphereCollider>();
            volume.is_trigger = true;
            volume.radius = 0.1f;
            o.AddComponent<PoliceBullet>();
          }};
}

struct PoliceScene : PeopleScene {
  static constexpr Vec3 kPost{0, 0, -60};

  engine::PhysicsWorld& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  PoliceMgr& police = *VariableMgr::policeMgr;
  engine::ObjectPool* shots = nullptr;

  PoliceScene() : PeopleScene({.start_hour = 10, .start_minute = 20}) {
    spots.PoliceObj = &Spot("PolicePos", kPost, 0);
    police.PositionObj = spots.PoliceObj;
    police.PoliceObjList = {Officer("First"), Officer("Second")};
    // The officers fire the effects' shot, from the effects' own pool.
    EffectMgr& effects = *VariableMgr::effectMgr;
    effects.MagmaShot = Shot();
    shots = effects.object().GetComponent<engine::ObjectPool>();
    shots->AddPool(effects.MagmaShot, 4);
    VariableMgr::makerMgr->MakerList = {{"Marker", Vec3{0}, engine::kIdentity, [](engine::Object&) {}}};
    // The player's solid capsule, which shots meet, and its look capsule, which sight rays meet.
    engine::Object& body = *VariableMgr::PlayerObj;
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.4f;
    capsule.center = {0, 1, 0};
    body.AddComponent<engine::RigidBody>().SetKinematic(true);
    engine::Object& look = game.Create("LookCollider", &body);
    look.SetTag("LookPlayer");
    look.SetLayer(engine::Layers::kPlayerLook);
    auto& look_capsule = look.AddComponent<engine::CapsuleCollider>();
    look_capsule.is_trigger = true;
    look_capsule.radius = 0.3f;
    look_capsule.height = 1.4f;
    look_capsule.center = {0, 1, 0};
    Run(1 / 60.f);  // the starts: the dispatcher clears every slot, the player goes to its start
    PlacePlayer({0, 0, 0});
    GameMgr::state = GameMgr::State::Defalut;  // no phase sends anyone anywhere
  }

  void PlacePlayer(Vec3 at) { VariableMgr::PlayerObj->transform().SetPose(at, engine::kIdentity); }

  // The exclamation markers riding on `head`.
  static int Markers(const engine::Object& head) {
    int n = 0;
    for (const engine::Object* child : head.children()) n += child->name() == "Marker(Clone)" ? 1 : 0;
    return n;
  }

  std::vector<KeisatsuAI*> Officers() { return game.FindObjectsOfType<KeisatsuAI>(); }
  KeisatsuAI& Only() {
    auto all = Officers();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }
  // An officer a few units in front of the player, facing it.
  KeisatsuAI& OfficerFacingPlayer(int slot, float distance = 6) {
    EXPECT_TRUE(police.OnPolice({0, 0, 20}, slot));
    KeisatsuAI& officer = *Officers().back();
    officer.transform().SetPose({0, 0, -distance}, engine::kIdentity);
    return officer;
  }
};

}  // namespace police_test

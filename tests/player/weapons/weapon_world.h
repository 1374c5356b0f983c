#pragma once
// The player's small world with a body that can hold things: its anchors and
// hand targets, a held model and a dropped object for every weapon number,
// and the camera's modes. The held models are bare markers, but the sword
// carries a hit volume, the bicycle its pedals and the gun its muzzle.

#include <string>
#include <vector>

#include "../player_world.h"
#include "core/registry/variable_mgr.h"
#include "engine/animation/ik.h"
#include "engine/render/line_renderer.h"
#include "player/reach/pick_point.h"
#include "player/weapons/item_wepon.h"
#include "player/weapons/player_bike.h"
#include "player/weapons/player_gun.h"
#include "player/weapons/player_weapon.h"
#include "player/weapons/weapon_data.h"

inline engine::Template ArmedBody() {
  return {"ArmedBody", engine::Vec3{0}, engine::kIdentity, [](engine::Object& body) {
            engine::Game& game = body.game();
            body.AddComponent<engine::Animator>(PlayerAnimatorController());
            for (const char* part :
                 {"Head", "ShoulderL", "RightHand", "LeftHand", "rightFoot_trigger", "leftFoot_trigger"})
              game.Create(part, &body);
            engine::Object& targets = game.Create("HandTargets", &body);
            targets.transform().SetLocalPosition({0, 1, 0});
            game.Create("RightHand_IK", &targets);
            game.Create("LeftHand_IK", &targets);
          }};
}

// The held pose every marker is given, so that a test can see it was copied.
inline constexpr engine::Vec3 kHeldAt{0.01f, 0.02f, 0.03f};

inline engine::Template HeldMarker(int no) {
  return {"Held" + std::to_string(no), kHeldAt, engine::FromEuler(0, 0, 10), [no](engine::Object& held) {
            engine::Game& game = held.game();
            if (no == weapons::kBambooSword) {
              engine::Object& volume = game.Create("AttackVolume", &held);
              auto& box = volume.AddComponent<engine::BoxCollider>();
              box.is_trigger = true;
              volume.AddComponent<PlayerAttack>();
            } else if (no == weapons::kBicycle) {
              auto& bike = held.AddComponent<PlayerBike>();
              bike.PedalL = &game.Create("PedalL", &held);
              bike.PedalR = &game.Create("PedalR", &held);
            } else if (no == weapons::kGun) {
              held.AddComponent<engine::render::LineRenderer>();
              auto& gun = held.AddComponent<PlayerGun>();
              gun.StartPos = &game.Create("Muzzle", &held);
              gun.layerMask = engine::LayerMask::Of(engine::Layers::kTerrain);
            }
          }};
}

inline engine::Template DroppedMarker(int no) {
  return {"Dropped" + std::to_string(no), engine::Vec3{0}, engine::kIdentity, [no](engine::Object& item) {
            item.SetTag("PickUp");
            item.AddComponent<ItemWepon>().No = no;
            item.AddComponent<engine::SphereCollider>().radius = 0.1f;
            item.AddComponent<engine::RigidBody>().use_gravity = false;
          }};
}

class WeaponWorld : public PlayerWorld {
 protected:
  WeaponWorld() {
    std::vector<engine::Template> held(weapons::kCount), dropped(weapons::kCount);
    for (int no = 1; no < weapons::kCount; ++no) {
      held[static_cast<size_t>(no)] = HeldMarker(no);
      dropped[static_cast<size_t>(no)] = DroppedMarker(no);
    }
    PlayerWeapon::SetStock(held);
    PlayerModel::SetStock({ArmedBody()}, {ArmedBody()});
    player->DropWeponList = dropped;
    modes = &camera->AddComponent<CameraMode>();
    orbit = &camera->AddComponent<OrbitCam>();
    player->m_CameraMode = modes;
    player->m_OrbitCom = orbit;
    VariableMgr::PlayerScript = player;
    VariableMgr::PlayerObj = &player->object();
    Rebuild();
  }
  ~WeaponWorld() override {
    VariableMgr::PlayerScript = nullptr;
    VariableMgr::PlayerObj = nullptr;
    PlayerWeapon::SetStock({});
  }

  // A new body, as a look change makes one, bound at once.
  void Rebuild() {
    player->m_PlayerModel->Create(player->object(), SaveData::GenderNo, 0);
    player->RefreshComponent();
    Run(0.05f);
  }
  // Takes a weapon the way the pick-up animation hands it over.
  void Take(int no) {
    player->pickpont->SetPickUpNo(no);
    player->AnimPickUp_End();
  }
  engine::Object* Held() const { return player->WeaponData ? player->WeaponData->WeaponObj.get() : nullptr; }
  std::vector<ItemWepon*> Dropped() const { return game.FindObjectsOfType<ItemWepon>(); }

  CameraMode* modes = nullptr;
  OrbitCam* orbit = nullptr;
};

#pragma once
// The player's small world with the things its reach answers to: tagged
// volumes, weapons lying about and bodies to grab.

#include "../player_world.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/fixed_joint.h"
#include "player/reach/pick_point.h"
#include "player/weapons/item_wepon.h"

class ReachWorld : public PlayerWorld {
 protected:
  static constexpr engine::Vec3 kAhead{0, 0, 0.8f};  // in reach, in front of the player
  static constexpr engine::Vec3 kFar{20, 0, 0};

  // The clips' key frames reach the player through the registry.
  ReachWorld() { VariableMgr::PlayerScript = player; }
  ~ReachWorld() override { VariableMgr::PlayerScript = nullptr; }

  PickPoint& reach() const { return *player->pickpont; }

  // A trigger volume of `tag` whose own pose is `at`.
  engine::Object& Volume(const char* tag, engine::Vec3 at, float yaw = 0) {
    engine::Object& o = game.Create(std::string(tag) + "Volume");
    o.SetTag(tag);
    o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = {1.2f, 2, 1.2f};
    box.center = {0, 1, 0};
    return o;
  }
  // A weapon of number `no` lying on the floor.
  engine::Object& Item(int no, engine::Vec3 at) {
    engine::Object& o = Volume("PickUp", at);
    o.SetName("Item" + std::to_string(no));
    o.GetComponent<engine::BoxCollider>()->size = {0.4f, 0.3f, 0.4f};
    o.GetComponent<engine::BoxCollider>()->center = {0, 0.15f, 0};
    o.AddComponent<ItemWepon>().No = no;
    return o;
  }
  // A light crate on the floor that can be grabbed.
  engine::Object& Crate(engine::Vec3 at) {
    engine::Object& o = game.Create("Crate");
    o.SetTag("Pushable");
    o.transform().SetPosition(at + engine::Vec3(0, 0.3f, 0));
    o.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
    o.AddComponent<engine::RigidBody>().mass = 1;
    return o;
  }
  // Stands the player at `at`, facing +Z, and lets the sensor see round it.
  void StandAt(engine::Vec3 at) {
    Reset(at);
    Run(0.1f);
  }
};

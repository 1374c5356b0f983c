#pragma once
// A small world for the player: a floor around the start point, a camera
// looking along +Z and the player in its capsule, with short ways to add
// walls, hold sticks and press buttons. Frames run at a chosen rate; physics
// keeps its fixed step.

#include <memory>

#include <gtest/gtest.h>

#include "core/save/save_data.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/animation/player_animator.h"
#include "player/body/player_model.h"
#include "player/camera/camera_mode.h"
#include "player/camera/orbit_cam.h"
#include "player/input/pad.h"
#include "player/tps_player.h"

// A plain body: the animation controller and the named parts the controller binds.
inline engine::Template PlainBody() {
  return {
      "Body", engine::Vec3{0}, engine::kIdentity, [](engine::Object& body) {
        body.AddComponent<engine::Animator>(PlayerAnimatorController());
        for (const char* part : {"Head", "RightHand", "LeftHand", "rightFoot_trigger", "leftFoot_trigger"})
          body.game().Create(part, &body);
      }};
}

class PlayerWorld : public ::testing::Test {
 protected:
  static constexpr engine::Vec3 kOrigin{-65, 0, -18};  // on the floor at the fixed start point

  PlayerWorld() {
    SaveData::GenderNo = 0;
    SaveData::CostumeNo_Female = 2;
    SaveData::MeganeNo_Female = 0;
    SaveData::HatNo_Female = 8;
    SaveData::BodyNo_Female = 21;
    SaveData::WeponNo = 0;
    Pad::Clear();
    PlayerModel::SetStock({PlainBody()}, {PlainBody()});
    input = &game.AddSystem(std::make_unique<engine::input::Input>());
    world = &game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    game.RegisterScene("test", [this](engine::Game& g) { Build(g); });
    game.LoadSceneNow("test");
    Run(1);  // falls from the start point onto the floor
  }

  void Build(engine::Game& g) {
    Box("Floor", kOrigin + engine::Vec3(0, -0.5f, 0), {80, 1, 80});
    camera = &g.Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(kOrigin + engine::Vec3(0, 2, -3));

    engine::Object& p = g.Create("Player");
    p.SetTag("Player");
    p.SetLayer(engine::Layers::kPeople);
    p.AddComponent<PlayerModel>();
    player = &p.AddComponent<TPSPlayer>();
    auto& capsule = p.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    auto& body = p.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    body.use_gravity = false;
    p.AddComponent<Pad>();
  }

  // A solid box on the ground layers.
  engine::BoxCollider& Box(const char* name, engine::Vec3 centre, engine::Vec3 size) {
    engine::Object& o = game.Create(name);
    o.SetLayer(engine::Layers::kTerrain);
    o.transform().SetPosition(centre);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    return box;
  }

  void Stick(float x, float y) {
    input->SetAxis("win_LeftX", x);
    input->SetAxis("win_LeftY", y);
  }
  void Press(const char* button) {
    input->SetButton(std::string("win_") + button, true);
    game.Frame(1 / 60.f);
    input->SetButton(std::string("win_") + button, false);
    game.Frame(1 / 60.f);
  }
  void Run(float seconds, float fps = 60) {
    const int frames = static_cast<int>(seconds * fps + 0.5f);
    for (int i = 0; i < frames; ++i) game.Frame(1 / fps);
  }
  // Back to the start, standing, facing +Z, the camera behind.
  void Reset(engine::Vec3 at = kOrigin) {
    Stick(0, 0);
    player->SetPosition(at, engine::kIdentity);
    Run(0.1f);
  }
  engine::Vec3 position() const { return player->transform().position(); }

  engine::Game game;
  engine::input::Input* input = nullptr;
  engine::PhysicsWorld* world = nullptr;
  engine::Object* camera = nullptr;
  TPSPlayer* player = nullptr;
};

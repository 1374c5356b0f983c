#pragma once
// The gameplay scene with physics and a camera that sees everything, the
// player as a box that can walk into volumes, sound clips named after their
// operations, and small builders for props' volumes and the things they meet.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gameplay_scene.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "screens/edit_canvas.h"

class PropWorld : public ::testing::Test {
 protected:
  static constexpr engine::Vec3 kAway{40, 0, 40};

  PropWorld() {
    scene.game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    scene.game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
    engine::Object& eye = scene.game.Create("Eye");
    eye.SetTag(engine::render::kMainCameraTag);
    eye.transform().SetPosition({0, 2, -10});
    eye.AddComponent<engine::render::Camera>();
    SoundMgr& sounds = *VariableMgr::soundMgr;
    for (auto [clip, name] : {std::pair{&sounds.Clip_toilet, "toilet"},
                              {&sounds.Clip_hit, "hit"},
                              {&sounds.Clip_horu, "horu"},
                              {&sounds.Clip_umeru, "umeru"},
                              {&sounds.Clip_fireplace, "fireplace"}})
      *clip = engine::audio::AudioClip::FromSamples(name, std::vector<int16_t>(800), 1, 8000);
    Run(0.05f);  // the player starts at the day's first spot; then it waits away from the props
    // Without a body the controller binds itself again every step, clearing
    // its spot flags; the props only need its fields and its buttons.
    scene.player().SetEnabled(false);
    engine::Object& player = scene.player().object();
    player.transform().SetPosition(kAway);
    auto& box = player.AddComponent<engine::BoxCollider>();
    box.size = {0.6f, 1.6f, 0.6f};
    box.center = {0, 0.8f, 0};
  }
  ~PropWorld() override { EditCanvas::Blood = true; }

  engine::Game& game() { return scene.game; }
  TPSPlayer& player() { return scene.player(); }
  void Run(float seconds) { scene.Run(seconds); }
  void PlayerTo(engine::Vec3 at) {
    player().transform().SetPosition(at);
    Run(0.1f);
  }

  // A trigger box of 2 a side standing on `at`, carrying T.
  template <class T>
  T& Volume(engine::Vec3 at) {
    engine::Object& o = game().Create("Volume");
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = {2, 2, 2};
    box.center = {0, 1, 0};
    return o.AddComponent<T>();
  }
  // Something tagged `tag` with a small box on a body held still, as the
  // weapons and the corpses lying about have.
  engine::Object& Thing(const std::string& tag, engine::Vec3 at = kAway) {
    engine::Object& o = game().Create(tag);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    o.AddComponent<engine::RigidBody>().SetKinematic(true);
    return o;
  }
  // A corpse: its root, and a look part under it tagged "LookShitai" that points back to it.
  engine::Object& Corpse(engine::Object*& part, engine::Vec3 at = kAway) {
    engine::Object& root = game().Create("doll");
    root.SetTag("doll");
    root.transform().SetPosition(at);
    auto& doll = root.AddComponent<DollObj>();
    part = &game().Create("Spine", &root);
    part->SetTag("LookShitai");
    part->AddComponent<Shitai>().dollobj = &doll;
    part->AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    part->AddComponent<engine::RigidBody>().SetKinematic(true);
    return root;
  }
  static bool Gone(const engine::Ref<engine::Object>& o) { return !o || o->destroying(); }
  int Played(const std::string& name) const {
    const auto& shots = scene.audio.recent_one_shots();
    return static_cast<int>(std::count(shots.begin(), shots.end(), name));
  }

  testing_scene::GameplayScene scene;
};

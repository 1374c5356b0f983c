#pragma once
// A small world for effects: physics, a camera, the player standing at the
// origin in a box of its own, and an effect manager whose templates are
// plain marked objects unless a test gives its own.

#include <memory>
#include <string>

#include "core/effects/blow_collision.h"
#include "core/effects/effect_mgr.h"
#include "core/registry/variable_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/pool.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"

struct EffectsWorld {
  engine::Game game;
  engine::PhysicsWorld& physics = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  engine::Object& eye = game.Create("Eye");
  engine::Object& player_object = game.Create("Player");
  TPSPlayer& player = player_object.AddComponent<TPSPlayer>();

  EffectsWorld() {
    EditCanvas::Blood = true;
    BlowCollision::Receivers = {};
    eye.SetTag(engine::render::kMainCameraTag);
    eye.AddComponent<engine::render::Camera>();
    player_object.SetTag("Player");
    player_object.AddComponent<engine::BoxCollider>().size = engine::Vec3{0.6f, 1.6f, 0.6f};
    VariableMgr::PlayerObj = &player_object;
    VariableMgr::PlayerScript = &player;
  }
  ~EffectsWorld() {
    EditCanvas::Blood = true;
    BlowCollision::Receivers = {};
  }

  // A template of an empty object, named as the effect it stands for.
  static engine::Template Plain(std::string name) {
    return {std::move(name), {}, engine::kIdentity, [](engine::Object&) {}};
  }

  // The manager is built as a template, so its templates are set before its pools are made.
  EffectMgr& Effects(const std::function<void(EffectMgr&)>& setup = {}) {
    engine::Template t{"EffectMgr", {}, engine::kIdentity, [&](engine::Object& o) {
                         auto& m = o.AddComponent<EffectMgr>();
                         m.BloodDead = Plain("BloodDead"), m.BloodPool = Plain("BloodPool");
                         m.BloodSlash = Plain("BloodSlash"), m.BloodFire = Plain("BloodFire");
                         m.MagmaShot = Plain("MagmaShot"), m.IceStrike = Plain("IceStrike");
                         m.BlowCollision = Volume();
                         if (setup) setup(m);
                       }};
    return *game.Instantiate(t).GetComponent<EffectMgr>();
  }

  static engine::Template Volume() {
    return {"BlowCollision", {}, engine::kIdentity, [](engine::Object& o) {
              auto& s = o.AddComponent<engine::SphereCollider>();
              s.radius = 0.3f;
              s.is_trigger = true;
              o.AddComponent<BlowCollision>();
            }};
  }

  // A solid box for a volume to touch.
  engine::Object& Thing(const std::string& name, const std::string& tag, engine::Vec3 at) {
    engine::Object& o = game.Create(name);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>().size = engine::Vec3{0.4f};
    return o;
  }

  // Copies of a template's pool now in use.
  int InUse(const EffectMgr& effects, const engine::Template& t) const {
    int n = 0;
    for (engine::Object* c : effects.object().children())
      if (c->name() == t.name && c->active_self()) ++n;
    return n;
  }

  void Run(float seconds, float frame = 1 / 60.f) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) game.Frame(frame);
  }
};

// An officer: a walking agent with its node machine and its rules, wearing
// one of the wardrobe's two uniforms, a pistol in the right hand.
#include <string>

#include "characters/ai/ai_engine.h"
#include "characters/body/npc_model.h"
#include "characters/police/keisatsu_ai.h"
#include "content/wardrobe/costume.h"
#include "content/wardrobe/wardrobe.h"
#include "content/world/police.h"
#include "engine/animation/animator.h"
#include "engine/animation/base_clips.h"
#include "engine/animation/controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content {

namespace {

using engine::Bone;
using engine::Object;

constexpr float kAgentRadius = 0.3f;
constexpr float kTurnDegrees = 540;
constexpr float kMoving = 0.1f;
constexpr float kRunning = 3;  // the node machine walks officers at 2 and runs them at 4
constexpr float kShotAt = 0.45f;

// Arm up, a beat to aim, the shot, the recoil, and the arm down again.
std::shared_ptr<const engine::Clip> ShootClip() {
  auto c = std::make_shared<engine::Clip>("shoot", 1.1f, engine::Loop::No);
  c->Key(0.0f, {{Bone::UpperArmR, {-10, 0, 0}}, {Bone::LowerArmR, {0, 0, 0}}})
      .Key(0.3f, {{Bone::UpperArmR, {-88, 0, 0}}, {Bone::LowerArmR, {-4, 0, 0}}, {Bone::Chest, {0, 8, 0}}})
      .Key(kShotAt, {{Bone::UpperArmR, {-90, 0, 0}}, {Bone::LowerArmR, {0, 0, 0}}})
      .Key(0.55f, {{Bone::UpperArmR, {-104, 0, 0}}, {Bone::LowerArmR, {-10, 0, 0}}})
      .Key(0.85f, {{Bone::UpperArmR, {-88, 0, 0}}, {Bone::LowerArmR, {0, 0, 0}}, {Bone::Chest, {0, 8, 0}}})
      .Key(1.1f, {{Bone::UpperArmR, {-10, 0, 0}}, {Bone::LowerArmR, {0, 0, 0}}, {Bone::Chest, {0, 0, 0}}})
      .Event(kShotAt, "AnimAttack");
  return c;
}

engine::render::MeshHandle PistolMesh() {
  static const auto mesh = [] {
    engine::render::MeshBuilder m;
    m.Colour(wardrobe::Hex(0x25272e))
        .Box({0.035f, 0.05f, 0.16f}, glm::translate(engine::Mat4{1}, {0, 0, 0.04f}));
    m.Colour(wardrobe::Hex(0x3a3c44))
        .Box({0.03f, 0.09f, 0.035f}, glm::translate(engine::Mat4{1}, {0, -0.05f, 0}));
    return m.Build();
  }();
  return mesh;
}

// The pistol, its barrel out of the fist along the arm: down at the side,
// and at whom the officer aims once the arm is raised. The barrel is the
// pistol's forward, which the shot leaves along.
Object& Pistol(Object& hand) {
  Object& pistol = hand.game().Create("Pistol", &hand);
  pistol.transform().SetLocalPosition({0, -0.06f, 0.03f});
  pistol.transform().SetLocalEuler({90, 0, 0});
  pistol.AddComponent<engine::render::MeshRenderer>(PistolMesh(), wardrobe::FigureMaterial());
  return pistol;
}

// The wardrobe's body under an officer's own controller. The controller goes
// on first, so it is the one every part of the body finds; the body's stock
// one is removed at the end of the frame.
void Body(Object& officer, int number, KeisatsuAI& rules) {
  const wardrobe::Costume& costume = wardrobe::OfficerCostumes()[number];
  const float height = costume.height > 0 ? costume.height : (costume.male ? 1.7f : 1.6f);
  engine::Game& game = officer.game();
  Object& body = game.Create("Officer_" + std::to_string(number), &officer);
  auto& animator = body.AddComponent<engine::Animator>(OfficerController(), height);
  wardrobe::OfficerBodies()[number].build(body);
  for (engine::Animator* stock : body.GetComponents<engine::Animator>())
    if (stock != &animator) game.Destroy(*stock);
  body.AddComponent<KeisatsuBody>();
  if (Object* head = body.FindDeep("Head", true)) {
    rules.TransHead = head;
    if (auto* parts = head->GetComponent<NpcPartsScript>()) parts->Create(number, costume.male ? 1 : 0);
  }
  if (Object* hand = body.FindDeep("RightHand", true)) {
    Object& pistol = Pistol(*hand);
    rules.TransPistol = &pistol;
    rules.GunTrans = &pistol;
  }
  rules.anim = &animator;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> OfficerController() {
  using engine::Test;
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddTrigger("SlashTrigger");
    auto& base = c->AddLayer("Base Layer");
    base.ik_pass = true;  // the head look
    base.AddState("idle", engine::HumanClip("idle")).random_phase = true;
    base.AddState("walk", engine::HumanClip("walk"));
    base.AddState("run", engine::HumanClip("run"));
    base.AddState("shoot", ShootClip());
    base.SetDefault("idle");
    base.AddTransition("idle", "walk").When("speed", Test::Greater, kMoving).Blend(0.2f);
    base.AddTransition("walk", "idle").When("speed", Test::Less, kMoving).Blend(0.2f);
    base.AddTransition("walk", "run").When("speed", Test::Greater, kRunning).Blend(0.25f);
    base.AddTransition("run", "walk").When("speed", Test::Less, kRunning).Blend(0.25f);
    base.AddTransition("run", "idle").When("speed", Test::Less, kMoving).Blend(0.25f);
    base.AddAnyTransition("shoot").When("SlashTrigger").Blend(0.1f);
    base.AddTransition("shoot", "idle").ExitTime(0.98f).Blend(0.15f);
    return c;
  }();
  return controller;
}

engine::Template OfficerTemplate(int number) {
  return {"Police", engine::Vec3{0}, engine::kIdentity, [number](Object& o) {
            o.SetTag("Enemy");
            o.SetLayer(engine::Layers::kPeople);
            auto& agent = o.AddComponent<engine::NavMeshAgent>();
            agent.radius = kAgentRadius;
            agent.height = wardrobe::OfficerCostumes()[number].height;
            agent.angular_speed = kTurnDegrees;
            // What the player's talk sensor touches; it stops nobody.
            auto& reach = o.AddComponent<engine::CapsuleCollider>();
            reach.is_trigger = true;
            reach.radius = kAgentRadius;
            reach.height = agent.height;
            reach.center = {0, agent.height * 0.5f, 0};
            o.AddComponent<AIEngine>();
            auto& rules = o.AddComponent<KeisatsuAI>();
            rules.WayPoint = {"WayPoint", engine::Vec3{0}, engine::kIdentity, [](Object&) {}};
            rules.DropWepon = {"Pistol", engine::Vec3{0}, engine::kIdentity, [](Object& gun) {
                                 gun.AddComponent<engine::render::MeshRenderer>(PistolMesh(),
                                                                                wardrobe::FigureMaterial());
                               }};
            Body(o, number, rules);
          }};
}

}  // namespace content

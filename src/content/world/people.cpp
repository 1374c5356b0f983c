#include "content/world/people.h"

#include <memory>
#include <vector>

#include "characters/ai/ai_engine.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/people.h"
#include "characters/student_mgr.h"
#include "content/wardrobe/figure_mesh.h"
#include "content/wardrobe/wardrobe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content {

namespace {

constexpr float kAgentRadius = 0.3f;
constexpr float kTurnDegrees = 540;  // people face the way they walk, even round a doorpost

enum class Kind { Girl, Boy, Teacher };

// What a student can carry on the left shoulder, by item number: 1 the school
// bag, the one the chairs show once it is put away at the desk.
std::vector<engine::Template> StudentItems() {
  engine::Template bag{
      "SchoolBag", engine::Vec3{0.02f, -0.38f, -0.09f}, engine::kIdentity, [](engine::Object& o) {
        engine::render::MeshBuilder m;
        m.Colour(wardrobe::Hex(0x2b3a67)).RoundedBox({0.1f, 0.26f, 0.32f}, 0.03f, 1);
        m.Colour(wardrobe::Hex(0x1d2645))
            .Box({0.02f, 0.4f, 0.03f}, glm::translate(engine::Mat4{1}, engine::Vec3{0, 0.3f, 0.02f}));
        o.AddComponent<engine::render::MeshRenderer>(m.Build(), wardrobe::FigureMaterial());
      }};
  return {engine::Template{}, std::move(bag)};
}

// The student bodies, each with the items it can carry.
std::vector<engine::Template> StudentBodies(bool male) {
  std::vector<engine::Template> bodies = wardrobe::StudentBodies(male);
  for (engine::Template& body : bodies)
    body.build = [build = std::move(body.build)](engine::Object& o) {
      build(o);
      if (auto* items = o.GetComponentInChildren<StudentWeapon>()) items->WeponList = StudentItems();
    };
  return bodies;
}

engine::Template Person(const char* name, Kind kind,
                        const std::shared_ptr<const std::vector<engine::Template>>& bodies) {
  return {name, engine::Vec3{0}, engine::kIdentity, [kind, bodies](engine::Object& o) {
            o.SetTag("Enemy");
            o.SetLayer(engine::Layers::kPeople);
            auto& agent = o.AddComponent<engine::NavMeshAgent>();
            agent.radius = kAgentRadius;
            agent.height = kind == Kind::Girl ? 1.6f : 1.7f;
            agent.angular_speed = kTurnDegrees;
            o.AddComponent<AIEngine>();
            // What the player's talk sensor and the doors' triggers touch; it stops nobody.
            auto& reach = o.AddComponent<engine::CapsuleCollider>();
            reach.is_trigger = true;
            reach.radius = kAgentRadius;
            reach.height = agent.height;
            reach.center = {0, agent.height * 0.5f, 0};
            o.AddComponent<NpcModel>().ModelList = *bodies;
            if (kind == Kind::Teacher)
              o.AddComponent<SenseiAI>();
            else
              o.AddComponent<GirlAI>();
          }};
}

}  // namespace

void BuildPeople(engine::Game& game, StudentMgr& spawner) {
  (void)game;
  using Bodies = std::vector<engine::Template>;
  spawner.GirlPrefub = Person("Girl", Kind::Girl, std::make_shared<const Bodies>(StudentBodies(false)));
  spawner.BoyPrefub = Person("Boy", Kind::Boy, std::make_shared<const Bodies>(StudentBodies(true)));
  spawner.SenseiPrefub =
      Person("Sensei", Kind::Teacher, std::make_shared<const Bodies>(wardrobe::TeacherBodies()));
}

}  // namespace content

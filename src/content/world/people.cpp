#include "content/world/people.h"

#include <memory>
#include <vector>

#include "characters/ai/ai_engine.h"
#include "characters/body/npc_model.h"
#include "characters/people.h"
#include "characters/student_mgr.h"
#include "content/wardrobe/wardrobe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content {

namespace {

constexpr float kAgentRadius = 0.3f;
constexpr float kTurnDegrees = 540;  // people face the way they walk, even round a doorpost

enum class Kind { Girl, Boy, Teacher };

engine::Template Person(const char* name, Kind kind,
                        std::shared_ptr<const std::vector<engine::Template>> bodies) {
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
  spawner.GirlPrefub =
      Person("Girl", Kind::Girl, std::make_shared<const Bodies>(wardrobe::StudentBodies(false)));
  spawner.BoyPrefub = Person("Boy", Kind::Boy, std::make_shared<const Bodies>(wardrobe::StudentBodies(true)));
  spawner.SenseiPrefub =
      Person("Sensei", Kind::Teacher, std::make_shared<const Bodies>(wardrobe::TeacherBodies()));
}

}  // namespace content

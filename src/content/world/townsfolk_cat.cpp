// The cat: its own figure from the wardrobe, and its own clips. The cat has no
// human bones to pose, so its clips are kept as motion of the whole figure: a
// trot's bob and sway, a sitting breath, and the meow's lifted head.

#include <cmath>
#include <memory>

#include "characters/ai/ai_engine.h"
#include "characters/town/cat_ai.h"
#include "content/wardrobe/wardrobe.h"
#include "content/world/town/site.h"
#include "content/world/townsfolk.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content {

namespace {

constexpr engine::Vec3 kCatHome{-60, town::kGround, -24};  // in sight of where a day starts
constexpr float kPi = 3.14159265f;
constexpr float kMeowSeconds = 0.8f;
constexpr float kTrotStepsPerUnit = 3.2f;  // bobs per unit walked: short legs
constexpr float kTrotBob = 0.025f, kTrotSway = 4;
constexpr float kBreathSeconds = 2.6f, kBreath = 0.015f;
constexpr float kMeowLift = -14;  // degrees the head end rises

std::shared_ptr<const engine::AnimatorController> CatController() {
  using engine::Test;
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddTrigger("NakuTrigger");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("sit", std::make_shared<engine::Clip>("cat_sit", kBreathSeconds, engine::Loop::Yes))
        .random_phase = true;
    base.AddState("trot", std::make_shared<engine::Clip>("cat_trot", 1, engine::Loop::Yes));
    base.AddState("meow", std::make_shared<engine::Clip>("cat_meow", kMeowSeconds, engine::Loop::No));
    base.AddTransition("sit", "trot").When("speed", Test::Greater, 0.1f).Blend(0.2f);
    base.AddTransition("trot", "sit").When("speed", Test::Less, 0.1f).Blend(0.3f);
    base.AddAnyTransition("meow").When("NakuTrigger").Blend(0.1f);
    base.AddTransition("meow", "sit").ExitTime(1).Blend(0.2f);
    return c;
  }();
  return controller;
}

// Plays the cat's clips on its figure by the state its controller is in.
class CatMotion final : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> figure;

 private:
  void OnFrame(float dt) override {
    if (!anim || !figure) return;
    const engine::AnimatorStateInfo state = anim->GetCurrentState();
    const float speed = anim->GetFloat("speed");
    engine::Vec3 offset{0};
    engine::Vec3 turn{0};
    if (state.IsName("trot")) {
      phase_ += speed * kTrotStepsPerUnit * dt;
      offset.y = kTrotBob * std::abs(std::sin(phase_ * kPi));
      turn.z = kTrotSway * std::sin(phase_ * kPi);
    } else if (state.IsName("meow")) {
      // Up quickly, then down slowly: the meow's wind-up and follow-through.
      const float t = std::min(state.normalized_time, 1.f);
      turn.x = kMeowLift * (t < 0.25f ? t / 0.25f : (1 - t) / 0.75f);
    } else {
      offset.y = kBreath * std::sin(state.normalized_time * 2 * kPi);
    }
    figure->transform().SetLocalPosition(offset);
    figure->transform().SetLocalEuler(turn);
  }

  float phase_ = 0;
};

}  // namespace

engine::Object& BuildCat(engine::Game& game) {
  engine::Object& cat = game.Create("Neko");
  cat.SetTag("Neko");
  cat.SetLayer(engine::Layers::kPeople);
  cat.transform().SetPose(kCatHome, engine::FromEuler(0, 180, 0));
  auto& agent = cat.AddComponent<engine::NavMeshAgent>();
  agent.radius = 0.2f;
  agent.height = 0.4f;
  agent.angular_speed = 540;
  // Taller than the cat: what the player's reach touches, whether crouching or not.
  auto& capsule = cat.AddComponent<engine::CapsuleCollider>();
  capsule.is_trigger = true;
  capsule.radius = 0.3f;
  capsule.height = 1.2f;
  capsule.center = {0, 0.6f, 0};

  // The clips' controller sits beside the figure, not above it: a controller
  // poses the human bones named under it, and the cat's head is not one.
  engine::Object& rig = game.Create("CatClips", &cat);
  auto& anim = rig.AddComponent<engine::Animator>(CatController());
  engine::Object& figure = game.Instantiate(wardrobe::CatBody(), kCatHome, cat.transform().rotation(), &cat);
  auto& motion = rig.AddComponent<CatMotion>();
  motion.anim = &anim;
  motion.figure = &figure;

  cat.AddComponent<AIEngine>();
  auto& ai = cat.AddComponent<CatAI>();
  ai.TransHead = figure.FindDeep("Head", true);
  return cat;
}

}  // namespace content

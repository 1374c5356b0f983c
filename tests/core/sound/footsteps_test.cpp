#include "core/sound/footsteps.h"

#include <set>

#include "core/sound/mix.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "sound_scene.h"

namespace {

using Foot = Footsteps::Foot;

// A lawn west of the origin and a paved path east of it, both tagged as ground,
// and a body standing astride the edge: left foot on the grass, right on the path.
class FootstepsScene : public SoundScene {
 protected:
  FootstepsScene() {
    game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    Ground("Lawn", {-5, -0.5f, 0}, engine::Layers::kTerrain);
    Ground("Path", {5, -0.5f, 0}, engine::Layers::kInnerWalls);
    game.Create("Ears").AddComponent<engine::audio::AudioListener>();
    engine::Object& b = game.Create("Body");
    body = &b;
    steps = &b.AddComponent<Footsteps>();
    game.Create("leftFoot_trigger", &b).transform().SetPosition({-1, 0.05f, 0});
    game.Create("rightFoot_trigger", &b).transform().SetPosition({1, 0.05f, 0});
    Run(0.1f);
  }
  void Ground(const std::string& name, engine::Vec3 at, int layer) {
    engine::Object& o = game.Create(name);
    o.transform().SetPosition(at);
    o.SetLayer(layer);
    o.SetTag("Map");
    o.AddComponent<engine::BoxCollider>().size = {10, 1, 10};
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) game.Frame(0.02f);
  }
  size_t Heard() const { return audio->recent_one_shots().size(); }

  engine::Object* body;
  Footsteps* steps;
};

TEST_F(FootstepsScene, AClipEventStepsQuietlyAtThatFootOnItsOwnGround) {
  ASSERT_TRUE(body->SendMessage("FootStep", "left"));
  ASSERT_TRUE(body->SendMessage("FootStep", "right"));
  const auto voices = audio->Voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].clip.rfind("step_grass", 0), 0u) << voices[0].clip;
  EXPECT_EQ(voices[0].position, engine::Vec3(-1, 0.05f, 0));
  EXPECT_EQ(voices[1].clip.rfind("step_paving", 0), 0u) << voices[1].clip;
  EXPECT_EQ(voices[1].position, engine::Vec3(1, 0.05f, 0));
  for (const auto& v : voices) EXPECT_LE(v.gain, mix::kFootstepVolume);

  EXPECT_FALSE(body->SendMessage("Land", "left"));
  SaveData::bSeOffFlag = true;
  body->SendMessage("FootStep", "left");
  Run(1);
  body->SendMessage("FootStep", "left");
  EXPECT_EQ(Heard(), 2u) << "effects off: no steps";
}

TEST_F(FootstepsScene, OneLandingIsOneStepAndAWalkIsNeverTheSameStepTwiceRunning) {
  body->SendMessage("FootStep", "right");
  body->SendMessage("FootStep", "right");  // the same landing, reported twice
  EXPECT_EQ(Heard(), 1u);
  std::set<std::string> kinds;
  for (int i = 0; i < 12; ++i) {
    Run(Footsteps::kSameFootSeconds + 0.04f);
    body->SendMessage("FootStep", "right");
    const auto& heard = audio->recent_one_shots();
    ASSERT_EQ(heard.size(), 2u + i);
    EXPECT_NE(heard[heard.size() - 1], heard[heard.size() - 2]);
    kinds.insert(heard.back());
  }
  EXPECT_GE(kinds.size(), 3u);
}

// A road or a floor drawn over the lawn is paving underfoot; the lawn round it stays grass.
TEST_F(FootstepsScene, TheTownsPavingOverTheTerrainSoundsAsPaving) {
  Footsteps::Pave({-2, 0, -1}, {-0.5f, 0, 1});
  EXPECT_EQ(steps->GroundAt({-1, 0.05f, 0}), Footsteps::Ground::Paving);
  EXPECT_EQ(steps->GroundAt({-3, 0.05f, 0}), Footsteps::Ground::Grass);
  EXPECT_EQ(steps->GroundAt({-1, 0.05f, 2}), Footsteps::Ground::Grass);
  Footsteps::ForgetPaving();
  EXPECT_EQ(steps->GroundAt({-1, 0.05f, 0}), Footsteps::Ground::Grass) << "a new town paves afresh";
}

// The player's foot trigger: touching the ground is a landing; touching
// anything else is not.
TEST_F(FootstepsScene, APlayersFootTriggerStepsAsItTouchesTheGround) {
  engine::Object& foot = *body->FindDeep("leftFoot_trigger");
  foot.transform().SetPosition({-1, 1, 0});
  auto& sphere = foot.AddComponent<engine::SphereCollider>();
  sphere.radius = 0.1f;
  sphere.is_trigger = true;
  foot.AddComponent<engine::RigidBody>().SetKinematic(true);
  foot.AddComponent<FootfallTrigger>().foot = Foot::Left;
  engine::Object& crate = game.Create("Crate");
  crate.transform().SetPosition({-3, 1, 0});
  crate.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
  Run(0.2f);
  ASSERT_EQ(Heard(), 0u);

  foot.transform().SetPosition({-3, 1, 0});  // into the crate, not the ground
  Run(0.2f);
  EXPECT_EQ(Heard(), 0u);
  foot.transform().SetPosition({-1, 0.05f, 0});  // down on the lawn
  Run(0.2f);
  ASSERT_EQ(Heard(), 1u);
  EXPECT_EQ(audio->recent_one_shots().back().rfind("step_grass", 0), 0u);
}

}  // namespace

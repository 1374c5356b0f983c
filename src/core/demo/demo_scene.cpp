/*
 * Registers the sweep shader and the scene's build function, then, when the scene is built,
 * assembles floor, ball and camera from components. The ball's Controls and the camera's
 * Demo02Camera meet only through the `follow` reference, while the camera's CameraShaderTest finds
 * the sweep shader by name. Sizes are shared between colliders, meshes and positions, so changing
 * a constant keeps them in step.
 */
#include "core/demo/demo_scene.h"

#include <memory>

#include "core/demo/controls.h"
#include "core/demo/demo_cameras.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/game.h"

using engine::Vec3;
using engine::Vec4;
using engine::render::Material;

namespace {

constexpr float kBallRadius = 0.5f;
constexpr Vec3 kFloorSize{20, 1, 20};
constexpr Vec4 kSky{0.5f, 0.75f, 0.96f, 1};

// Left of `value` across the picture the colours are turned inside out; with
// fadeToBackgroundColour set, that side shows the top corner's colour instead.
constexpr const char* kSweepFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform float u_value;
uniform int u_fadeToBackgroundColour;
out vec4 o;
void main() {
  vec4 c = texture(u_source, v_uv);
  if (v_uv.x >= u_value) { o = c; return; }
  o = u_fadeToBackgroundColour != 0 ? texture(u_source, vec2(0.0, 1.0)) : vec4(vec3(1.0) - c.rgb, c.a);
}
)";

// Makes a new material per call, so recolouring one object's material leaves the others alone.
std::shared_ptr<Material> Toon(Vec4 colour) {
  auto material = std::make_shared<Material>("toon");
  material->SetColor("colour", colour);
  return material;
}

}  // namespace

void RegisterDemoScene(engine::Game& game) {
  // The shader has to be in the library before CameraShaderTest::OnStart looks it up. The property
  // "value" feeds u_value: at 0.5, a pixel at x = 0.25 is inverted, so a red of 0.9 becomes 0.1,
  // and one at x = 0.75 passes unchanged.
  engine::render::RegisterShader({kDemoSweepShader,
                                  engine::render::ShaderKind::Screen,
                                  "",
                                  kSweepFragment,
                                  {{"value", 0.0f}, {"fadeToBackgroundColour", 1}}});
  game.RegisterScene(kDemoSceneName, BuildDemoScene);
}

void BuildDemoScene(engine::Game& game) {
  engine::Object& floor = game.Create("Floor");
  // Sunk by half its height, the 1-unit slab is centred at y = -0.5 and its top lies at y = 0.
  floor.transform().SetPosition({0, -kFloorSize.y / 2, 0});
  floor.AddComponent<engine::BoxCollider>().size = kFloorSize;
  floor.AddComponent<engine::render::MeshRenderer>(engine::render::MeshBuilder().Box(kFloorSize).Build(),
                                                   Toon({0.45f, 0.7f, 0.35f, 1}));

  engine::Object& ball = game.Create("Ball");
  // One radius above the floor's top, so the ball starts out touching it.
  ball.transform().SetPosition({0, kBallRadius, 0});
  ball.AddComponent<engine::SphereCollider>().radius = kBallRadius;
  ball.AddComponent<engine::RigidBody>();
  auto red = Toon({0.9f, 0.15f, 0.1f, 1});
  ball.AddComponent<engine::render::MeshRenderer>(engine::render::MeshBuilder().Sphere(kBallRadius).Build(),
                                                  red);
  auto& controls = ball.AddComponent<Controls>();
  // Prefix of the input names Controls reads, such as "P1_Horizontal".
  controls.playerNumber = kDemoPlayer;
  // The same material the renderer already shows, which matches the "Red" that Controls starts
  // from.
  controls.redMaterial = red;
  controls.greenMaterial = Toon({0.2f, 0.8f, 0.25f, 1});
  controls.blueMaterial = Toon({0.15f, 0.3f, 0.9f, 1});
  controls.yellowMaterial = Toon({0.95f, 0.85f, 0.15f, 1});

  engine::Object& eye = game.Create("Main Camera");
  eye.SetTag(engine::render::kMainCameraTag);
  auto& follow = eye.AddComponent<Demo02Camera>();
  // With the default distances of 2 up and 5 away, the camera starts at (0, 2.5, -5) for a ball at
  // height 0.5.
  follow.follow = &ball;
  // Start where the follow would settle, so the first picture already frames the ball.
  eye.transform().SetPosition(ball.transform().position() + Vec3{0, follow.distanceUp, -follow.distanceAway});
  eye.AddComponent<engine::render::Camera>().clear_colour = kSky;
  eye.AddComponent<CameraShaderTest>().m_shader = kDemoSweepShader;
}

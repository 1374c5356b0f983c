#include "engine/render/render_system.h"

#include "engine/render/image_effect.h"
#include "render_fixture.h"

namespace engine::render {
namespace {

constexpr Vec4 kRed{1, 0, 0, 1};

TEST_F(RenderTest, RedBoxFillsTheMiddleAndTheClearColourTheEdges) {
  AddBox({0, 0, 4}, kRed);
  const auto shot = Shot();
  ASSERT_EQ(shot->width(), kWidth);
  ASSERT_EQ(shot->height(), kHeight);
  // Lit side: red at full strength (the sun is a warm white).
  const Vec4 middle = shot->Pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(middle.r, 0.9f);
  EXPECT_LT(middle.g, 0.05f);
  EXPECT_LT(middle.b, 0.1f);
  for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
    EXPECT_TRUE(Near(shot->Pixel(x, y), kSky)) << x << ", " << y;
  EXPECT_GE(render.stats().draw_calls, 1);
  // The box and its shadow: a lone camera that covers the frame draws straight into it.
  EXPECT_EQ(render.stats().triangles, 12 + 12);
}

TEST_F(RenderTest, CaptureIsUprightAndLeftHanded) {
  // Up and to the right of the view's middle: +Y is up and +X is right.
  AddBox({1.5f, 1, 4}, kRed, Vec3{1.2f});
  const auto shot = Shot();
  EXPECT_GT(shot->Pixel(kWidth * 3 / 4, kHeight / 4).r, 0.9f);
  EXPECT_TRUE(Near(shot->Pixel(kWidth / 4, kHeight * 3 / 4), kSky));
  // The camera answers the same way.
  const Vec3 on_screen = camera->WorldToScreenPoint({1.5f, 1, 4});
  EXPECT_GT(on_screen.x, kWidth / 2.0f);
  EXPECT_GT(on_screen.y, kHeight / 2.0f);  // screen points count from the bottom
  EXPECT_NEAR(on_screen.z, 4, 1e-4f);
}

TEST_F(RenderTest, ScreenPointsAndRaysAgree) {
  game.Frame(0.016f);  // the camera learns the picture's size
  camera->transform().SetPosition({2, 1, -3});
  camera->transform().SetEuler({10, 30, 0});
  const Ray middle = camera->ScreenPointToRay(kWidth / 2.0f, kHeight / 2.0f);
  EXPECT_LT(Distance(middle.direction, camera->transform().forward()), 1e-4f);
  for (Vec2 pixel : {Vec2{0, 0}, Vec2{kWidth, kHeight}, Vec2{20, 70}}) {
    const Ray ray = camera->ScreenPointToRay(pixel.x, pixel.y);
    const Vec3 back = camera->WorldToScreenPoint(ray.origin + ray.direction * 7.0f);
    EXPECT_NEAR(back.x, pixel.x, 0.01f);
    EXPECT_NEAR(back.y, pixel.y, 0.01f);
  }
}

TEST_F(RenderTest, HeightCapScalesThePictureDown) {
  render.SetResolution(1280, 720);
  render.SetHeightCap(360);
  EXPECT_EQ(render.resolution(), glm::ivec2(640, 360));
  EXPECT_EQ(Shot()->width(), 640);
  EXPECT_EQ(camera->pixel_size(), Vec2(640, 360));
}

TEST_F(RenderTest, OutlineDrawsAnInkHullAroundTheShape) {
  Object& box = AddBox({0, 0, 4}, kRed);
  render.outline_material().SetFloat("width", 0.5f);
  game.Frame(0.016f);  // the camera learns the picture's size
  // Just outside the box's right edge, a pixel of sky becomes ink.
  const Vec3 edge = camera->WorldToScreenPoint({0.54f, 0, 3.5f});
  const int x = static_cast<int>(edge.x) + 1, y = kHeight - 1 - static_cast<int>(edge.y);
  EXPECT_TRUE(Near(Shot()->Pixel(x, y), kSky));
  box.GetComponent<MeshRenderer>()->outline = true;
  EXPECT_TRUE(Near(Shot()->Pixel(x, y), render.outline_material().GetColor("colour")));
}

TEST_F(RenderTest, SeeThroughMixesWithWhatIsBehind) {
  auto& renderer = *AddBox({0, 0, 4}, kRed).GetComponent<MeshRenderer>();
  renderer.see_through = 0.5f;
  const Vec4 half = Shot()->Pixel(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(half.r, 0.5f, 0.05f);
  EXPECT_NEAR(half.b, 0.5f, 0.05f);
  renderer.see_through = 1;
  EXPECT_TRUE(Near(Shot()->Pixel(kWidth / 2, kHeight / 2), kSky));
}

TEST_F(RenderTest, ShadowsFallOnTheGroundAwayFromTheSun) {
  Object& ground = game.Create("Ground");
  auto white = std::make_shared<Material>("toon");
  ground.AddComponent<MeshRenderer>(MeshBuilder().Plane({40, 40}).Build(), white);
  AddBox({0, 2, 0}, {1, 1, 1, 1});
  render.sun().direction = Normalized({1, -1, 0});  // the shadow lands 2 along +X
  camera->transform().SetPosition({0, 8, -4});
  camera->transform().LookAt({0, 0, 0});
  game.Frame(0.016f);
  auto pixel_at = [&](Vec3 world) {
    const Vec3 p = camera->WorldToScreenPoint(world);
    return glm::ivec2(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
  };
  const glm::ivec2 shade = pixel_at({2, 0, 0}), sunny = pixel_at({-2, 0, 0});
  auto shot = Shot();
  EXPECT_GT(shot->Pixel(sunny.x, sunny.y).r, shot->Pixel(shade.x, shade.y).r + 0.15f);
  // The shade is tinted cool, not grey.
  EXPECT_GT(shot->Pixel(shade.x, shade.y).b, shot->Pixel(shade.x, shade.y).r + 0.1f);

  render.shadows().enabled = false;
  shot = Shot();
  EXPECT_TRUE(Near(shot->Pixel(shade.x, shade.y), shot->Pixel(sunny.x, sunny.y)));
}

TEST_F(RenderTest, FogHidesWhatIsFarAway) {
  AddBox({0, 0, 40}, kRed, Vec3{20});
  render.fog() = {.enabled = true, .colour = {0, 1, 0}, .start = 1, .end = 10};
  EXPECT_TRUE(Near(Shot()->Pixel(kWidth / 2, kHeight / 2), {0, 1, 0, 1}));
}

TEST_F(RenderTest, ImageEffectsRedrawThePicture) {
  AddBox({0, 0, 4}, kRed);
  auto fade = std::make_shared<Material>("screen/fade");
  fade->SetColor("colour", {0, 1, 0, 1});
  fade->SetFloat("amount", 1);
  auto& effect = camera->object().AddComponent<ImageEffect>(fade);
  auto shot = Shot();
  EXPECT_TRUE(Near(shot->Pixel(kWidth / 2, kHeight / 2), {0, 1, 0, 1}));
  EXPECT_TRUE(Near(shot->Pixel(0, 0), {0, 1, 0, 1}));

  // Half a picture along, the picture repeats: the middle goes to the corners.
  RegisterShader({"test/shift",
                  ShaderKind::Screen,
                  "",
                  "in vec2 v_uv; uniform sampler2D u_source; out vec4 o;"
                  "void main() { o = texture(u_source, v_uv + vec2(0.5)); }",
                  {}});
  effect.material = std::make_shared<Material>("test/shift");
  shot = Shot();
  EXPECT_GT(shot->Pixel(0, 0).r, 0.9f);
  EXPECT_GT(shot->Pixel(kWidth - 1, kHeight - 1).r, 0.9f);
  EXPECT_TRUE(Near(shot->Pixel(kWidth / 2, kHeight / 2), kSky));
}

TEST_F(RenderTest, CamerasAreLaidOverEachOtherInDepthOrder) {
  constexpr int kHud = 5;
  AddBox({0, 0, 4}, kRed);
  AddBox({-2.5f, 0, 4}, {0, 1, 0, 1}).SetLayer(kHud);
  camera->culling_mask &= ~(1u << kHud);
  Object& second = game.Create("Hud camera");
  auto& hud = second.AddComponent<Camera>();
  hud.culling_mask = 1u << kHud;
  hud.clear_colour = {0, 0, 0, 0};  // clear where it draws nothing
  hud.depth = 1;
  game.Frame(0.016f);
  const Vec3 left = camera->WorldToScreenPoint({-2.5f, 0, 3.5f});
  const int x = static_cast<int>(left.x), y = kHeight - 1 - static_cast<int>(left.y);

  auto shot = Shot();
  EXPECT_GT(shot->Pixel(kWidth / 2, kHeight / 2).r, 0.9f);
  EXPECT_GT(shot->Pixel(x, y).g, 0.9f);
  EXPECT_TRUE(Near(shot->Pixel(0, 0), kSky));
  // Drawn first, the second camera is covered by the main one's opaque sky.
  hud.depth = -1;
  EXPECT_TRUE(Near(Shot()->Pixel(x, y), kSky));
}

TEST_F(RenderTest, OverlaysDrawOverTheSceneBeforeTheCapture) {
  struct Counting final : Overlay {
    int calls = 0;
    OverlayContext last;
    void DrawOverlay(const OverlayContext& context) override { ++calls, last = context; }
  } overlay;
  render.AddOverlay(overlay);
  render.AddOverlay(overlay);  // once is enough
  Shot();
  EXPECT_EQ(overlay.calls, 1);
  EXPECT_EQ(overlay.last.width, kWidth);
  render.RemoveOverlay(overlay);
  render.SetDrawing(false);
  game.Frame(0.016f);
  EXPECT_EQ(overlay.calls, 1);
}

}  // namespace
}  // namespace engine::render

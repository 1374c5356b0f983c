#pragma once
// A small lit world for drawing tests: one offscreen window for the whole test
// binary, a game with a render system at a small fixed resolution, and a main
// camera at the origin looking along +Z.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"

namespace engine::render {

inline Window& OffscreenWindow() {
  // Kept for the life of the process: one GL context serves every test.
  static Window* window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return new Window({.width = 320, .height = 180, .hidden = true});
  }();
  return *window;
}

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 90;
  static constexpr Vec4 kSky{0, 0, 1, 1};

  RenderTest() {
    render.SetResolution(kWidth, kHeight);
    Object& eye = game.Create("Eye");
    eye.SetTag(kMainCameraTag);
    camera = &eye.AddComponent<Camera>();
    camera->clear_colour = kSky;
  }

  // A box of `colour` with the toon look, drawn from the sun's side.
  Object& AddBox(Vec3 at, Vec4 colour, Vec3 size = Vec3{1}) {
    Object& o = game.Create("Box");
    o.transform().SetPosition(at);
    auto material = std::make_shared<Material>("toon");
    material->SetColor("colour", colour);
    o.AddComponent<MeshRenderer>(MeshBuilder().Box(size).Build(), material);
    return o;
  }

  // Runs one frame that is captured, and reads the picture back.
  std::shared_ptr<Texture> Shot() {
    // One file per test: tests run side by side.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".png";
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    std::filesystem::remove(path);
    render.Capture(path);
    game.Frame(1 / 60.0f);
    return Texture::FromPng(path);
  }

  Window& window = OffscreenWindow();
  Game game;
  RenderSystem& render = game.AddSystem(std::make_unique<RenderSystem>(&window));
  Camera* camera = nullptr;
};

// Colours compared on 0..1 channels, close enough for 8-bit pictures.
inline ::testing::AssertionResult Near(Vec4 actual, Vec4 expected, float tolerance = 0.04f) {
  for (int k = 0; k < 4; ++k)
    if (std::abs(actual[k] - expected[k]) > tolerance)
      return ::testing::AssertionFailure()
             << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not ("
             << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace engine::render

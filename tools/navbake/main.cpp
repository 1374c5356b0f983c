// Bakes the walkable surface of a scene at build time: builds the scene with no
// window, collects its static colliders and writes the surface file that the
// navigation system loads when the scene starts.
//
//   navbake SCENE OUT_FILE

#include <cstdio>
#include <memory>
#include <string>

#include "content/scenes.h"
#include "engine/animation/animation_system.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/files.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/ui_system.h"

// Loads the named scene into a game without running a frame, bakes its colliders into bytes, and
// parses those bytes back before anything reaches the disk. Wrong usage returns 2 and a failed
// bake or write returns 1, so a build step can stop on either.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: navbake SCENE OUT_FILE\n");
    return 2;
  }
  const std::string scene = argv[1];
  const std::filesystem::path out = argv[2];

  engine::Game game;
  // The systems are in place before the scene loads, since its objects are built against this
  // game.
  game.AddSystem(std::make_unique<engine::ui::UiSystem>(game));
  game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  game.AddSystem(std::make_unique<engine::AnimationSystem>());
  game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
  content::RegisterScenes(game);
  if (!game.HasScene(scene)) {
    std::fprintf(stderr, "navbake: there is no scene \"%s\"\n", scene.c_str());
    return 1;
  }
  game.LoadSceneNow(scene);

  const engine::NavBakeInput input = engine::CollectNavInput(game);
  const auto bytes = engine::BakeNavMesh(input);
  // Reading the bytes back proves that they form a mesh, and gives the polygon count for the
  // report; without one, OUT_FILE is left untouched.
  auto mesh = engine::NavMesh::FromBytes(bytes);
  if (!mesh) {
    std::fprintf(stderr, "navbake: \"%s\" has no walkable ground among %zu colliders\n", scene.c_str(),
                 input.solids.size());
    return 1;
  }
  std::error_code error;
  // The error is not checked here: a bare file name has an empty parent path, and a folder that is
  // really missing shows up when the write fails.
  std::filesystem::create_directories(out.parent_path(), error);
  if (auto result = engine::WriteFileReplacing(out, bytes); !result) {
    std::fprintf(stderr, "navbake: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("navbake: %s from %zu colliders, %zu gates: %d polygons, %zu bytes\n", scene.c_str(),
              input.solids.size(), input.gates.size(), mesh->polygon_count(), bytes.size());
  return 0;
}
